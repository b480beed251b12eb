/*
 * Decides when a navigator button is enabled, does its action on the data set and cuts its picture
 * from a resource strip. RYXNavButtonEnabled only reads state, while RYXDBNavAction acts without
 * checking it, so a caller has to keep the two in step. News from the data set enters through
 * TRYXButtonDataLink, which hands it to its owner. The owner then updates just the kinds that such
 * news can affect, or all of them through UpdateAllEnabled.
 */
#include <ryx/data/navigator/nav_action.h>

#include <ryx/data/navigator/bookmark_cont.h>
#include <ryx/data/navigator/db_navigator.h>
#include <ryx/data/navigator/db_speed_button.h>
#include <ryx/platform/runtime/resource_stream.h>
#include <ryx/platform/runtime/standard_texts.h>
#include <ryx/platform/ui/message_dialog.h>

namespace ryx {
namespace {

/// Resource numbers of the strips; the glyph set's ordinal is added.
constexpr int kGlyphStrips = 16548;

}  // namespace

// The checks run from the link's state to the kind's own condition. A kind added to the
// enumeration needs a case here, or its button stays disabled while the link is active.
bool RYXNavButtonEnabled(TRYXNavigateBtn kind, const TDataLink& link, bool hasBookmarks) {
    using enum TRYXNavigateBtn;
    const TDataSet* dataSet = link.DataSet();
    // This also covers a link without a data set, so nbOpen is enabled there too. Everything below
    // may use dataSet without a null check.
    if (!link.Active() || !dataSet) return kind == nbOpen;
    const bool canModify = dataSet->CanModify();
    const bool editing = link.Editing();
    switch (kind) {
        case nbFirst:
        case nbPrior: return !dataSet->Bof();
        case nbNext:
        case nbLast: return !dataSet->Eof();
        case nbInsert:
        case nbRefresh: return canModify;
        // Bof and Eof hold together only when there are no records. On the first of three records
        // Bof is true and Eof false, so deleting stays enabled.
        case nbDelete: return canModify && !(dataSet->Bof() && dataSet->Eof());
        case nbEdit: return canModify && !editing;
        case nbPost:
        case nbCancel:
        case nbClear: return canModify && editing;
        case nbSetBookmark:
        case nbGotoBookmark:
        case nbDeleteBookmark: return hasBookmarks;
        case nbRemoveFilter: return dataSet->Filtered();
        // The data set is already open here, so there is nothing left for nbOpen to do.
        case nbOpen: return false;
        case nbSearch:
        case nbSetFilter:
        case nbClose:
        case nbFindFirst:
        case nbFindPrior:
        case nbFindNext:
        case nbFindLast: return true;
    }
    return false;
}

void RYXDBNavAction(TObject* sender, TDataSet& dataSet, TRYXNavigateBtn kind, TRYXBookmarkCont* bookmarks,
                    bool confirmDelete) {
    using enum TRYXNavigateBtn;
    switch (kind) {
        case nbFirst: return dataSet.First();
        case nbPrior: return dataSet.Prior();
        case nbNext: return dataSet.Next();
        case nbLast: return dataSet.Last();
        case nbInsert: return dataSet.Insert();
        case nbDelete:
            // With confirmDelete false the dialog is never shown. Otherwise only mrCancel keeps
            // the record.
            if (confirmDelete && MessageDlg(SDeleteRecordQuestion, TMsgDlgType::mtConfirmation,
                                            {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel}, 0) == mrCancel) {
                return;
            }
            return dataSet.Delete();
        case nbEdit: return dataSet.Edit();
        case nbPost: return dataSet.Post();
        case nbCancel: return dataSet.Cancel();
        case nbRefresh: return dataSet.Refresh();
        case nbSetBookmark:
            if (bookmarks) bookmarks->AddBookmark();
            return;
        case nbGotoBookmark:
            if (bookmarks) bookmarks->GotoBookmark();
            return;
        case nbDeleteBookmark:
            if (bookmarks) bookmarks->DeleteBookmark();
            return;
        case nbSearch:
            // OnSearch is a separate member of each class, so the sender's real type picks the
            // event. The data set is not touched.
            if (auto* button = dynamic_cast<TRYXDBSpeedButton*>(sender)) {
                button->OnSearch(sender);
            } else if (auto* navigator = dynamic_cast<TRYXDBNavigator*>(sender)) {
                navigator->OnSearch(sender);
            }
            return;
        case nbSetFilter: return dataSet.SetFiltered(true);
        case nbRemoveFilter: return dataSet.SetFiltered(false);
        case nbClear: return dataSet.ClearFields();
        case nbOpen: return dataSet.SetActive(true);
        case nbClose: return dataSet.SetActive(false);
        case nbFindFirst: dataSet.FindFirst(); return;
        case nbFindPrior: dataSet.FindPrior(); return;
        case nbFindNext: dataSet.FindNext(); return;
        case nbFindLast: dataSet.FindLast(); return;
    }
}

// The cell width comes from the strip and the number of kinds. With 23 kinds, a strip 322 pixels
// wide gives cells of 14, and nbDelete, ordinal 5, is copied from x = 70 up to 84. Adding or
// reordering kinds therefore needs a strip to match.
TBitmap RYXNavGlyph(TRYXNavGlyphSet set, TRYXNavigateBtn kind) {
    TBitmap strip;
    // ngBlack loads resource 16548 and ngColored 16549.
    strip.LoadFromResourceID(LibraryModule(), kGlyphStrips + Ord(set));
    const int cell = strip.Width() / kEnumCount<TRYXNavigateBtn>;
    TBitmap glyph;
    glyph.SetSize({cell, strip.Height()});
    const TRect area = Bounds(0, 0, cell, strip.Height());
    glyph.Canvas().CopyRect(area, strip.Canvas(), area.Moved(Ord(kind) * cell, 0));
    glyph.Dormant();
    return glyph;
}

void TRYXNavLinkOwner::UpdateAllEnabled() {
    TRYXNavButtons rest;
    for (const TRYXNavigateBtn kind : EnumValues<TRYXNavigateBtn>()) rest.Include(kind);
    // The kinds in neither set come first: the bookmark and find kinds, nbSearch, nbSetFilter,
    // nbOpen and nbClose. The two calls below cover the other twelve, so each kind is updated
    // once.
    UpdateEnabled(rest - kNavDataKinds - kNavEditingKinds);
    DataChanged();
    EditingChanged();
}

void TRYXButtonDataLink::Describe(TClassBuilder<TRYXButtonDataLink>&) {}

void TRYXButtonDataLink::ActiveChanged() {
    // The owner is null once ReleaseOwner has run, and news that arrives after that is dropped.
    if (owner_) owner_->ActiveChanged();
}

void TRYXButtonDataLink::DataSetChanged() {
    if (owner_) owner_->DataChanged();
}

void TRYXButtonDataLink::EditingChanged() {
    if (owner_) owner_->EditingChanged();
}

}  // namespace ryx
