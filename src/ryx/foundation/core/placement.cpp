#include <ryx/foundation/core/placement.h>

#include <ryx/platform/system/window_rect.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/screen.h>

#include <algorithm>

namespace ryx {
namespace {

TRect ScreenRect() {
    return {0, 0, Screen().Width(), Screen().Height()};
}

TRect WorkArea() {
    RECT area = ScreenRect();
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

TRect BoundsOrScreen(const TForm* form) {
    return form ? form->BoundsRect() : ScreenRect();
}

TPoint CenteredIn(const TRect& target, TSize size) {
    return {target.Left + (target.Width() - size.Width) / 2, target.Top + (target.Height() - size.Height) / 2};
}

TPoint CornerAt(TRYXDlgPosition position, const TRect& target, TSize size) {
    using enum TRYXDlgPosition;
    TPoint corner = CenteredIn(target, size);
    if (IsOneOf(position, bpCustom, bpTopLeft, bpCenterLeft, bpBottomLeft)) corner.X = target.Left;
    if (IsOneOf(position, bpTopRight, bpCenterRight, bpBottomRight)) corner.X = target.Right - size.Width;
    if (IsOneOf(position, bpCustom, bpTopLeft, bpTopCenter, bpTopRight)) corner.Y = target.Top;
    if (IsOneOf(position, bpBottomLeft, bpBottomCenter, bpBottomRight)) corner.Y = target.Bottom - size.Height;
    return corner;
}

/// What would cross the right or bottom edge of the screen ends at that edge of `limit`.
TPoint KeptOnScreen(TPoint corner, TSize size, const TRect& limit = ScreenRect()) {
    if (corner.X + size.Width > Screen().Width()) corner.X = limit.Right - size.Width;
    if (corner.Y + size.Height > Screen().Height()) corner.Y = limit.Bottom - size.Height;
    return {std::max(corner.X, 0), std::max(corner.Y, 0)};
}

void MoveTo(HWND window, TPoint corner) {
    if (window) SetWindowPos(window, nullptr, corner.X, corner.Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

TRect RYXDlgGetTargetRect(TRYXDlgPosRel relative) {
    switch (relative) {
        case TRYXDlgPosRel::brScreen: break;
        case TRYXDlgPosRel::brScreenWorkArea: return WorkArea();
        case TRYXDlgPosRel::brMainForm: return BoundsOrScreen(Application().MainForm());
        case TRYXDlgPosRel::brActiveWindow: return BoundsOrScreen(Screen().ActiveForm());
    }
    return ScreenRect();
}

void RYXPositionWindow(HWND window, const TRect& target, TRYXDlgPosition position, bool keepOnScreen) {
    const TSize size = WindowRect(window).Size();
    const TPoint corner = CornerAt(position, target, size);
    MoveTo(window, keepOnScreen ? KeptOnScreen(corner, size, target) : corner);
}

void RYXCenterForm(TForm* form) {
    if (!form) return;
    const TSize size = form->BoundsRect().Size();
    form->SetBoundsRect({CenteredIn(ScreenRect(), size), size});
}

void RYXCenterWindow(HWND window, bool upperThird) {
    const TSize size = WindowRect(window).Size();
    TPoint corner = CenteredIn(ScreenRect(), size);
    if (upperThird) corner.Y = (Screen().Height() - size.Height) / 3;
    MoveTo(window, KeptOnScreen(corner, size));
}

TModalResult RYXCenterChild(const TForm* parent, TForm* child, bool showModal) {
    if (!parent || !child) return mrNone;
    const TSize size = child->BoundsRect().Size();
    child->SetPosition(TPosition::poDefault);
    child->SetBoundsRect({KeptOnScreen(CenteredIn(parent->BoundsRect(), size), size), size});
    return showModal ? child->ShowModal() : mrNone;
}

void RYXCenterChildWindow(HWND parent, HWND child) {
    const TSize size = WindowRect(child).Size();
    MoveTo(child, KeptOnScreen(CenteredIn(WindowRect(parent), size), size));
}

}  // namespace ryx
