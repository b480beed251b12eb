/*
 * Draws a light and flips it on a click. Every change goes through `SetLit`, which repaints and
 * then fires the event.
 */
#include "lamp.h"

using namespace ryx;

void TLamp::Describe(TClassBuilder<TLamp>& lamp) {
    lamp.Publish("Align", "Visible", "OnClick");  // An ancestor has declared these.
    lamp.Property("Lit", &TLamp::Lit, &TLamp::SetLit).Default(false);
    lamp.Event("OnToggle", &TLamp::OnToggle);
}

TLamp::TLamp(const TInit& init) : TGraphicControl(init) {
    SetSize(32, 32);
}

void TLamp::SetLit(bool lit) {
    if (!SetField(lit_, lit)) return;
    Invalidate();
    Fire(OnToggle, this);
}

void TLamp::Click() {
    // Switches first, so that whatever the inherited click sets off sees the new state.
    SetLit(!lit_);
    Inherited::Click();
}

void TLamp::Paint() {
    Canvas().Pen().Set(clBtnShadow);
    Canvas().Brush().Set(lit_ ? clYellow : clGray);
    Canvas().Ellipse(ClientRect());
}
