/*
 * Decides when a graphic control repaints and where its background comes from. Changes of parts
 * and properties arrive at GetChange, as does word of a new background behind the control, and
 * from there the control is invalidated or repainted. For painting, DrawBackground copies from the
 * source that RYXBackgroundBehind finds, while PaintGround lays down the control's colour unless
 * it is transparent.
 */
#include <ryx/foundation/controls/base_control.h>

#include <ryx/foundation/controls/design_outline.h>
#include <ryx/foundation/styles/bevel.h>
#include <ryx/platform/ui/form.h>

namespace ryx {

using enum TControlStyleFlag;
using enum TRYXBoundsChangeState;

TRYXBoundsChangeStates RYXBoundsChange(const TRect& before, const TRect& after) {
    TRYXBoundsChangeStates state;
    state.Set(bcPos, after.TopLeft() != before.TopLeft());
    state.Set(bcSize, after.Size() != before.Size());
    return state;
}

void TRYXBaseControl::Describe(TClassBuilder<TRYXBaseControl>& control) {
    DeclareAbout(control);
    DeclareImage(control);
    control.DeclareEvent("OnBoundsChange", &TRYXBaseControl::OnBoundsChange);
}

TRYXBaseControl::TRYXBaseControl(const TInit& init)
    : TGraphicControl(init), TRYXControlCommon(static_cast<TControl&>(*this)) {}

void TRYXBaseControl::BoundsChanged(const TRect& before) {
    BoundsChange(RYXBoundsChange(before, BoundsRect()));
}

void TRYXBaseControl::BoundsChange(TRYXBoundsChangeStates state) {
    OnBoundsChange(this, state);
}

void TRYXBaseControl::GetChange(TObject*) {
    if (!IsLoading()) Invalidate();
}

void TRYXBaseControl::Dispatch(TMessage& message) {
    Inherited::Dispatch(message);
    if (message.Msg == CM_RYXBACKCHANGED && !IsLoading() && CheckOptimized()) GetChange(nullptr);
}

TPoint TRYXBaseControl::BackMapPoint(int x, int y) const {
    const bool inControl = Parent() && !dynamic_cast<const TForm*>(Parent());
    // The source expects its own position added in, except that a form counts from its client
    // area. A control at (10, 5) in a panel at (100, 50) gives (110, 55), on a form (10, 5).
    return TPoint(x, y) + (inControl ? Parent()->BoundsRect().TopLeft() : TPoint());
}

bool TRYXBaseControl::DrawBackground(TCanvas& canvas, const TRect& rect) {
    TRYXBackgroundSource* source = RYXBackgroundBehind(*this);
    return source && source->BackDrawArea(canvas, rect, BackMapPoint(Left() + rect.Left, Top() + rect.Top));
}

void TRYXBaseControl::FillControl() {
    Canvas().Brush().Set(Color());
    Canvas().FillRect(ClientRect());
}

void TRYXBaseControl::DrawDashedFrame() {
    RYXDrawDesignOutline(Canvas(), ClientRect());
}

void TRYXBaseGraphicControl::Describe(TClassBuilder<TRYXBaseGraphicControl>& control) {
    control.Declare("Transparent", &TRYXBaseGraphicControl::Transparent, &TRYXBaseGraphicControl::SetTransparent)
        .Default(true);
}

TRYXBaseGraphicControl::TRYXBaseGraphicControl(const TInit& init) : TRYXBaseControl(init) {
    SetControlStyle(csReplicatable, true);
    SetSize(30, 30);
}

void TRYXBaseGraphicControl::SetTransparent(bool transparent) {
    if (!SetField(transparent_, transparent)) return;
    SetControlStyle(csOpaque, !transparent);
    Perform(CM_TRANSPARENTCHANGED);
}

void TRYXBaseGraphicControl::DisableTransMode() {
    // The field is set directly, so no CM_TRANSPARENTCHANGED goes out and nothing repaints during
    // construction.
    transparent_ = false;
    SetControlStyle(csOpaque, true);
}

void TRYXBaseGraphicControl::InvalidateControl() {
    // A transparent control cannot just draw over its old picture; what is behind it has to come
    // first, which Invalidate arranges.
    if (transparent_ || IsDesigning() || IsLoading()) return Invalidate();
    // The flag stops a property change made while painting from starting another paint inside it.
    if (!painting_) Repaint();
}

void TRYXBaseGraphicControl::GetChange(TObject*) {
    InvalidateControl();
}

bool TRYXBaseGraphicControl::CheckOptimized() {
    return transparent_ && RYXBackgroundBehind(*this);
}

void TRYXBaseGraphicControl::Dispatch(TMessage& message) {
    message.Msg == CM_TRANSPARENTCHANGED ? InvalidateControl() : Inherited::Dispatch(message);
}

TRect TRYXBaseGraphicControl::PaintGround(const TRYXBevel& bevel, const TRect& rect) {
    if (!transparent_) FillControl();
    // A border in the control's own colour needs no painting, as the fill has already put that
    // colour there.
    return bevel.PaintBevel(Canvas(), rect, transparent_ || bevel.BorderColor() == Color());
}

void TRYXBaseGraphicControl::Paint() {
    if (IsDesigning()) DrawDashedFrame();
}

}  // namespace ryx
