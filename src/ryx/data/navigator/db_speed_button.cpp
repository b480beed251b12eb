/*
 * Provides a single button that performs one navigator action on a data source, without a panel
 * around it. `link_` reports changes of the data set, which set the button's enabled state, and a
 * click runs the application's events around `RYXDBNavAction`. The glyph follows from the kind and
 * the glyph set together. A bookmark container can be attached, and it is dropped when its data
 * source is found to differ from the button's.
 */
#include <ryx/data/navigator/db_speed_button.h>

#include <ryx/data/navigator/bookmark_cont.h>
#include <ryx/platform/ui/application.h>

namespace ryx {

void TRYXDBSpeedButton::Describe(TClassBuilder<TRYXDBSpeedButton>& button) {
    using T = TRYXDBSpeedButton;
    button.Publish("Style");
    button.Property("DataSource", &T::DataSource, &T::SetDataSource);
    button.Property("Kind", &T::Kind, &T::SetKind).NoDefault();
    button.Property("Bookmark", &T::Bookmark, &T::SetBookmark);
    button.Property("ConfirmDelete", &T::ConfirmDelete, &T::SetConfirmDelete).Default(true);
    button.Property("GlyphSet", &T::GlyphSet, &T::SetGlyphSet).Default(TRYXNavGlyphSet::ngBlack);
    button.Event("OnSearch", &T::OnSearch);
    button.Event("OnBeforeNavBtnAction", &T::OnBeforeNavBtnAction);
    button.Event("OnNavBtnClick", &T::OnNavBtnClick);
}

TRYXDBSpeedButton::TRYXDBSpeedButton(const TInit& init) : TRYXCustomSpeedButton(init) {
    SetControlStyle(TControlStyleFlag::csReplicatable, false);
    // Stays off until the link or `Loaded` brings the first real state.
    SetEnabled(false);
    LoadGlyph();
}

// The link gives up its owner first, so that clearing the source does not call back into a button
// that is going away.
void TRYXDBSpeedButton::BeforeDestruction() {
    bookmark_ = nullptr;
    link_.ReleaseOwner();
    link_.SetDataSource(nullptr);
    Inherited::BeforeDestruction();
}

void TRYXDBSpeedButton::SetDataSource(TDataSource* source) {
    if (source != link_.DataSource()) link_.SetDataSource(source);
    if (bookmark_ && bookmark_->DataSource() != link_.DataSource()) {
        ShowMessage(
            "The DataSource of the Bookmark Container and the Button must be identical. Connection will be "
            "removed.");
        bookmark_ = nullptr;
    }
    if (!IsLoading()) ActiveChanged();
    if (source) source->FreeNotification(*this);
}

void TRYXDBSpeedButton::SetBookmark(TRYXBookmarkCont* bookmark) {
    // Sources are compared only when both sides have one, so a container can be attached before
    // either source is set. `SetDataSource` compares again later.
    if (bookmark && bookmark->DataSource() && link_.DataSource() && bookmark->DataSource() != link_.DataSource()) {
        bookmark_ = nullptr;
        ShowMessage("Button and Bookmark container must have the same DataSource!!");
        ActiveChanged();
        return;
    }
    bookmark_ = bookmark;
    if (bookmark) bookmark->FreeNotification(*this);
    ActiveChanged();
}

void TRYXDBSpeedButton::SetKind(TRYXNavigateBtn kind) {
    if (!SetField(kind_, kind)) return;
    LoadGlyph();
    GetChange(nullptr);
}

void TRYXDBSpeedButton::SetGlyphSet(TRYXNavGlyphSet set) {
    if (!SetField(glyphSet_, set)) return;
    LoadGlyph();
    GetChange(nullptr);
}

// The picture depends on both `kind_` and `glyphSet_`, so the constructor and both setters load it
// here.
void TRYXDBSpeedButton::LoadGlyph() {
    SetNumGlyphs(RYXNavNumGlyphs(glyphSet_));
    SetGlyph(RYXNavGlyph(glyphSet_, kind_));
}

// Ignores news about other kinds. Since this writes `Enabled` directly, a value that the
// application sets lasts only until the next update that concerns this kind.
void TRYXDBSpeedButton::UpdateEnabled(TRYXNavButtons kinds) {
    if (kinds.Contains(kind_)) SetEnabled(RYXNavButtonEnabled(kind_, link_, bookmark_ != nullptr));
}

void TRYXDBSpeedButton::ActiveChanged() {
    if (!link_.Active()) {
        SetEnabled(kind_ == TRYXNavigateBtn::nbOpen);
        return;
    }
    UpdateAllEnabled();
}

void TRYXDBSpeedButton::Click() {
    // The action runs the application's code, which may free the button; it then fires nothing more.
    const TPin pin(this);
    // `OnClick` comes first and fires even without a data set; `OnBeforeNavBtnAction` and the
    // action need one, while `OnNavBtnClick` does not.
    if (!Fire(OnClick, this)) return;
    if (TDataSet* dataSet = link_.DataSet()) {
        if (!IsDesigning() && !Fire(OnBeforeNavBtnAction, this, kind_)) return;
        RYXDBNavAction(this, *dataSet, kind_, bookmark_, confirmDelete_);
    }
    if (!IsDesigning()) Fire(OnNavBtnClick, this, kind_);
}

void TRYXDBSpeedButton::Loaded() {
    Inherited::Loaded();
    // `SetDataSource` skips this refresh while loading.
    ActiveChanged();
}

void TRYXDBSpeedButton::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    if (operation != TOperation::opRemove || IsDestroying()) return;
    // The link lets go of a source that is freed before this hears of it, so nbOpen is looked at again.
    if (dynamic_cast<TDataSource*>(component)) {
        // `SetDataSource` also checks the bookmark container against the now empty source and
        // refreshes the enabled state.
        if (component == link_.DataSource()) return SetDataSource(nullptr);
        ActiveChanged();
    }
    if (component == bookmark_.Get()) {
        bookmark_ = nullptr;
        ActiveChanged();
    }
}

}  // namespace ryx
