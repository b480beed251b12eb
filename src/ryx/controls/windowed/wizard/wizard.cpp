/*
 * Runs a wizard control: an ordered list of pages, one of them active, above a row of five buttons
 * created in the constructor. A click reaches `OnBtnsClick`, and moves between pages end in
 * `SwitchTo`, which asks the handlers, swaps visibility, sets `activePage_` and has
 * `SetMoveBtnState` refresh Back and Next. Wizard and page point at each other through `pages_`
 * and `assist_`, so insertion, removal and destruction must keep both sides in step. Handlers may
 * free a page or the wizard, which is why the switching code pins objects and tests them after an
 * event. While a form loads, setters mostly store values, and `Loaded` applies them.
 */
#include <ryx/controls/windowed/wizard/wizard.h>

#include <ryx/foundation/base/texts.h>
#include <ryx/platform/components/reader.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/control_messages.h>

#include <algorithm>
#include <cstdint>

namespace ryx {
namespace {

using enum TRYXInternalButtons;
using enum TRYXInternalButtonStrings;
using enum TRYXAssistButton;

/// The room that the pages keep from the wizard's edges, and the buttons from its right edge.
constexpr int kPageInset = 2;
constexpr int kRowInset = 6;

std::string LibraryCaption(TRYXInternalButtonStrings index) {
    switch (index) {
        case asCustom: return {};
        case asHelp: return IDS_HELP;
        case asPrev: return IDS_BACK;
        case asNext: return IDS_NEXT;
        case asCancel: return IDS_CANCEL;
        case asFinish: return IDS_FINISH;
        case asClose: return IDS_CLOSE;
    }
    return {};
}

// `Tag` is a plain integer that outside code can set, so a value outside the enumeration falls
// back to `asCustom` instead of being cast.
TRYXInternalButtonStrings CaptionOf(const TRYXButton& button) {
    const int tag = button.Tag();
    if (tag < 0 || tag >= static_cast<int>(kEnumCount<TRYXInternalButtonStrings>)) return asCustom;
    return static_cast<TRYXInternalButtonStrings>(tag);
}

}  // namespace

// Each `Default` repeats what the constructor or the field initialisers set, for example 75 for
// `btnWidth_`. Change both places together. The numbers given to `Indexed` are positions in the
// `fields` array of `SetBtnSize`.
void TRYXAssist::Describe(TClassBuilder<TRYXAssist>& assist) {
    using T = TRYXAssist;
    assist.Property("ActivePage", &T::ActivePage, &T::SetActivePage);
    assist.Property("Buttons", &T::Buttons, &T::SetButtons).Default(TRYXAssistButtons{abCancel});
    assist.Property("BtnWidth", &T::BtnWidth, Indexed(&T::SetBtnSize, 3)).Default(75);
    assist.Property("BtnHeight", &T::BtnHeight, Indexed(&T::SetBtnSize, 1)).Default(25);
    assist.Property("BtnMargin", &T::BtnMargin, Indexed(&T::SetBtnSize, 2)).Default(12);
    assist.Property("BtnGap", &T::BtnGap, Indexed(&T::SetBtnSize, 0)).Default(8);
    assist.Property("ShowLine", &T::ShowLine, &T::SetShowLine).Default(true);
    assist.Property("CustomStrings", &T::CustomStrings, &T::SetCustomStrings);
    assist.Event("OnChanging", &T::OnChanging);
    assist.Event("OnChange", &T::OnChange);
    assist.Event("OnCompleted", &T::OnCompleted);
    assist.Event("OnCancelClick", &T::OnCancelClick);
    assist.Event("OnCustomClick", &T::OnCustomClick);
    assist.Publish("Align").Default(TAlign::alClient);
    assist.Publish("Color").Default(clWindow);
    assist.Publish("ParentColor").Default(true);
    DeclareAbout(assist);
    assist.Publish("About");
    assist.Publish("DragCursor", "DragMode", "Enabled", "Font", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint",
                   "TabOrder", "TabStop", "Visible", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit",
                   "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag");
}

TRYXAssist::TRYXAssist(const TInit& init) : TCustomControl(init) {
    SetControlStyle(TControlStyleFlag::csAcceptsControls, false);
    SetAlign(TAlign::alClient);
    SetColor(clWindow);
    SetParentColor(true);
    // `CustomStrings()` hands out a list that callers can edit in place; this handler carries such
    // edits to the buttons.
    customStrings_.OnChange = [this](TObject*) { AssignBtnCaptions(); };
    for (const auto index : EnumValues<TRYXInternalButtons>()) {
        auto& button = Make<TRYXButton>();
        button.SetParent(this);
        button.SetTabOrder(static_cast<int>(index));
        // The button and caption enumerations agree in their first five values, so a button's
        // index also serves as its first caption: `btnNext` and `asNext` are both 3.
        button.SetTag(static_cast<int>(index));
        button.OnClick = {this, &TRYXAssist::OnBtnsClick};
        buttonsRow_.at(static_cast<std::size_t>(index)) = &button;
    }
    Button(btnNext).SetDefault(true);
    Button(btnCancel).SetCancel(true);
    Button(btnCancel).SetModalResult(mrCancel);
    // `SetButtons` returns early when the set is unchanged, so the initial set must be applied
    // here; it leaves Custom and Help hidden.
    ShowButtons();
    // The captions are set here; a wizard that is read from a form file sets them again once it has loaded.
    AssignBtnProperties();
}

void TRYXAssist::BeforeDestruction() {
    // The pages go after the wizard, as its children; by then they must not reach for its list.
    for (TRYXAssistPage* page : pages_) page->assist_ = nullptr;
    // With its `assist_` cleared, a page's own `SetAssistControl(nullptr)` returns at once and
    // never calls `RemovePage` on this wizard.
    pages_.clear();
    activePage_ = nullptr;
    customStrings_.OnChange = {};
    Inherited::BeforeDestruction();
}

void TRYXAssist::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    params.Style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
}

// Catches up on what was held back during loading: `SetBtnSize` only stored its values and
// `InsertPage` listed pages without showing one. The first included page is opened at run time
// only, not in the designer.
void TRYXAssist::Loaded() {
    Inherited::Loaded();
    AssignBtnProperties();
    AssignBtnCaptions();
    if (!IsDesigning()) InitPages();
}

TRYXButton& TRYXAssist::GetButton(TRYXInternalButtons index) const {
    return *buttonsRow_.at(static_cast<std::size_t>(index));
}

TRYXAssistPage* TRYXAssist::GetPage(int index) const {
    return pages_.at(CheckIndex(index, pages_.size()));
}

// Null gives -1 as well, because `InsertPage` lets no null into the list. It also refuses a second
// entry for the same page, so the index is unambiguous.
int TRYXAssist::IndexOfPage(const TRYXAssistPage* page) const {
    const auto found = std::ranges::find(pages_, page);
    return found == pages_.end() ? -1 : static_cast<int>(found - pages_.begin());
}

void TRYXAssist::SetButtons(TRYXAssistButtons buttons) {
    if (!SetField(buttons_, buttons)) return;
    ShowButtons();
    // A hidden button gives up its room in the row, so the others have to be placed again.
    if (!IsLoading()) Realign();
}

void TRYXAssist::ShowButtons() {
    Button(btnCustom).SetVisible(buttons_.Contains(abCustom));
    Button(btnhelp).SetVisible(buttons_.Contains(abHelp));
    Button(btnCancel).SetVisible(buttons_.Contains(abCancel));
}

void TRYXAssist::SetBtnSize(int index, int value) {
    // The order of this array is the meaning of `index`; the property table and the header depend
    // on it. An index outside 0 to 3 is ignored.
    int* const fields[] = {&btnGap_, &btnHeight_, &btnMargin_, &btnWidth_};
    if (index < 0 || index >= static_cast<int>(std::size(fields))) return;
    if (!SetField(*fields[index], value)) return;
    if (IsLoading()) return;
    AssignBtnProperties();
    Invalidate();
    Realign();
}

void TRYXAssist::SetBoolean(int index, bool value) {
    if (index == 0) return SetFinished(value);
    if (SetField(showLine_, value)) Invalidate();
}

// Leaving the finished state restores Cancel and lets `SetMoveBtnState` work out Back and Next;
// that call reads `finished_`, which `SetField` has already changed. On entering it, the set of
// buttons decides which one ends the wizard: Cancel turns into Close with `mrOk` when it is shown,
// otherwise Next takes the Close caption.
void TRYXAssist::SetFinished(bool finished) {
    if (!SetField(finished_, finished)) return;
    auto& back = Button(btnPrev);
    auto& next = Button(btnNext);
    auto& cancel = Button(btnCancel);
    if (!finished) {
        SetMoveBtnState();
        cancel.SetCancel(true);
        SetButtonCaption(cancel, asCancel);
        cancel.SetDefault(false);
        cancel.SetModalResult(mrCancel);
        return;
    }
    back.SetEnabled(false);
    if (buttons_.Contains(abCancel)) {
        next.SetEnabled(false);
        cancel.SetCancel(false);
        SetButtonCaption(cancel, asClose);
        cancel.SetDefault(true);
        cancel.SetModalResult(mrOk);
        SetButtonCaption(next, asFinish);
    } else {
        // Next stays the way out: pressing it again asks `OnCompleted` again.
        SetButtonCaption(next, asClose);
    }
}

void TRYXAssist::SetCustomStrings(const TStrings& strings) {
    customStrings_.Assign(strings);
    AssignBtnCaptions();
}

// The enumeration value is the line number. With the two lines "" and "Info", `asHelp` (1) gives
// "Info", `asPrev` (2) lies past the end and gives the library text, and `asCustom` (0) gives an
// empty caption.
std::string TRYXAssist::GetButtonCaption(TRYXInternalButtonStrings index) const {
    const int line = static_cast<int>(index);
    if (line < customStrings_.Count() && !customStrings_[line].empty()) return customStrings_[line];
    return LibraryCaption(index);
}

void TRYXAssist::SetButtonCaption(TRYXButton& button, TRYXInternalButtonStrings caption) {
    // The tag remembers which caption is shown, so that `AssignBtnCaptions` can look up the same
    // one again after the custom strings change.
    button.SetTag(static_cast<int>(caption));
    button.SetCaption(GetButtonCaption(caption));
}

void TRYXAssist::AssignBtnCaptions() {
    for (TRYXButton* button : buttonsRow_) button->SetCaption(GetButtonCaption(CaptionOf(*button)));
}

// The tags must be set before the closing `AssignBtnCaptions`, which reads them to choose each
// text. Custom is not among them, as it keeps the tag 0 from the constructor.
void TRYXAssist::AssignBtnProperties() {
    for (TRYXButton* button : buttonsRow_) button->SetSize(btnWidth_, btnHeight_);
    Button(btnhelp).SetTag(static_cast<int>(asHelp));
    Button(btnPrev).SetTag(static_cast<int>(asPrev));
    auto& next = Button(btnNext);
    next.SetTag(static_cast<int>(asNext));
    next.SetDefault(true);
    auto& cancel = Button(btnCancel);
    cancel.SetTag(static_cast<int>(asCancel));
    cancel.SetCancel(true);
    cancel.SetModalResult(mrCancel);
    AssignBtnCaptions();
}

// Walks from `current` without wrapping round. With pages A, B and C where B is not included,
// going forward from A skips B and returns C, or returns B when `includedOnly` is false. `current`
// itself need not be included, but a null or unlisted one gives null, so `NextPage` and `PrevPage`
// do nothing without an active page.
TRYXAssistPage* TRYXAssist::FindNextPage(TRYXAssistPage* current, bool forward, bool includedOnly) const {
    const int at = IndexOfPage(current);
    if (!current || at < 0) return nullptr;
    const int step = forward ? 1 : -1;
    for (int i = at + step; i >= 0 && i < GetCount(); i += step) {
        TRYXAssistPage* page = pages_[static_cast<std::size_t>(i)];
        if (!includedOnly || page->Included()) return page;
    }
    return nullptr;
}

void TRYXAssist::FirstPage() {
    const auto found = std::ranges::find_if(pages_, &TRYXAssistPage::Included);
    if (found != pages_.end()) SetActivePage(*found);
}

void TRYXAssist::LastPage() {
    const auto found = std::ranges::find_if(pages_.rbegin(), pages_.rend(), &TRYXAssistPage::Included);
    if (found != pages_.rend()) SetActivePage(*found);
}

void TRYXAssist::NextPage() {
    if (TRYXAssistPage* page = FindNextPage(activePage_, true, true)) SetActivePage(page);
}

void TRYXAssist::PrevPage() {
    if (TRYXAssistPage* page = FindNextPage(activePage_, false, true)) SetActivePage(page);
}

void TRYXAssist::InitPages() {
    FirstPage();
    // `FirstPage` changes nothing when no page is included or `OnChanging` refuses; the buttons
    // still have to be brought up to date then.
    SetMoveBtnState();
}

void TRYXAssist::SetActivePage(TRYXAssistPage* page) {
    if (!page) {
        TRYXAssistPage* old = activePage_;
        if (!old) return;
        // The page hears that it goes while it is still the one shown; the handler may free the wizard.
        const TPin pin(this);
        old->Fire(old->OnAfterShowPage, old);
        // If the handler has meanwhile made another page active, that choice stands.
        if (!IsFreed() && activePage_ == old) activePage_ = nullptr;
        return;
    }
    SwitchTo(page, true);
}

// `activePage_` changes late: during `OnChanging`, `OnAfterShowPage` and `OnBeforeShowPage` the
// wizard still reports the old page, and only `OnChange` sees the new one. The page already active
// and pages outside the list are ignored without any event.
void TRYXAssist::SwitchTo(TRYXAssistPage* page, bool mayRefuse) {
    if (page == activePage_ || IndexOfPage(page) < 0) return;
    // A handler may free the page or the wizard; each step looks whether they are still there.
    const TPin pin(page);
    bool cancel = false;
    if (!Fire(OnChanging, this, page, cancel) || (cancel && mayRefuse) || page->IsFreed()) return;
    // Alignment within the page is held until `EnableAlign` below, so that changes made by
    // `OnBeforeShowPage` are laid out together.
    page->DisableAlign();
    page->SetVisible(true);
    // The new page is visible and in front before the old one is hidden, so the area above the
    // buttons is not left bare in between.
    page->BringToFront();
    if (!IsDesigning() && page->CanFocus()) page->SelectFirst();
    if (TRYXAssistPage* old = activePage_) {
        const TPin oldPin(old);
        if (old->Fire(old->OnAfterShowPage, old)) old->SetVisible(false);
        if (IsDestroying() || page->IsFreed()) return;
    }
    if (!page->Fire(page->OnBeforeShowPage, page) || IsDestroying()) return;
    activePage_ = page;
    // Needs the new `activePage_`, from which it looks for neighbours and asks about completeness.
    SetMoveBtnState();
    if (FindNextPage(page, true, true)) {
        SetButtonCaption(Button(btnNext), asNext);
    } else {
        Button(btnNext).SetTag(static_cast<int>(asFinish));
    }
    page->EnableAlign();
    Fire(OnChange, this);
}

// Fires the active page's `OnCompleted` through `CheckCompleted` whenever Next might be enabled.
// Such a handler can therefore run many times for one page, should only answer the question, and
// comes back here if it calls `VerifyNext`.
void TRYXAssist::SetMoveBtnState() {
    const bool enabled = Enabled();
    const bool hasBefore = FindNextPage(activePage_, false, true) != nullptr;
    const bool hasAfter = FindNextPage(activePage_, true, true) != nullptr;
    Button(btnPrev).SetEnabled(enabled && !finished_ && hasBefore);
    // In a finished wizard Next stays usable only if there is no Cancel button to close with.
    const bool mayGoOn = !finished_ || !buttons_.Contains(abCancel);
    Button(btnNext).SetEnabled(enabled && mayGoOn && activePage_ && activePage_->CheckCompleted());
    if (!IsDestroying()) SetButtonCaption(Button(btnNext), hasAfter ? asNext : asFinish);
}

// Buttons are told apart by address, not by `Tag`, because the tag follows the caption: Next may
// carry `asNext`, `asFinish` or `asClose`.
void TRYXAssist::OnBtnsClick(TObject* sender) {
    if (sender == &Button(btnhelp)) return ClickHelp();
    if (sender == &Button(btnPrev)) return PrevPage();
    if (sender == &Button(btnCancel)) {
        Fire(OnCancelClick, this);
        return;
    }
    if (sender == &Button(btnCustom)) {
        Fire(OnCustomClick, this);
        return;
    }
    if (sender == &Button(btnNext)) ClickNext();
}

// Climbs from the active page through its parents to the first control with a help context.
// Without an active page, or when none has one, the context passed on is 0.
void TRYXAssist::ClickHelp() {
    TWinControl* control = activePage_;
    while (control && control->HelpContext() == 0) control = control->Parent();
    Application().HelpContext(control ? control->HelpContext() : 0);
}

// Asks the page again although Next was enabled, since its answer may have changed since the last
// refresh. A finished wizard skips both the page check and the move, and goes straight to the
// wizard's `OnCompleted`. A refusal there sets the state to unfinished, even if it was finished
// before.
void TRYXAssist::ClickNext() {
    if (!activePage_) return;
    if (!finished_ && !activePage_->CheckCompleted()) return;
    if (!finished_ && FindNextPage(activePage_, true, true)) return NextPage();
    bool cancel = false;
    if (!Fire(OnCompleted, this, cancel)) return;
    SetBoolean(0, !cancel);
}

void TRYXAssist::InsertPage(TRYXAssistPage* page) {
    if (!page) return;
    // A page lists the wizard that holds it, so that it can leave the list when it goes.
    if (page->assist_ && page->assist_ != this) page->assist_->RemovePage(page);
    page->assist_ = this;
    if (IndexOfPage(page) < 0) pages_.push_back(page);
    page->SetParent(this);
    // During loading the pages are only collected; `InitPages` picks the one to show once all are
    // there.
    if (!IsLoading()) SetActivePage(page);
}

// The successor is sought and shown while `page` is still listed, because `FindNextPage` needs its
// position. Of A, B and C, removing B shows C, and removing C shows B. Pages that are not included
// count too. The removed page keeps its `Parent`.
void TRYXAssist::RemovePage(TRYXAssistPage* page) {
    const int at = IndexOfPage(page);
    if (at < 0) return;
    TRYXAssistPage* successor = FindNextPage(page, true, false);
    if (!successor) successor = FindNextPage(page, false, false);
    // A page that is leaving cannot stay the one that is shown, whatever `OnChanging` says.
    if (successor) SwitchTo(successor, page != activePage_);
    ForgetPage(*page);
    if (pages_.empty()) SetActivePage(nullptr);
    // The page that stays may now be the first or the last one.
    if (!IsDestroying()) SetMoveBtnState();
}

void TRYXAssist::ForgetPage(TRYXAssistPage& page) {
    std::erase(pages_, &page);
    page.assist_ = nullptr;
}

// Both indexes are checked before the list is touched, so a bad one leaves it unchanged. `to` is
// the place in the finished list: moving 0 to 2 in A, B, C, D first leaves B, C, D and then gives
// B, C, A, D.
void TRYXAssist::MovePage(int from, int to) {
    const std::size_t source = CheckIndex(from, pages_.size());
    const std::size_t target = CheckIndex(to, pages_.size());
    TRYXAssistPage* page = pages_[source];
    pages_.erase(pages_.begin() + static_cast<std::ptrdiff_t>(source));
    pages_.insert(pages_.begin() + static_cast<std::ptrdiff_t>(target), page);
    if (!IsDestroying()) SetMoveBtnState();
}

// Returns the pages in list order and leaves out the wizard's own buttons, which the constructor
// makes anew. Pages that belong to another owner than `root` are left out too.
std::vector<TComponent*> TRYXAssist::GetChildren(const TComponent& root) const {
    std::vector<TComponent*> children;
    for (TRYXAssistPage* page : pages_) {
        if (page->Owner() == &root) children.push_back(page);
    }
    return children;
}

void TRYXAssist::AlignControls(TControl* control, TRect& rect) {
    const TRect client = ClientRect();
    // The sums are done in 64 bits, since margin, height, width and gap are free property values
    // that could overflow an `int`; `ClampCoordinate` brings the results back into range.
    const std::int64_t margin = btnMargin_;
    pageRect_ = {client.Left + kPageInset, client.Top + kPageInset, client.Right - kPageInset,
                 ClampCoordinate(client.Bottom - (2 * margin + btnHeight_))};
    // The base class gets only the area above the button row to align in, so a page with
    // `alClient` ends where the row begins.
    rect = pageRect_;
    Inherited::AlignControls(control, rect);
    // The hidden pages take their place too, so that their controls are laid out before the page is first shown.
    for (TRYXAssistPage* page : pages_) {
        if (!page->Visible() && page->Align() == TAlign::alClient) page->SetBoundsRect(pageRect_);
    }
    const std::int64_t y = pageRect_.Bottom + 1;
    std::int64_t x = client.Right - kRowInset;
    // Places the buttons from right to left. In a client area 400 wide and 300 high with the
    // default sizes, `pageRect_` ends at 251, Cancel spans 319 to 394, Next 236 to 311 and Back
    // 161 to 236. There is no gap between Back and Next, so they read as a pair.
    for (const auto index : {btnCancel, btnNext, btnPrev, btnhelp, btnCustom}) {
        auto& button = Button(index);
        if (!button.Visible()) {
            // A hidden button is parked left of the client area and `x` stays put, so without
            // Cancel, Next takes the rightmost place.
            button.SetBoundsRect({-20, 0, 0, 0});
            continue;
        }
        button.SetBoundsRect({ClampCoordinate(x - btnWidth_), ClampCoordinate(y + margin + 2), ClampCoordinate(x),
                              ClampCoordinate(client.Bottom - margin + 2)});
        x -= btnWidth_;
        if (index == btnCancel || index == btnPrev || index == btnhelp) x -= btnGap_;
    }
}

void TRYXAssist::Paint() {
    if (!showLine_) return;
    // Follows `pageRect_` from the last `AlignControls`, so the line sits just below the page and
    // above the buttons.
    RECT line = TRect{pageRect_.Left + 4, pageRect_.Bottom + 1, pageRect_.Right - 4, pageRect_.Bottom + 3};
    DrawEdge(Canvas().Handle(), &line, EDGE_ETCHED, BF_TOP);
}

void TRYXAssist::Dispatch(TMessage& message) {
    // The base class handles the message first. Back and Next then go through `SetMoveBtnState`,
    // as they also depend on the pages; the other three simply follow the wizard.
    Inherited::Dispatch(message);
    if (message.Msg != CM_ENABLEDCHANGED) return;
    SetMoveBtnState();
    for (const auto index : {btnCancel, btnhelp, btnCustom}) Button(index).SetEnabled(Enabled());
}

void TRYXAssistPage::Describe(TClassBuilder<TRYXAssistPage>& page) {
    using T = TRYXAssistPage;
    page.Property("Included", &T::Included, &T::SetInclude).Default(true);
    // Not stored, because the position already follows from the order in which the pages are read:
    // `InsertPage` appends each one.
    page.Property("PageIndex", &T::GetPageIndex, &T::SetPageIndex).Stored(false);
    page.Event("OnCompleted", &T::OnCompleted);
    page.Event("OnBeforeShowPage", &T::OnBeforeShowPage);
    page.Event("OnAfterShowPage", &T::OnAfterShowPage);
    page.Publish("Align").Default(TAlign::alClient);
    page.Publish("Color");
    page.Publish("ParentColor").Default(true);
    page.Publish("About", "DragCursor", "DragMode", "Enabled", "Font", "ParentFont", "ParentShowHint", "PopupMenu",
                 "ShowHint", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit",
                 "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag");
}

TRYXAssistPage::TRYXAssistPage(const TInit& init) : TRYXCustomControl(init) {
    SetControlStyle(TControlStyleFlag::csAcceptsControls, true);
    SetControlStyle(TControlStyleFlag::csDoubleClicks, true);
    SetAlign(TAlign::alClient);
    SetParentColor(true);
    SetVisible(false);
}

void TRYXAssistPage::BeforeDestruction() {
    // Leaves the wizard while the page is still whole, because `RemovePage` may show another page
    // and fire this page's `OnAfterShowPage`.
    SetAssistControl(nullptr);
    Inherited::BeforeDestruction();
}

// The old wizard is left first, so it can show a successor before the page joins the new one.
void TRYXAssistPage::SetAssistControl(TRYXAssist* assist) {
    if (assist == assist_) return;
    if (assist_) assist_->RemovePage(this);
    if (assist) assist->InsertPage(this);
    assist_ = assist;
}

// A page read from a form joins the wizard it is nested in; under any other parent it stays
// without one.
void TRYXAssistPage::ReadState(TReader& reader) {
    Inherited::ReadState(reader);
    if (auto* assist = dynamic_cast<TRYXAssist*>(reader.Parent())) SetAssistControl(assist);
}

void TRYXAssistPage::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    params.Style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
}

void TRYXAssistPage::Paint() {
    FillControl();
    if (IsDesigning()) DrawDashedFrame();
}

int TRYXAssistPage::GetPageIndex() const {
    return assist_ ? assist_->IndexOfPage(this) : -1;
}

void TRYXAssistPage::SetPageIndex(int index) {
    if (assist_) assist_->MovePage(GetPageIndex(), index);
}

// `included_` changes before the search for another page. With B active among A, B and C,
// excluding B shows C, or A when C is not included either. If no included page is left, the wizard
// has no active page, though this one stays visible.
void TRYXAssistPage::SetInclude(bool included) {
    if (!SetField(included_, included) || !assist_) return;
    if (!included && assist_->ActivePage() == this) {
        // The wizard leaves a page that it may no longer show: for the next included one, else the one before.
        TRYXAssistPage* next = assist_->FindNextPage(this, true, true);
        if (!next) next = assist_->FindNextPage(this, false, true);
        const TPin pin(this);
        assist_->SetActivePage(next);
        // The handlers run by the switch may have freed this page or taken it out of the wizard.
        if (IsFreed() || !assist_) return;
    }
    // Needed for an inactive page too, as it may have been the only one before or after the active
    // page.
    assist_->SetMoveBtnState();
}

// A page without a handler counts as complete, because `cancel` then stays false.
bool TRYXAssistPage::CheckCompleted() {
    bool cancel = false;
    Fire(OnCompleted, this, cancel);
    return !cancel;
}

}  // namespace ryx
