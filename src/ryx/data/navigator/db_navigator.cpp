/*
 * Runs a panel of speed buttons, one for each navigator action plus those the application adds,
 * and keeps their look, enabled state and place in step with the panel's properties and data
 * source. The kinds' buttons are made in the constructor; later setters only restyle, show or hide
 * them, and a change that affects space runs `SetBorders` again. News of the data set arrives
 * through `link_` and ends in `ActiveChanged` or `UpdateEnabled`, while a click passes through
 * `DoClick` to `RYXDBNavAction`. Layout is put off during loading, and `Loaded` catches up on it.
 */
#include <ryx/data/navigator/db_navigator.h>

#include <ryx/data/navigator/bookmark_cont.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/application.h>

#include <algorithm>

namespace ryx {
namespace Ryxdbbtn {

void TRYXSpecialButton::Describe(TClassBuilder<TRYXSpecialButton>& item) {
    using T = TRYXSpecialButton;
    item.Property("Caption", &T::Caption, &T::SetCaption);
    item.Property("Hint", &T::Hint, &T::SetHint);
    item.Property("Glyph", &T::Glyph, &T::SetGlyph);
    item.Property("Enabled", &T::Enabled, &T::SetEnabled).NoDefault();
    item.Event("OnClick", &T::OnClick);
}

TRYXSpecialButton::TRYXSpecialButton() {
    // Catches edits made in place through `Glyph()`, which do not pass through `SetGlyph`.
    glyph_.OnChange = {this, &TRYXSpecialButton::GlyphChange};
}

// If the navigator has freed the button first, the weak pointer is null and nothing is left to do.
// Otherwise the handler is cleared before the free, so the button cannot call into an item that is
// going away.
TRYXSpecialButton::~TRYXSpecialButton() {
    if (!button_) return;
    button_->OnClick = nullptr;
    button_->Free();
}

// The constructor takes no collection, so the button is made here, where the owner can be looked
// up. Under an owner that is not a navigator the item has no button, and its setters then only
// store their values. Caption, hint and glyph are not passed on because a new item has none yet;
// the disabled state matches the initial `enabled_`.
void TRYXSpecialButton::AfterConstruction() {
    auto* navigator = dynamic_cast<TRYXDBNavigator*>(Collection()->GetOwner());
    if (!navigator) return;
    button_ = &navigator->Make<TRYXSpeedButton>();
    button_->SetParent(navigator);
    button_->SetShowHint(navigator->ShowButtonHints());
    button_->SetStyle(navigator->ButtonStyle());
    button_->SetButtonLayout(navigator->ButtonLayout());
    button_->SetEnabled(false);
    button_->OnClick = {this, &TRYXSpecialButton::DoOnClick};
    navigator->SetBorders();
}

// Goes through the setters rather than copying fields, so that this item's own button follows. A
// source of another type is left to the base class.
void TRYXSpecialButton::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TRYXSpecialButton*>(&source);
    if (!other) return Inherited::Assign(source);
    SetCaption(other->caption_);
    SetHint(other->hint_);
    SetGlyph(other->glyph_);
    SetEnabled(other->enabled_);
}

void TRYXSpecialButton::SetBtn(const TPersistent& source) {
    if (button_) button_->Assign(source);
}

void TRYXSpecialButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    if (button_) button_->SetCaption(caption);
}

void TRYXSpecialButton::SetHint(const std::string& hint) {
    hint_ = hint;
    if (button_) button_->SetHint(hint);
}

void TRYXSpecialButton::SetGlyph(const TBitmap& bitmap) {
    glyph_ = bitmap;
    GlyphChange(nullptr);
}

void TRYXSpecialButton::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (button_) button_->SetEnabled(enabled);
}

void TRYXSpecialButton::GlyphChange(TObject*) {
    if (button_) button_->SetGlyph(glyph_);
}

void TRYXSpecialButton::DoOnClick(TObject*) {
    OnClick(this, Index());
}

void TRYXSpecialButtons::Describe(TClassBuilder<TRYXSpecialButtons>&) {}

TRYXSpecialButtons::TRYXSpecialButtons(TRYXDBNavigator& owner) : TCollectionOf(&owner), navigator_(owner) {}

// Does nothing more than the inherited update while the navigator loads or is being destroyed, as
// `SetBorders` returns at once then.
void TRYXSpecialButtons::Update(TCollectionItem* item) {
    Inherited::Update(item);
    navigator_.SetBorders();
}

}  // namespace Ryxdbbtn

// The defaults named here repeat the initial values of the fields in the header, such as 20 and 18
// for the least button size. Change both together, or a new navigator no longer starts with its
// declared defaults.
void TRYXDBNavigator::Describe(TClassBuilder<TRYXDBNavigator>& navigator) {
    using T = TRYXDBNavigator;
    navigator.Property("DataSource", &T::DataSource, &T::SetDataSource);
    navigator.Property("Buttons", &T::Buttons, &T::SetButtons).NoDefault();
    navigator.Property("Bookmark", &T::Bookmark, &T::SetBookmark);
    navigator.Property("ConfirmDelete", &T::ConfirmDelete, &T::SetConfirmDelete).Default(true);
    navigator.Property("HideHint", &T::HideHint, &T::SetHideHint).Default(false);
    navigator.Property("ShowButtonHints", &T::ShowButtonHints, &T::SetShowButtonHints).Default(true);
    navigator.Property("ButtonHints", &T::ButtonHints, &T::SetButtonHints);
    navigator.Property("ButtonCaptions", &T::ButtonCaptions, &T::SetButtonCaptions);
    navigator.Property("ButtonLayout", &T::ButtonLayout, &T::SetButtonLayout);
    navigator.Property("ButtonStyle", &T::ButtonStyle, &T::SetButtonStyle).Default(TRYXUserButtonStyle::ubsAutoDetect);
    navigator.Property("SingleLine", &T::SingleLine, &T::SetSingleLine).Default(false);
    navigator.Property("MinBtnWidth", &T::MinBtnWidth, &T::SetMinBtnWidth).Default(20);
    navigator.Property("MinBtnHeight", &T::MinBtnHeight, &T::SetMinBtnHeight).Default(18);
    navigator.Property("CustomButtons", &T::CustomButtons, &T::SetCustomButtons);
    navigator.Property("GlyphSet", &T::GlyphSet, &T::SetGlyphSet).Default(TRYXNavGlyphSet::ngBlack);
    navigator.Property("RepeatedClick", &T::RepeatedClick, &T::SetRepeatedClick).Default(false);
    navigator.Property("RepeatingInterval", &T::RepeatingInterval, &T::SetRepeatingInterval).Default(100);
    navigator.Publish("Color");
    navigator.Publish("About", "Align", "Bevel", "DragMode", "Enabled", "Flat", "Visible", "PopupMenu", "TabStop",
                      "TabOrder", "Transparent", "ShowHint", "ParentShowHint");
    navigator.Event("OnBeforeNavBtnAction", &T::OnBeforeNavBtnAction);
    navigator.Event("OnNavBtnClick", &T::OnNavBtnClick);
    navigator.Event("OnSearch", &T::OnSearch);
    navigator.Publish("OnClick", "OnDblClick", "OnEnter", "OnExit", "OnMouseDown", "OnMouseMove", "OnMouseUp",
                      "OnResize", "OnStartDrag", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseWheel");
}

TRYXDBNavigator::TRYXDBNavigator(const TInit& init) : TRYXCustomBevelPanel(init) {
    SetControlStyle(TControlStyleFlag::csAcceptsControls, false);
    SetControlStyle(TControlStyleFlag::csSetCaption, false);
    SetControlStyle(TControlStyleFlag::csReplicatable, false);
    // Both `SetButtonLayout` and edits made through the non-const `ButtonLayout()` change
    // `layout_` itself, and this handler carries them to the buttons.
    layout_.OnChange = {this, &TRYXDBNavigator::LayoutChange};
    InitButtons();
}

// The kinds' buttons are held by weak pointers, so one that was freed on its own reads as null and
// is passed over.
template <class Action>
void TRYXDBNavigator::ForEachKindButton(Action action) const {
    for (const TRYXNavigateBtn kind : EnumValues<TRYXNavigateBtn>()) {
        if (TRYXSpeedButton* button = Button(kind)) action(kind, *button);
    }
}

// Makes a button for every kind, hidden ones included, so that `SetButtons` later only has to
// switch visibility. The tag holds the kind's ordinal, which `DoClick` turns back into the kind,
// and the same ordinal is the index in `kindButtons_`. The bounds set here are provisional;
// `SetBorders` replaces them.
void TRYXDBNavigator::InitButtons() {
    const bool repeating = repeatedClick_;
    int x = 0;
    for (const TRYXNavigateBtn kind : EnumValues<TRYXNavigateBtn>()) {
        auto& button = Make<TRYXSpeedButton>();
        button.SetParent(this);
        button.SetTag(Ord(kind));
        button.SetEnabled(false);
        button.SetBounds(x, 0, minBtnWidth_, minBtnHeight_);
        button.SetNumGlyphs(RYXNavNumGlyphs(glyphSet_));
        button.SetGlyph(RYXNavGlyph(glyphSet_, kind));
        button.SetVisible(buttons_.Contains(kind));
        if (kNavRepeatingKinds.Contains(kind)) {
            button.SetRepeatedClick(repeating);
            button.SetRepeatingInterval(repeatingInterval_);
        }
        button.OnClick = {this, &TRYXDBNavigator::DoClick};
        button.SetStyle(style_);
        kindButtons_[static_cast<std::size_t>(Ord(kind))] = &button;
        x += minBtnWidth_;
    }
    InitButtonHints();
    InitButtonCaptions();
    InitButtonLayouts();
}

// The link gives up its owner before its source is cleared, so that clearing it does not call back
// into a navigator that is going away. The custom items go while the navigator is still whole,
// because their destructors free buttons that it parents.
void TRYXDBNavigator::BeforeDestruction() {
    bookmark_ = nullptr;
    link_.ReleaseOwner();
    link_.SetDataSource(nullptr);
    customButtons_.Clear();
    Inherited::BeforeDestruction();
}

void TRYXDBNavigator::SetDataSource(TDataSource* source) {
    if (source != link_.DataSource()) link_.SetDataSource(source);
    // The comparison is strict here: a container with a source is also dropped when the
    // navigator's source becomes null. `SetBookmark` is more lenient and accepts a pair in which
    // either side has no source yet.
    if (bookmark_ && bookmark_->DataSource() != link_.DataSource()) {
        ShowMessage(
            "The DataSource of the Bookmark Container and the Navigator must be identical. Connection will be "
            "removed.");
        bookmark_ = nullptr;
    }
    // While loading, the enabled states are left to `Loaded`.
    if (!IsLoading()) ActiveChanged();
    // Asks for the `opRemove` call that `Notification` answers when the source is freed.
    if (source) source->FreeNotification(*this);
}

void TRYXDBNavigator::SetBookmark(TRYXBookmarkCont* bookmark) {
    if (bookmark && bookmark->DataSource() && link_.DataSource() && bookmark->DataSource() != link_.DataSource()) {
        bookmark_ = nullptr;
        ActiveChanged();
        ShowMessage("Navigator and Bookmark container must have the same DataSource!!");
        return;
    }
    bookmark_ = bookmark;
    if (bookmark) bookmark->FreeNotification(*this);
    ActiveChanged();
}

void TRYXDBNavigator::SetButtons(TRYXNavButtons buttons) {
    if (!SetField(buttons_, buttons)) return;
    // Visibility has to be set before `SetBorders`, which counts and places only the kinds'
    // buttons that are visible.
    ForEachKindButton(
        [this](TRYXNavigateBtn kind, TRYXSpeedButton& button) { button.SetVisible(buttons_.Contains(kind)); });
    SetBorders();
    Invalidate();
}

void TRYXDBNavigator::SetShowButtonHints(bool show) {
    if (!SetField(showButtonHints_, show)) return;
    InitButtonHints();
}

void TRYXDBNavigator::SetButtonHints(const TStrings& hints) {
    hints_.Assign(hints);
    InitButtonHints();
}

void TRYXDBNavigator::SetButtonCaptions(const TStrings& captions) {
    captions_.Assign(captions);
    InitButtonCaptions();
}

void TRYXDBNavigator::LayoutChange(TObject*) {
    InitButtonLayouts();
}

void TRYXDBNavigator::SetButtonStyle(TRYXUserButtonStyle style) {
    if (!SetField(style_, style)) return;
    ForEachKindButton([style](TRYXNavigateBtn, TRYXSpeedButton& button) { button.SetStyle(style); });
    for (auto& item : customButtons_) {
        if (TRYXSpeedButton* button = item.Btn()) button->SetStyle(style);
    }
}

void TRYXDBNavigator::SetSingleLine(bool single) {
    if (!SetField(singleLine_, single)) return;
    SetBorders();
}

// The floor of 1 matters because `SetBorders` divides by this width: a request for 0 is stored as
// 1. `GetChange` then leads to a new layout.
void TRYXDBNavigator::SetMinBtnWidth(int width) {
    // Rows are as many buttons wide as fit in this width.
    if (!SetField(minBtnWidth_, std::max(width, 1))) return;
    GetChange(nullptr);
}

void TRYXDBNavigator::SetMinBtnHeight(int height) {
    if (!SetField(minBtnHeight_, std::max(height, 1))) return;
    GetChange(nullptr);
}

void TRYXDBNavigator::SetGlyphSet(TRYXNavGlyphSet set) {
    if (!SetField(glyphSet_, set)) return;
    ForEachKindButton([set](TRYXNavigateBtn kind, TRYXSpeedButton& button) {
        button.SetGlyph(RYXNavGlyph(set, kind));
        button.SetNumGlyphs(RYXNavNumGlyphs(set));
    });
}

void TRYXDBNavigator::SetRepeatedClick(bool repeat) {
    if (!SetField(repeatedClick_, repeat)) return;
    ForEachKindButton([repeat](TRYXNavigateBtn kind, TRYXSpeedButton& button) {
        if (kNavRepeatingKinds.Contains(kind)) button.SetRepeatedClick(repeat);
    });
}

void TRYXDBNavigator::SetRepeatingInterval(std::uint16_t interval) {
    if (!SetField(repeatingInterval_, interval)) return;
    ForEachKindButton([interval](TRYXNavigateBtn kind, TRYXSpeedButton& button) {
        if (kNavRepeatingKinds.Contains(kind)) button.SetRepeatingInterval(interval);
    });
}

void TRYXDBNavigator::InitButtonHints() {
    int line = -1;
    ForEachKindButton([&](TRYXNavigateBtn, TRYXSpeedButton& button) {
        button.SetShowHint(showButtonHints_);
        if (!button.Visible()) return;
        ++line;
        if (line < hints_.Count()) button.SetHint(hints_.Get(line));
    });
    for (auto& item : customButtons_) {
        if (TRYXSpeedButton* button = item.Btn()) button->SetShowHint(showButtonHints_);
    }
}

void TRYXDBNavigator::InitButtonCaptions() {
    int line = -1;
    ForEachKindButton([&](TRYXNavigateBtn, TRYXSpeedButton& button) {
        if (!button.Visible()) return;
        ++line;
        if (line < captions_.Count()) button.SetCaption(captions_.Get(line));
    });
}

void TRYXDBNavigator::InitButtonLayouts() {
    ForEachKindButton([this](TRYXNavigateBtn, TRYXSpeedButton& button) { button.SetButtonLayout(layout_); });
    for (auto& item : customButtons_) {
        if (TRYXSpeedButton* button = item.Btn()) button->SetButtonLayout(layout_);
    }
}

void TRYXDBNavigator::SetBorders() {
    // Setting the navigator's own bounds below comes back here through `BoundsChanged` and
    // `WM_SIZE`; `layingOut_` stops that recursion.
    if (IsLoading() || IsReading() || IsDestroying() || layingOut_) return;
    const TScopedValue laying(layingOut_, true);
    // Sizes are computed in 64 bits and clamped only when handed to `SetBounds`, since a large
    // button size times the number of buttons could overflow an int.
    const std::int64_t e = BevelExt();
    const bool windowBorder = Bevel().Mode() == TRYXBevelMode::bmWindows;
    TRect r = ClientRect();
    // A window border lies outside the client area; the size given to the navigator must hold it too, or every
    // layout would lose a column.
    const std::int64_t frameX = Width() - r.Width();
    const std::int64_t frameY = Height() - r.Height();
    if (!windowBorder) r = r.Inflated(-BevelExt(), -BevelExt());
    int visible = 0;
    ForEachKindButton([&visible](TRYXNavigateBtn, TRYXSpeedButton& button) { visible += button.Visible() ? 1 : 0; });
    // At least 1, so that the division by `n` holds when no button is shown.
    const std::int64_t n = std::max(visible + customButtons_.Count(), 1);

    std::int64_t w = minBtnWidth_;
    std::int64_t h = minBtnHeight_;
    TPoint start{r.Left, r.Top};
    if (singleLine_) {
        // The client width is shared out in whole pixels. Without bevel or frame, 10 buttons in
        // 255 pixels get 25 each and the navigator shrinks to 250; in 150 pixels the share of 15
        // gives way to the minimum of 20, and it grows to 200.
        w = std::max<std::int64_t>(r.Width() / n, minBtnWidth_);
        h = std::max<std::int64_t>(r.Height(), minBtnHeight_);
        SetBounds(Left(), Top(), ClampCoordinate(w * n + 2 * e + frameX), ClampCoordinate(h + 2 * e + frameY));
        // Read again because the resize has changed the client area; the wrap test in `place`
        // needs the new right edge.
        r = ClientRect();
        start = {ClampCoordinate(r.Left + e), ClampCoordinate(r.Top + e)};
    } else {
        // Columns are what fits in the width, at least one, and rows are rounded up. Without bevel
        // or frame, 10 buttons of 20 by 18 in 145 pixels give 7 columns; 10 / 7 is 1, which holds
        // only 7 buttons, so there are 2 rows and the navigator becomes 140 by 37.
        std::int64_t cols = std::max<std::int64_t>(r.Width() / minBtnWidth_, 1);
        std::int64_t rows = 1;
        if (cols < n) {
            rows = n / cols;
            if (rows * cols < n) ++rows;
        }
        // Leaves no empty columns: 10 buttons where 15 would fit make the navigator 10 wide.
        cols = std::min(cols, n);
        // One pixel more than the buttons need.
        SetBounds(Left(), Top(), ClampCoordinate(cols * w + 2 * e + frameX),
                  ClampCoordinate(rows * h + 2 * e + 1 + frameY));
    }

    std::int64_t x = start.X;
    std::int64_t y = start.Y;
    const auto place = [&](TControl& button) {
        button.SetBounds(ClampCoordinate(x), ClampCoordinate(y), ClampCoordinate(w), ClampCoordinate(h));
        x += w;
        // Wraps as soon as the next button would cross the right edge. In rows, `r` is still the
        // area from before the resize, which gives the same columns: with 145 pixels and a width
        // of 20, the seventh button leaves `x` at 140, and 160 is past the edge.
        if (x + w > r.Right) {
            x = r.Left;
            y += h;
        }
    };
    ForEachKindButton([&](TRYXNavigateBtn, TRYXSpeedButton& button) {
        if (button.Visible()) {
            place(button);
        } else {
            button.SetBounds(0, 0, 0, 0);
        }
    });
    for (auto& item : customButtons_) {
        if (TRYXSpeedButton* button = item.Btn()) place(*button);
    }
}

void TRYXDBNavigator::BoundsChanged(const TRect& before) {
    Inherited::BoundsChanged(before);
    // A mere move keeps the layout; only a new size calls for another.
    if (before.Size() != BoundsRect().Size()) SetBorders();
}

void TRYXDBNavigator::GetChange(TObject* sender) {
    Inherited::GetChange(sender);
    SetBorders();
}

// Looks only at the kinds asked for. A disabled navigator turns them off whatever the data set
// allows.
void TRYXDBNavigator::UpdateEnabled(TRYXNavButtons kinds) {
    const bool on = Enabled();
    ForEachKindButton([&](TRYXNavigateBtn kind, TRYXSpeedButton& button) {
        if (kinds.Contains(kind)) button.SetEnabled(on && RYXNavButtonEnabled(kind, link_, bookmark_ != nullptr));
    });
}

// With the link inactive there is no data set state to ask about, so only nbOpen can be on, and
// only if there is a source to open.
void TRYXDBNavigator::ActiveChanged() {
    if (!link_.Active() || !Enabled()) {
        const bool canOpen = link_.DataSource() != nullptr;
        ForEachKindButton([canOpen](TRYXNavigateBtn kind, TRYXSpeedButton& button) {
            button.SetEnabled(kind == TRYXNavigateBtn::nbOpen && canOpen);
        });
        return;
    }
    UpdateAllEnabled();
}

void TRYXDBNavigator::DoClick(TObject* sender) {
    const auto* button = dynamic_cast<const TRYXSpeedButton*>(sender);
    // The tag is a plain integer, so it is checked against the number of kinds before the cast.
    if (!button || button->Tag() < 0 || button->Tag() >= kEnumCount<TRYXNavigateBtn>) return;
    const auto kind = static_cast<TRYXNavigateBtn>(button->Tag());
    // The action runs the application's code, which may free the navigator; it then fires nothing more.
    const TPin pin(this);
    // Without a data set the action and `OnBeforeNavBtnAction` are skipped, yet `OnNavBtnClick`
    // still fires. At design time it is the other way round: the action runs and neither event
    // fires.
    if (TDataSet* dataSet = link_.DataSet()) {
        if (!IsDesigning() && !Fire(OnBeforeNavBtnAction, this, kind)) return;
        RYXDBNavAction(this, *dataSet, kind, bookmark_, confirmDelete_);
    }
    if (!IsDesigning()) Fire(OnNavBtnClick, this, kind);
}

void TRYXDBNavigator::Dispatch(TMessage& message) {
    switch (message.Msg) {
        // Tells the dialog keyboard handling to leave the arrow keys to this control.
        case WM_GETDLGCODE: message.Result = DLGC_WANTARROWS; return;
        case WM_SIZE: Inherited::Dispatch(message); return SetBorders();
        case CM_ENABLEDCHANGED:
            Inherited::Dispatch(message);
            if (!IsLoading()) ActiveChanged();
            return;
        default: return Inherited::Dispatch(message);
    }
}

void TRYXDBNavigator::MouseExit() {
    Inherited::MouseExit();
    if (hideHint_) Application().HideHint();
}

// Repeats what the setters could not finish during loading: `SetBorders` returned early then, and
// captions and hints depend on the final set of visible buttons.
void TRYXDBNavigator::Loaded() {
    Inherited::Loaded();
    InitButtonHints();
    InitButtonCaptions();
    InitButtonLayouts();
    SetBorders();
    ActiveChanged();
}

void TRYXDBNavigator::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    if (operation != TOperation::opRemove || IsDestroying()) return;
    // The link lets go of a source that is freed before this hears of it, so nbOpen is looked at again.
    if (dynamic_cast<TDataSource*>(component)) {
        // `SetDataSource` refreshes the enabled states itself, so nothing remains to be done after
        // it.
        if (component == link_.DataSource()) return SetDataSource(nullptr);
        ActiveChanged();
    }
    if (component == bookmark_.Get()) {
        bookmark_ = nullptr;
        ActiveChanged();
    }
}

}  // namespace ryx
