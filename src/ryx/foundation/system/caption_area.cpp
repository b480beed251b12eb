#include <ryx/foundation/system/caption_area.h>

#include <ryx/foundation/base/rectangles.h>
#include <ryx/foundation/system/non_client_metrics.h>
#include <ryx/platform/system/window_rect.h>
#include <ryx/platform/ui/screen.h>

namespace ryx {
namespace {

using enum TRYXCaptionFlag;

/// Knows what frame, icon and buttons take from one window's caption bar.
class TCaptionLayout {
public:
    TCaptionLayout(HWND window, TRYXCaptionFlags flags)
        : window_(window),
          style_(static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE))),
          exStyle_(static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE))),
          flags_(flags) {}

    TRYXCaptionArea Area() const {
        TRYXCaptionArea area{InsideFrame(Bar()), Bar(), flags_};
        if (IsSmall()) area.Flags.Include(SmallCaption);
        if (!IsWindowVisible(window_)) return area;

        if (!IsSmall()) area.Text = area.Caption;
        area.Text = Has(WS_SYSMENU) ? BesideSystemMenu(area.Text) : WithoutSystemMenu(area.Text);
        if (area.Text.Left == area.Caption.Left) area.Text.Left += 2 * border_;

        if (ShowsIcon()) area.Flags.Include(HasIcon);
        if (ShowsIcon() && newLook_ && IsIconic(window_)) area.Flags.Include(Minimized);
        return area;
    }

private:
    bool Has(DWORD styles) const { return (style_ & styles) == styles; }
    bool HasExtended(DWORD styles) const { return (exStyle_ & styles) == styles; }
    bool IsSmall() const { return newLook_ && HasExtended(WS_EX_TOOLWINDOW); }
    int ButtonWidth() const { return IsSmall() ? RYXNCSMALLBITMAPWIDTH() : RYXNCBITMAPWIDTH(); }
    int SizeButtonCount() const { return (Has(WS_MINIMIZEBOX) ? 1 : 0) + (Has(WS_MAXIMIZEBOX) ? 1 : 0); }

    bool ShowsIcon() const {
        if (!Has(WS_SYSMENU)) return false;
        if ((Has(WS_THICKFRAME) && !IsSmall()) || flags_.Contains(ThinFrame)) return true;
        return !newLook_ && (Has(WS_POPUPWINDOW) || HasExtended(WS_EX_TOOLWINDOW));
    }

    TRect Bar() const {
        return {0, 0, WindowRect(window_).Width(), IsSmall() ? RYXNCSMALLCAPTIONHEIGHT() : RYXNCCAPTIONHEIGHT()};
    }

    TRect InsideFrame(TRect bar) const {
        const int borderHeight = RYXNCFIXBORDERHEIGHT();
        const auto inset = [&bar](int width, int height, int down) {
            RYXAdjustRectExt(bar, width, height, -width, down);
            return bar;
        };

        if (!newLook_ && flags_.Contains(ThinFrame)) return inset(border_, borderHeight, -border_);
        if (Has(WS_THICKFRAME)) {
            const int down = RYXNCSIZEBORDERHEIGHT() - borderHeight - (newLook_ ? 0 : border_);
            return inset(RYXNCSIZEBORDERWIDTH(), RYXNCSIZEBORDERHEIGHT(), down);
        }
        if (HasExtended(WS_EX_DLGMODALFRAME)) {
            return inset(RYXNCDLGBORDERWIDTH(), RYXNCDLGBORDERHEIGHT(), RYXNCDLGBORDERHEIGHT() - borderHeight);
        }
        if (!newLook_ && HasExtended(WS_EX_TOOLWINDOW)) return inset(border_, borderHeight, -border_);
        return inset(3 * border_, 3 * borderHeight, 2 * borderHeight);
    }

    int IconRoom() const {
        if (!ShowsIcon()) return 0;
        if (!newLook_) return RYXNCCAPTIONICONWIDTH() + 2 * border_;
        return RYXNCCAPTIONICONWIDTH() + RYXNCSIZEBORDERWIDTH() + (IsIconic(window_) ? 0 : border_);
    }

    int CloseButtonRoom() const {
        if (!newLook_) return 2 * border_;
        return IsIconic(window_) ? 0 : 3 * border_ + ButtonWidth();
    }

    int OtherButtonsRoom() const {
        if (SizeButtonCount() > 0) return (newLook_ ? 2 : SizeButtonCount()) * ButtonWidth();
        if (HasExtended(WS_EX_CONTEXTHELP)) return ButtonWidth() + (newLook_ ? border_ : 0);
        return 0;
    }

    TRect BesideSystemMenu(TRect text) const {
        RYXAdjustRectExt(text, IconRoom(), 0, -CloseButtonRoom() - OtherButtonsRoom(), 0);
        if (IsSmall()) RYXAdjustRectExt(text, 4 * border_, 3 * border_, -2 * border_, 0);
        return text;
    }

    TRect WithoutSystemMenu(TRect text) const {
        text.Left += 2 * border_;
        if (!newLook_) text.Right -= border_ + SizeButtonCount() * ButtonWidth();
        return text;
    }

    HWND window_;
    DWORD style_;
    DWORD exStyle_;
    TRYXCaptionFlags flags_;
    bool newLook_ = NewStyleControls();
    int border_ = RYXNCFIXBORDERWIDTH();
};

}  // namespace

TRYXCaptionArea RYXNCCalcDrawingArea(HWND window, TRYXCaptionFlags flags) {
    TRYXCaptionArea area = TCaptionLayout(window, flags).Area();
    if (area.Flags.Contains(Minimized)) area.Caption.Bottom -= RYXNCFIXBORDERHEIGHT();
    area.Text.Bottom = area.Caption.Bottom;

    if (area.Flags.Contains(ExcludeButtons)) area.Caption.Right = area.Text.Right;
    if (area.Flags.Contains(HasIcon) && (area.Flags.Contains(ExcludeIcon) || !NewStyleControls())) {
        area.Caption.Left = area.Text.Left;
        area.Text.Left += 2 * RYXNCFIXBORDERWIDTH();
    }
    return area;
}

}  // namespace ryx
