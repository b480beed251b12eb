/*
 * Draws a bevel in the non-client area and, when transparent, copies the matching piece of the
 * background behind the box into the client area and the corner between the scroll bars. Source()
 * is the gate for all of this: it gives null for an opaque box, and the drawing code then falls
 * back or draws nothing. Dispatch turns size, move, scroll, colour and background messages into
 * repaints, and passes a changed background on to the child controls. Changes that affect the
 * window itself, such as the bevel or transparency, go through RecreateWnd.
 */
#include <ryx/controls/windowed/scrolling/scroll_box.h>

#include <ryx/foundation/controls/background_source.h>
#include <ryx/platform/ui/screen.h>

namespace ryx {

using enum TControlStyleFlag;

void TRYXCustomScrollBox::Describe(TClassBuilder<TRYXCustomScrollBox>& box) {
    DeclareAbout(box);
    box.Publish("About");
    box.Property("BorderStyle", &TRYXCustomScrollBox::BorderStyle).Default(TBorderStyle::bsNone);
    box.Declare("Bevel", &TRYXCustomScrollBox::Bevel, &TRYXCustomScrollBox::SetBevel);
    box.Declare("InstantUpdate", &TRYXCustomScrollBox::InstantUpdate, &TRYXCustomScrollBox::SetInstantUpdate)
        .Default(true);
    box.Declare("MouseWheelSupport", &TRYXCustomScrollBox::MouseWheelSupport,
                &TRYXCustomScrollBox::SetMouseWheelSupport)
        .Default(false);
    box.Declare("Transparent", &TRYXCustomScrollBox::Transparent, &TRYXCustomScrollBox::SetTransparent).Default(false);
    box.DeclareEvent("OnPaint", &TRYXCustomScrollBox::OnPaint);
}

TRYXCustomScrollBox::TRYXCustomScrollBox(const TInit& init) : TScrollBox(init) {
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks, csReplicatable});
    TScrollBox::SetBorderStyle(TBorderStyle::bsNone);
    Bevel().SetWindowedOwner(true);
    Bevel().SetMode(TRYXBevelMode::bmWindows);
    // Hooked up after the mode and owner are set, so that this setup does not reach GetChange
    // through the handler and recreate the window.
    Bevel().OnChange = {this, &TRYXCustomScrollBox::GetChange};
    SetCtl3D(true);
    SetSize(185, 41);
}

void TRYXCustomScrollBox::BeforeDestruction() {
    // Unhooked first, so that a change of the bevel during teardown cannot ask for a new window.
    Bevel().OnChange = nullptr;
    Inherited::BeforeDestruction();
}

void TRYXCustomScrollBox::SetTransparent(bool transparent) {
    if (!SetField(transparent_, transparent)) return;
    SetControlStyle(csOpaque, !transparent);
    RecreateWnd();
    Invalidate();
}

void TRYXCustomScrollBox::SetDelta(std::uint8_t delta) {
    // Zero and an unchanged value leave the running count alone. A new value starts the count
    // again, so the next repaint comes after a full run of the new length.
    if (delta == 0 || !SetField(delta_, delta)) return;
    scrolls_ = 0;
}

void TRYXCustomScrollBox::GetChange(TObject* sender) {
    // Only the bevel itself leads to a new window, because its mode decides the window style in
    // CreateParams. WM_SIZE passes null and takes the cheaper path below.
    if (sender == &Bevel()) {
        RecreateWnd();
        Bevel().SetWindowedOwner(true);
        return;
    }
    RedrawFrame();
    Invalidate();
}

bool TRYXCustomScrollBox::ScrollBarsVisible() const {
    const HWND window = ExistingHandle();
    if (!window) return false;
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
    // The corner exists only between two bars, so both must be wanted by their properties and also
    // present in the live window style.
    return HorzScrollBar().Visible() && (style & WS_HSCROLL) && VertScrollBar().Visible() && (style & WS_VSCROLL);
}

void TRYXCustomScrollBox::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    // Without these class styles Windows does not invalidate the whole client area on a resize;
    // the WM_SIZE case in Dispatch does that through GetChange.
    params.ClassStyle &= ~(CS_HREDRAW | CS_VREDRAW);
    params.Style |= WS_CLIPCHILDREN;
    if (Bevel().Mode() == TRYXBevelMode::bmWindows) AddBorder(params);
}

TRect TRYXCustomScrollBox::NonClientMargins() const {
    // The left and top share one width, the right and bottom another, since the bevel may extend
    // differently on the two sides.
    const int leading = Bevel().GetBevelExtend();
    const int trailing = Bevel().GetBevelExtendRightBottom();
    return {leading, leading, trailing, trailing};
}

void TRYXCustomScrollBox::PaintNonClient(HDC dc, const TRect&) {
    if (IsLoading() && !Visible()) return;
    TCanvas canvas(dc);
    PaintBevel(canvas);
}

void TRYXCustomScrollBox::PaintBevel(TCanvas& canvas) {
    if (IsLoading()) return;
    // The canvas covers the whole window, so the rectangle starts at (0, 0) with the size of the
    // bounds. What comes back is the area inside the bevel.
    TRect inner = Bevel().PaintBevel(canvas, TRect(BoundsRect().Size()), false);
    if (!ScrollBarsVisible()) return;
    if (Bevel().Mode() == TRYXBevelMode::bmWindows) {
        // The corner moves in by the window border too. With an inner area of 185 by 41, Ctl3D on
        // and bars 17 pixels thick, the corner runs from (166, 22) to (183, 39).
        const int edge = Ctl3D() ? 2 : 1;
        inner.Right -= edge;
        inner.Bottom -= edge;
    }
    const TRect corner(inner.Right - GetSystemMetrics(SM_CXVSCROLL), inner.Bottom - GetSystemMetrics(SM_CYHSCROLL),
                       inner.Right, inner.Bottom);
    // The piece of the background that lies behind the corner itself.
    if (CheckOptimized() && BackDrawArea(canvas, corner, BoundsRect().TopLeft() + corner.TopLeft())) return;
    // Reached when there is no background to copy; the corner belongs to neither scroll bar, so it
    // has to be filled here.
    canvas.Brush().Set(Color());
    canvas.FillRect(corner);
}

void TRYXCustomScrollBox::PaintWindow(HDC dc) {
    if (IsLoading() || !dc) return;
    // The two guards end in reverse order: the canvas lets go of the device context before the
    // saved state ends.
    const TSavedDC saved(dc);
    const TControlCanvas::TPaintScope scope(canvas_, dc);
    Paint();
}

void TRYXCustomScrollBox::Paint() {
    // The piece of the background that lies behind the client area, inside the frame.
    const TPoint client = Parent() ? ClientOrigin() - Parent()->ClientOrigin() : BoundsRect().TopLeft();
    // The result is ignored on purpose of order: OnPaint fires whether or not a background was
    // drawn, and what it draws lies on top.
    BackDrawArea(canvas_, ClientRect(), client);
    Fire(OnPaint, this);
}

TRYXBackgroundSource* TRYXCustomScrollBox::Source() const {
    return transparent_ ? RYXBackgroundBehind(*this) : nullptr;
}

bool TRYXCustomScrollBox::BackBitmapCheck() const {
    return Source() != nullptr;
}

const TBitmap* TRYXCustomScrollBox::BackBitmap() const {
    TRYXBackgroundSource* source = Source();
    return source ? source->BackBitmap() : nullptr;
}

TPoint TRYXCustomScrollBox::BackMapPoint(TPoint point) const {
    TRYXBackgroundSource* source = Source();
    // Here the point is an offset from the box's top left corner, which is mapped first;
    // BackDrawArea instead takes a point in the parent's client area.
    return source ? source->BackMapPoint(BoundsRect().TopLeft()) + point : point;
}

/// `point` is in the parent's client area.
bool TRYXCustomScrollBox::BackDrawArea(TCanvas& canvas, const TRect& rect, TPoint point) const {
    TRYXBackgroundSource* source = IsLoading() ? nullptr : Source();
    const TBitmap* bitmap = source ? source->BackBitmap() : nullptr;
    if (!bitmap || bitmap->Empty()) return false;
    // Source and target have the same size, so the copy is never stretched.
    canvas.CopyRect(rect, bitmap->Canvas(), TRect(source->BackMapPoint(point), rect.Size()));
    return true;
}

void TRYXCustomScrollBox::Dispatch(TMessage& message) {
    // Messages in this first switch need work before the inherited handling, or instead of it;
    // those in the second one need the inherited result or state first.
    switch (message.Msg) {
        case WM_ERASEBKGND: return EraseBackground(message);
        case CM_CTL3DCHANGED:
            if (NewStyleControls() && Bevel().Mode() == TRYXBevelMode::bmWindows) RecreateWnd();
            return Inherited::Dispatch(message);
        default: break;
    }
    Inherited::Dispatch(message);
    switch (message.Msg) {
        case WM_NCHITTEST:
            // At design time the areas that would swallow the mouse, such as the corner between
            // the bars, count as client area, so that clicks there reach the box.
            if (IsDesigning() && (message.Result == HTNOWHERE || message.Result == HTGROWBOX))
                message.Result = HTCLIENT;
            return;
        case WM_SIZE: return GetChange(nullptr);
        case WM_MOVE:
            // What lies behind the box depends on its position, so a move makes the copied
            // background stale, for the box and for children that show it.
            if (!CheckOptimized()) return;
            Repaint();
            return NotifyControls(CM_RYXBACKCHANGED);
        case WM_HSCROLL:
        case WM_VSCROLL: return Scrolled(message);
        case CM_COLORCHANGED:
        case CM_PARENTCOLORCHANGED: return ColorChanged();
        case CM_RYXBACKCHANGED:
            Invalidate();
            if (CheckOptimized()) NotifyControls(CM_RYXBACKCHANGED);
            return;
        default: return;
    }
}

void TRYXCustomScrollBox::EraseBackground(TMessage& message) {
    if (!CheckOptimized()) return Inherited::Dispatch(message);
    // A result of 1 tells Windows that the background is done. With fewer than two children the
    // box paints at once into the supplied context; otherwise the drawing is left to the later
    // paint.
    message.Result = 1;
    if (Controls().size() < 2) PaintWindow(FromParam<HDC>(message.WParam));
}

void TRYXCustomScrollBox::ColorChanged() {
    if (transparent_ || IsLoading()) return;
    Invalidate();
    // The corner is filled with Color and lies outside the client area, so Invalidate alone would
    // leave it in the old colour.
    if (ScrollBarsVisible()) RedrawFrame();
}

void TRYXCustomScrollBox::Scrolled(const TMessage& message) {
    if (!CheckOptimized()) return;
    const bool ended = LOWORD(message.WParam) == SB_ENDSCROLL;
    // With a Delta of 3 the first two messages return here and the third repaints. The end of a
    // scroll repaints whatever the count is, so the box never comes to rest with a shifted
    // background.
    if (instantUpdate_ && ++scrolls_ < delta_ && !ended) return;
    if (!instantUpdate_ && !ended) return;
    scrolls_ = 0;
    // Scrolling carries the old background along with the contents, so the whole client area is
    // invalidated. FALSE leaves out the erase step, which reduces flicker.
    if (HandleAllocated()) ::InvalidateRect(Handle(), nullptr, FALSE);
}

void TRYXScrollBox::Describe(TClassBuilder<TRYXScrollBox>& box) {
    box.Publish("Bevel", "InstantUpdate", "MouseWheelSupport", "Transparent", "OnPaint");
}

}  // namespace ryx
