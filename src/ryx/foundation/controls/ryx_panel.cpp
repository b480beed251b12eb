/*
 * Makes the custom control a container that lends its children the background behind it, and adds
 * a variant with a bevel. The panel keeps no bitmap here: the background methods ask
 * `PassedSource`, and each nested panel adds its own offset to the point on the way up. In the
 * bevel class `HasWindowBorder` splits the work: a window border is part of the window's creation
 * parameters and needs a new window to change, while other bevels are painted on the canvas.
 */
#include <ryx/foundation/controls/ryx_panel.h>

#include <ryx/platform/ui/screen.h>

namespace ryx {

using enum TControlStyleFlag;

void TRYXCustomPanel::Describe(TClassBuilder<TRYXCustomPanel>& panel) {
    // Matches the colour that the constructor sets; the two must change together.
    panel.Amend("Color").Default(clBtnFace);
    panel.Amend("ParentColor").Default(false);
    panel.Declare("Locked", &TRYXCustomPanel::Locked, &TRYXCustomPanel::SetLocked).Default(false);
    panel.DeclareEvent("OnResize", &TRYXCustomPanel::OnResize);
}

TRYXCustomPanel::TRYXCustomPanel(const TInit& init) : TRYXCustomControl(init) {
    // `csOpaque` fits a panel that starts out not transparent; `SetTransparent` switches it later.
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks, csReplicatable});
    SetColor(clBtnFace);
}

void TRYXCustomPanel::Dispatch(TMessage& message) {
    Inherited::Dispatch(message);
    // The base class goes first, so `OnResize` handlers run after it has processed the new size.
    if (message.Msg == WM_SIZE && !IsLoading()) Resize();
}

void TRYXCustomPanel::Resize() {
    OnResize(this);
}

TRYXBackgroundSource* TRYXCustomPanel::PassedSource() const {
    return PassesBackground() ? RYXBackgroundBehind(*this) : nullptr;
}

const TBitmap* TRYXCustomPanel::BackBitmap() {
    TRYXBackgroundSource* source = PassedSource();
    return source ? source->BackBitmap() : nullptr;
}

TPoint TRYXCustomPanel::BackMapPoint(TPoint point) {
    TRYXBackgroundSource* source = PassedSource();
    if (!source) return point;
    // Half the difference between outer and client size is the border on one side. With a width of
    // 104, a client width of 100 and a left of 30, x = 10 becomes 30 + 2 + 10 = 42 before the
    // source maps it further.
    const TPoint border((Width() - ClientWidth()) / 2, (Height() - ClientHeight()) / 2);
    return source->BackMapPoint(BoundsRect().TopLeft() + border + point);
}

bool TRYXCustomPanel::BackDrawArea(TCanvas& canvas, const TRect& rect, TPoint point) {
    const TBitmap* bitmap = IsLoading() ? nullptr : BackBitmap();
    if (!bitmap || bitmap->Empty()) return false;
    // `point` arrives in the parent's coordinates, as `RepBack` passes it. The panel's origin is
    // taken off because `BackMapPoint` adds it again, together with the border.
    canvas.CopyRect(rect, bitmap->Canvas(), TRect(BackMapPoint(point - BoundsRect().TopLeft()), rect.Size()));
    return true;
}

void TRYXCustomBevelPanel::Describe(TClassBuilder<TRYXCustomBevelPanel>& panel) {
    panel.Declare("Bevel", &TRYXCustomBevelPanel::Bevel, &TRYXCustomBevelPanel::SetBevel);
}

TRYXCustomBevelPanel::TRYXCustomBevelPanel(const TInit& init) : TRYXCustomPanel(init) {
    Bevel().SetWindowedOwner(true);
    Watch(Bevel());
}

void TRYXCustomBevelPanel::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    if (HasWindowBorder()) AddBorder(params);
}

void TRYXCustomBevelPanel::Dispatch(TMessage& message) {
    Inherited::Dispatch(message);
    // The border was chosen when the window was created, so a new 3D setting needs a new window. A
    // painted bevel does not.
    if (message.Msg == CM_CTL3DCHANGED && NewStyleControls() && HasWindowBorder()) RecreateWnd();
}

void TRYXCustomBevelPanel::AlignControls(TControl* control, TRect& rect) {
    // Shrinks the area before the base class aligns, which keeps aligned children off the bevel.
    rect = Bevel().ClientRect(rect);
    Inherited::AlignControls(control, rect);
}

void TRYXCustomBevelPanel::GetChange(TObject* sender) {
    if (IsLoading()) return;
    if (sender == &Bevel()) {
        Bevel().SetWindowedOwner(true);
        // The window is recreated before `Realign`, so the children are laid out in the client
        // area that the new border leaves.
        if (Bevel().GetRecreateWnd()) RecreateWnd();
        Realign();
    }
    Inherited::GetChange(nullptr);
}

bool TRYXCustomBevelPanel::GetEmpty() const {
    // A window border counts as content even when the bevel takes no room on the canvas.
    return BevelExt() == 0 && !HasWindowBorder();
}

void TRYXCustomBevelPanel::Paint() {
    FillControl();
    if (IsDesigning() && GetEmpty()) return DrawDashedFrame();
    // The fill above has to come first, or it would cover the bevel. A flat, idle panel stops here
    // without one, but the designer goes on and shows it.
    if (IsFlattened() && !IsDesigning()) return RestoreBorderBack();
    Bevel().PaintBevel(Canvas(), ClientRect(), Transparent());
}

void TRYXCustomBevelPanel::MouseEnter() {
    // A panel that is focused or entered already has its border, so the pointer adds nothing.
    if (Flat() && !Focused() && !Entered()) RestoreBorderFront();
    Inherited::MouseEnter();
}

void TRYXCustomBevelPanel::DoEnter() {
    if (Flat() && !Focused()) RestoreBorderFront();
    Inherited::DoEnter();
}

void TRYXCustomBevelPanel::RestoreBorderFront() {
    if (HasWindowBorder()) return Inherited::RestoreBorderFront();
    Bevel().PaintBevel(Canvas(), ClientRect(), true);
}

void TRYXCustomBevelPanel::RestoreBorderBack() {
    if (HasWindowBorder()) return Inherited::RestoreBorderBack();
    if (!IsFlattened()) return;
    const int leading = BevelExt();
    const int trailing = Bevel().GetBevelExtendRightBottom();
    // Only the four edge strips are refilled, with the background or the colour, so the interior
    // stays untouched. With `leading` 2 on a 100 by 40 panel, the top strip is 100 by 2 and the
    // left one 2 by 38, starting below it.
    RepBack({0, 0, Width(), leading});
    RepBack({0, leading, leading, Height()});
    RepBack({leading, Height() - trailing - 1, Width(), Height()});
    RepBack({Width() - trailing, leading, Width(), Height() - trailing});
}

void TRYXCustomStatusBar::Describe(TClassBuilder<TRYXCustomStatusBar>&) {}

void TRYXSimplePanel::Describe(TClassBuilder<TRYXSimplePanel>& panel) {
    panel.Publish("About", "Align", "Bevel", "Color", "Ctl3D", "DragCursor", "DragMode", "Enabled", "Font", "Locked",
                  "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder",
                  "TabStop", "Transparent", "Visible");
    PublishPanelEvents(panel);
}

}  // namespace ryx
