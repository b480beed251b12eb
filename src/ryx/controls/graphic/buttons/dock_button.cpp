#include <ryx/controls/graphic/buttons/dock_button.h>

namespace ryx {

void TRYXDockButton::Describe(TClassBuilder<TRYXDockButton>& button) {
    DeclareDocking(button);
    button.Publish("AdjustDockedSize");
    button.Property("Control", &TRYXDockButton::Control, &TRYXDockButton::SetControl);
    button.Publish("Docked");
    button.Publish("GlyphKind").Default(TRYXGlyphKind::gkEllipsis);
    button.Publish("Margin", "Position", "ReflectOwnChanges");
}

TRYXDockButton::TRYXDockButton(const TInit& init)
    : TRYXCustomButton(init), TRYXDockPart(static_cast<TControl&>(*this)) {
    Docking().OnWindowLost = {this, &TRYXDockButton::PostRedock};
    SetControlStyle(TControlStyleFlag::csSetCaption, false);
    SetGlyphKind(TRYXGlyphKind::gkEllipsis);
    SetSize(22, 22);
}

void TRYXDockButton::Dispatch(TMessage& message) {
    message.Msg == CM_RYXREDOCK ? Redock() : Inherited::Dispatch(message);
}

void TRYXDockButton::PostRedock() {
    if (HandleAllocated()) PostMessageA(Handle(), CM_RYXREDOCK, 0, 0);
}

void TRYXDockButton::Redock() {
    if (!HasControl()) return;
    RecreateWnd();
    HandleNeeded();  // A hidden button must hear when the control shows again.
}

}  // namespace ryx
