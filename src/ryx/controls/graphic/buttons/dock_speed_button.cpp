#include <ryx/controls/graphic/buttons/dock_speed_button.h>

namespace ryx {

void TRYXDockSpeedButton::Describe(TClassBuilder<TRYXDockSpeedButton>& button) {
    DeclareDocking(button);
    button.Publish("AdjustDockedSize");
    button.Property("Control", &TRYXDockSpeedButton::Control, &TRYXDockSpeedButton::SetControl);
    button.Publish("Docked");
    button.Publish("GlyphKind").Default(TRYXGlyphKind::gkEllipsis);
    button.Publish("Margin", "Position", "ReflectOwnChanges", "Style");
}

TRYXDockSpeedButton::TRYXDockSpeedButton(const TInit& init)
    : TRYXCustomSpeedButton(init), TRYXDockPart(static_cast<TControl&>(*this)) {
    SetGlyphKind(TRYXGlyphKind::gkEllipsis);
    SetSize(22, 22);
}

void TRYXDockSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    Inherited::MouseDown(button, shift, x, y);
    Docking().PassFocus();
}

void TRYXDockOfficeButton::Describe(TClassBuilder<TRYXDockOfficeButton>& button) {
    button.Publish("Style").NoDefault();
}

TRYXDockOfficeButton::TRYXDockOfficeButton(const TInit& init) : TRYXDockSpeedButton(init) {
    SetControlStyle(TControlStyleFlag::csOpaque, false);
    SetStyle(TRYXUserButtonStyle::ubsFlat);
    SetSize(23, 22);
}

}  // namespace ryx
