/*
 * Gives windowed controls a borrowed background, a border that comes and goes, and events that
 * follow a change of focus. `Dispatch` lets the base class handle a message first, except for an
 * erase it answers itself, and then reacts. News of a changed background travels down as
 * CM_RYXBACKCHANGED, since a child of this class answers it in its own `BackgroundChanged`.
 * Painting goes through `RepBack`, which tries the borrowed background and falls back to `Color`.
 * `mouseAbove_`, `flat_` and the focus decide through `IsFlattened` whether the border may be
 * wiped, so the flag must be current before `RestoreBorderBack` runs.
 */
#include <ryx/foundation/controls/ryx_custom_control.h>

#include <ryx/foundation/controls/design_outline.h>

namespace ryx {
namespace {

// The brush belongs to the system, so it is not deleted here.
void Frame(HDC dc, const TRect& rect, int systemColor) {
    const RECT frame = rect;
    FrameRect(dc, &frame, GetSysColorBrush(systemColor));
}

}  // namespace

void TRYXCustomControl::Describe(TClassBuilder<TRYXCustomControl>& control) {
    DeclareAbout(control);
    DeclareImage(control);
    control.Declare("Flat", &TRYXCustomControl::Flat, &TRYXCustomControl::SetFlat).Default(false);
    control.Declare("Transparent", &TRYXCustomControl::Transparent, &TRYXCustomControl::SetTransparent).Default(false);
    control.DeclareEvent("OnAfterEnter", &TRYXCustomControl::OnAfterEnter);
    control.DeclareEvent("OnAfterExit", &TRYXCustomControl::OnAfterExit);
    control.DeclareEvent("OnMouseWheel", &TRYXCustomControl::OnMouseWheel);
}

// `TCustomControl` is the first base, so it is already built when `TRYXControlCommon` receives the
// reference.
TRYXCustomControl::TRYXCustomControl(const TInit& init)
    : TCustomControl(init), TRYXControlCommon(static_cast<TControl&>(*this)) {
    SetSize(100, 40);
}

void TRYXCustomControl::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    // Without these styles Windows does not invalidate the whole client area on a change of size;
    // the WM_SIZE case in `Dispatch` does.
    params.ClassStyle &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TRYXCustomControl::SetTransparent(bool transparent) {
    if (!SetField(transparent_, transparent)) return;
    SetControlStyle(TControlStyleFlag::csOpaque, !transparent);
    RecreateWnd();
}

void TRYXCustomControl::SetFlat(bool flat) {
    // Turning flat on wipes the border only if `IsFlattened` agrees, so a focused control keeps
    // it.
    if (SetField(flat_, flat)) flat ? RestoreBorderBack() : RestoreBorderFront();
}

bool TRYXCustomControl::CheckOptimized() {
    return transparent_ && BackBitmapCheck();
}

void TRYXCustomControl::GetChange(TObject*) {
    if (repaintOnChange_) Invalidate();
}

void TRYXCustomControl::InvalidateFrame() {
    if (Parent()) Parent()->InvalidateRect(BoundsRect());
}

void TRYXCustomControl::Dispatch(TMessage& message) {
    if (message.Msg == WM_ERASEBKGND && CheckOptimized()) {
        // A result of 1 tells Windows that the background is erased. Filling it with a colour
        // first would flicker, as `Paint` covers the area anyway.
        message.Result = 1;
        return;
    }
    Inherited::Dispatch(message);
    switch (message.Msg) {
        case CM_RYXAFTERENTER: return OnAfterEnter(this);
        case CM_RYXAFTEREXIT: return OnAfterExit(this);
        case CM_RYXBACKCHANGED: return BackgroundChanged();
        case CM_SYSCOLORCHANGE:
            if (!transparent_) Invalidate();
            return;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // Posted rather than sent, so the events fire after the current focus message has been
            // handled. The base class has already run and may have left no handle.
            if (HandleAllocated())
                PostMessageA(Handle(), message.Msg == WM_SETFOCUS ? CM_RYXAFTERENTER : CM_RYXAFTEREXIT, 0, 0);
            return;
        // A resize needs both steps, a move only the second: an opaque control looks the same
        // elsewhere.
        case WM_SIZE: Invalidate(); [[fallthrough]];
        case WM_MOVE: return BackgroundShifted();
        default: return;
    }
}

void TRYXCustomControl::BackgroundChanged() {
    if (IsLoading()) return;
    const bool optimized = CheckOptimized();
    optimized ? Repaint() : Invalidate();
    // When the background has just gone, the children of a transparent control still show it.
    if (optimized || transparent_) NotifyControls(CM_RYXBACKCHANGED);
}

/// After a move or a resize, another piece of the background lies behind the control and its transparent children.
void TRYXCustomControl::BackgroundShifted() {
    if (!CheckOptimized()) return;
    Repaint();
    for (TControl* child : TPinnedList(Controls())) {
        const auto* window = dynamic_cast<const TRYXCustomControl*>(child);
        if (window && window->transparent_) child->Perform(CM_RYXBACKCHANGED);
    }
}

bool TRYXCustomControl::MouseWheel(TShiftState, int notches, TPoint point) {
    DoMouseWheel(point.X, point.Y, notches);
    return true;
}

void TRYXCustomControl::DoMouseWheel(int x, int y, int delta) {
    OnMouseWheel(this, x, y, delta);
}

void TRYXCustomControl::MouseEnter() {
    Inherited::MouseEnter();
    mouseAbove_ = true;
}

void TRYXCustomControl::MouseExit() {
    // Cleared before the wipe, because `IsFlattened` is false while the pointer counts as above.
    mouseAbove_ = false;
    if (!entered_) RestoreBorderBack();
    Inherited::MouseExit();
}

void TRYXCustomControl::DoEnter() {
    Inherited::DoEnter();
    entered_ = true;
    if (flat_) RestoreBorderFront();
}

void TRYXCustomControl::DoExit() {
    entered_ = false;
    RestoreBorderBack();
    Inherited::DoExit();
}

void TRYXCustomControl::Paint() {
    if (IsLoading()) return;
    FillControl();
    // At run time only a flat, idle control has its border wiped here; the designer leaves it
    // visible.
    if (!IsDesigning()) return RestoreBorderBack();
    if (GetEmpty()) DrawDashedFrame();
}

void TRYXCustomControl::FillControl() {
    RepBack(ClientRect());
}

void TRYXCustomControl::RepBack(const TRect& rect) {
    // The last argument is the corner of `rect` in the parent's coordinates: for a control at (30,
    // 50) and a `rect` starting at (5, 5) it is (35, 55). If the background cannot be drawn, the
    // colour fills the area.
    if (CheckOptimized() && BackDrawArea(Canvas(), rect, BoundsRect().TopLeft() + rect.TopLeft())) return;
    Canvas().Brush().Set(Color());
    Canvas().FillRect(rect);
}

void TRYXCustomControl::DrawDashedFrame() {
    RYXDrawDesignOutline(Canvas(), TRect(BoundsRect().Size()));
}

void TRYXCustomControl::RestoreBorderFront() {
    if (!HandleAllocated()) return;
    const TWindowDC dc(Handle());
    RECT window = TRect(BoundsRect().Size());
    if (!Ctl3D()) return Frame(dc, window, COLOR_WINDOWFRAME);
    // The order matters, as later lines cover earlier ones. In a 100 by 40 window the dark frame
    // survives at x = 1 and y = 1, the face colour at x = 98 and y = 38, and the sunken edge takes
    // the outermost pixels.
    Frame(dc, {1, 1, window.right, window.bottom}, COLOR_WINDOWFRAME);
    Frame(dc, {0, 0, window.right - 1, window.bottom - 1}, COLOR_BTNFACE);
    DrawEdge(dc, &window, BDR_SUNKENOUTER, BF_RECT);
}

void TRYXCustomControl::RestoreBorderBack() {
    if (!IsFlattened() || !HandleAllocated()) return;
    const TWindowDC dc(Handle());
    const TRect window(BoundsRect().Size());
    Frame(dc, window, COLOR_BTNFACE);
    // The 3D border is two pixels thick, so a second ring is wiped inside the first.
    if (Ctl3D()) Frame(dc, window.Inflated(-1, -1), COLOR_BTNFACE);
}

}  // namespace ryx
