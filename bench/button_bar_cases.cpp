// A button bar of 20 sections of 50 items: one section opens with its slide and then scrolls to its end, one step of
// an item at a time, as its down button does. The baseline is a window that draws the same headers, captions and
// slide frames itself, through one off-screen bitmap.

#include "cases.h"
#include "plain_window.h"

#include <ryx/controls/windowed/button_bar/button_bar.h>
#include <ryx/platform/ui/form.h>

#include <algorithm>
#include <string>

namespace ryx::bench {
namespace {

constexpr TSize kBarSize{200, 700};
constexpr int kSectionCount = 20;
constexpr int kItemCount = 50;
constexpr int kOpened = 10;
constexpr int kHeader = TRYXButtonBar::kHeaderHeight;
constexpr int kItemHeight = TRYXButtonBar::kDefaultLargeItemHeight;
constexpr int kSlideFrames = 300;

std::string ItemCaption(int section, int item) {
    return "Item " + std::to_string(section) + "." + std::to_string(item);
}

/// The item area with section `open` open, as the bar lays it out without a bevel.
TRect ItemArea(int open) {
    return {20, (open + 1) * kHeader + 1, kBarSize.Width - 20,
            kBarSize.Height - (kSectionCount - open - 1) * kHeader - 1};
}

int ScrollEnd() {
    return kItemCount * kItemHeight + 5 - ItemArea(kOpened).Height();
}

/// The bands of the slide from the first section to `kOpened`: the picture's, and where they go on the screen.
template <class Copy>
void Slide(const Copy& copy) {
    const TRect area = ItemArea(kOpened);
    const int d = kOpened * kHeader;
    const TRect band{0, kHeader, kBarSize.Width, area.Bottom};
    const int span = band.Height() - d;
    for (int step = 1; step < span + 1; step += span / kSlideFrames + 1) {
        copy(TRect{band.Left, band.Bottom - step - d, band.Right, band.Bottom},
             TRect{band.Left, band.Top, band.Right, band.Top + step + d});
    }
}

void DrawItems(HDC dc, const TRect& area, int scroll) {
    FillRect(dc, &static_cast<const RECT&>(area), GetSysColorBrush(COLOR_APPWORKSPACE));
    SetBkMode(dc, TRANSPARENT);
    for (int item = 0; item < kItemCount; ++item) {
        const int top = area.Top - scroll + item * kItemHeight;
        if (top >= area.Bottom || top + kItemHeight <= area.Top) continue;
        RECT text{area.Left, top + kItemHeight - 17, area.Right, top + kItemHeight};
        DrawTextA(dc, ItemCaption(kOpened, item).c_str(), -1, &text, DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
}

/// The whole bar with `kOpened` open, drawn by hand into `dc`.
void DrawBar(HDC dc) {
    RECT whole{0, 0, kBarSize.Width, kBarSize.Height};
    FillRect(dc, &whole, GetSysColorBrush(COLOR_APPWORKSPACE));
    for (int section = 0; section < kSectionCount; ++section) {
        const int top = section <= kOpened ? section * kHeader : kBarSize.Height - (kSectionCount - section) * kHeader;
        RECT header{0, top, kBarSize.Width, top + kHeader};
        FillRect(dc, &header, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, &header, BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
        SetBkMode(dc, TRANSPARENT);
        const std::string caption = "Section " + std::to_string(section);
        DrawTextA(dc, caption.c_str(), -1, &header, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    const TRect area = ItemArea(kOpened);
    const TClipScope clip(dc, area);
    DrawItems(dc, area, 0);
}

/// What the bar's header press and its held down button do, without the waits of the timer.
void OpenAndScroll(TRYXButtonBar& bar) {
    bar.SetActiveSection(kOpened);
    bar.Repaint();
    TRYXButtonBarSection& open = bar.Sections()[kOpened];
    for (int position = 0; position < ScrollEnd(); position = std::min(position + kItemHeight, ScrollEnd())) {
        open.ScrollPos = std::min(position + kItemHeight, ScrollEnd());
        bar.PaintSectionItems(true, bar.Canvas(), true);
    }
    open.ScrollPos = 0;
    GdiFlush();
}

}  // namespace

TFigures OpenAndScrollButtonBar() {
    const auto form = Create<TForm>();
    form->SetClientSize(kBarSize);
    auto& bar = form->Make<TRYXButtonBar>();
    bar.Bevel().SetStyleOuter(TRYXBevelStyle::bvNone);
    bar.Bevel().SetStyleInner(TRYXBevelStyle::bvNone);
    bar.SetBoundsRect(TRect(kBarSize));
    for (int section = 0; section < kSectionCount; ++section) {
        bar.AddNamedSection("Section " + std::to_string(section));
        for (int item = 0; item < kItemCount; ++item) bar.AddNamedItemToSection(section, ItemCaption(section, item));
    }
    bar.SetParent(form.get());
    form->Show();
    form->Update();

    TBitmap offScreen(kBarSize);
    const TPlainWindow window(kBarSize, [](HDC) {});

    const TRun ours = [&] {
        bar.SetActiveSection(0);
        bar.Repaint();
        return TimeOnTop(form->Handle(), [&] { OpenAndScroll(bar); })();
    };
    const TRun baseline = TimeOnTop(window.Handle(), [&] {
        const TWindowDC screen(window.Handle());
        HDC picture = offScreen.Canvas().Handle();
        DrawBar(picture);
        Slide([&](const TRect& from, const TRect& to) {
            BitBlt(screen, to.Left, to.Top, to.Width(), to.Height(), picture, from.Left, from.Top, SRCCOPY);
        });
        BitBlt(screen, 0, 0, kBarSize.Width, kBarSize.Height, picture, 0, 0, SRCCOPY);
        const TRect area = ItemArea(kOpened);
        TBitmap items(area.Size());
        HDC band = items.Canvas().Handle();
        for (int position = 0; position < ScrollEnd(); position = std::min(position + kItemHeight, ScrollEnd())) {
            const int scroll = std::min(position + kItemHeight, ScrollEnd());
            SetViewportOrgEx(band, -area.Left, -area.Top, nullptr);
            DrawItems(band, area, scroll);
            SetViewportOrgEx(band, 0, 0, nullptr);
            BitBlt(screen, area.Left, area.Top, area.Width(), area.Height(), band, 0, 0, SRCCOPY);
        }
        GdiFlush();
    });
    return Compare(ours, baseline);
}

}  // namespace ryx::bench
