/*
 * Shows one page at a time beside a scrolling column of tabs, one for each entry of `Pages()`.
 * `Start` builds the tabs, then the scrolling that depends on their number, then opens the first
 * page. Clicks and the page keys both lead to `OpenPage`, which replaces the page and brings its
 * tab into view. A tab's index is also its index in `Pages()` and `tabs_`, so the three must keep
 * the same order.
 */
#include "main_form.h"

#include <ryx/controls/windowed/scrolling/scroll_bar.h>
#include <ryx/foundation/containers/image_list.h>

#include <algorithm>

namespace ryx::gallery {
namespace {

constexpr TRect kFirstTab = Bounds(12, 0, 184, 38);
constexpr int kTabPitch = 38;

}  // namespace

void TMainForm::Describe(TClassBuilder<TMainForm>& form) {
    form.Method("Start", &TMainForm::Start);
    form.Method("TurnPage", &TMainForm::TurnPage);
}

void TMainForm::Start(TObject*) {
    for (int index = 0; index < std::ssize(Pages()); ++index) AddTab(index);
    SetUpTabScroll();
    OpenPage(0);
}

/// The tabs lie on a strip that moves inside its window; the thin bar beside it shows once they overflow.
void TMainForm::SetUpTabScroll() {
    auto& strip = Component<TControl>("TabStrip");
    const int windowHeight = Component<TControl>("TabWindow").Height();
    // With 12 tabs in a window 380 high, the strip is 456 high and the bar runs to 76. With fewer
    // tabs than fit, the strip is as high as the window, the maximum is 0 and the bar hides.
    strip.SetHeight(std::max(windowHeight, static_cast<int>(tabs_.size()) * kTabPitch));

    auto& bar = Component<TRYXScrollBar>("TabScroll");
    bar.SetMax(strip.Height() - windowHeight);
    bar.SetSmallChange(kTabPitch);
    // A large step leaves one tab of the former view visible.
    bar.SetLargeChange(windowHeight - kTabPitch);
    bar.SetVisible(bar.Max() > 0);
    bar.Thumb().SetColor(TColor{0x00A08C7E});
    bar.OnScroll = [&strip](TObject*, TScrollCode, int& position) { strip.SetTop(-position); };
}

void TMainForm::ScrollTabsTo(int position) {
    auto& bar = Component<TRYXScrollBar>("TabScroll");
    bar.SetPosition(position);
    // The position is read back from the bar, so the strip follows what the bar has accepted.
    Component<TControl>("TabStrip").SetTop(-bar.Position());
}

bool TMainForm::MouseWheel(TShiftState shift, int notches, TPoint point) {
    const TControl& window = Component<TControl>("TabWindow");
    if (!window.BoundsRect().Contains(point)) return Inherited::MouseWheel(shift, notches, point);
    // A positive notch turns the wheel away from the user and moves towards the first tab: two
    // notches from 114 lead to 38.
    ScrollTabsTo(Component<TRYXScrollBar>("TabScroll").Position() - notches * kTabPitch);
    return true;
}

void TMainForm::AddTab(int index) {
    using enum TRYXButtonState;
    // The art module must exist before this form starts; `CreateForms` makes it first.
    const TComponent& art = *TRootComponent::Find("Art");

    auto& tab = Make<TRYXMMButton>();
    tab.SetParent(&Component<TWinControl>("TabStrip"));
    tab.SetBoundsRect(kFirstTab.Moved(0, index * kTabPitch));
    tab.SetCaption(std::string(Pages()[index].Title));
    tab.SetCaptionDown(0);
    tab.SetGroupIndex(1);
    tab.SetAllowMouseOver(true);
    tab.SetAllowTransparency(false);
    tab.SetEnterColor(clWhite);
    tab.SetEnterColorChange(true);

    tab.SetButtonFaceImageList(&art.Component<TRYXImageList>("Tabs"));
    tab.SetButtonFaceIndex(bsMouseOver, {0, 1});
    for (const TRYXButtonState state : {bsDown, bsOptionSet}) tab.SetButtonFaceIndex(state, {0, 2});

    tab.SetImageList(&art.Component<TRYXImageList>("Symbols"));
    // Symbols repeat when there are more tabs than pictures.
    tab.SetImageIndex(index % tab.ImageList()->ItemCount(0));
    tab.ButtonLayout().SetAlignment(TRYXAlignment::agCenterLeft);
    tab.ButtonLayout().SetOffsetX(12);
    tab.ButtonLayout().SetSpacing(10);

    tab.OnClick = [this, index] { OpenPage(index); };
    tabs_.push_back(&tab);
}

TPage& TMainForm::OpenPage(int index) {
    // Opening the current page again keeps it, with whatever state it has.
    if (page_ && index == pageIndex_) return *page_;
    if (page_) page_->Free();

    const TPageEntry& entry = Pages()[index];
    pageIndex_ = index;
    tabs_[index]->SetPressed(true);
    ShowTab(index);
    Component<TControl>("Title").SetCaption(std::string(entry.Title));

    auto& page = static_cast<TPage&>(Make(entry.Class()));
    page_ = &page;
    // The summary comes from the page itself, so it has to wait until the page is made.
    Component<TControl>("Summary").SetCaption(page.Summary());
    page.SetParent(this);
    page.SetVisible(true);
    return page;
}

/// Scrolls the fewest pixels that bring the tab wholly into view.
void TMainForm::ShowTab(int index) {
    // In a window 380 high at position 0, tab 11 spans 418 to 456, so the strip scrolls to 76. A
    // tab above the view is aligned with the top instead.
    const int top = index * kTabPitch;
    const int height = Component<TControl>("TabWindow").Height();
    const int position = Component<TRYXScrollBar>("TabScroll").Position();
    if (top < position)
        ScrollTabsTo(top);
    else if (top + kTabPitch > position + height)
        ScrollTabsTo(top + kTabPitch - height);
}

void TMainForm::TurnPage(TObject*, WORD& key, TShiftState) {
    if (key != VK_PRIOR && key != VK_NEXT) return;
    const int count = static_cast<int>(Pages().size());
    // Adding count - 1 steps back without going negative: of 12 pages, page 0 leads to 11, and 11
    // leads on to 0.
    OpenPage((pageIndex_ + (key == VK_NEXT ? 1 : count - 1)) % count);
    key = 0;
}

}  // namespace ryx::gallery
