/*
 * Keeps a label beside its focus control by handing that control to the docking part, which places
 * the label and shares out the size. `SetFocusControl` tells both the base label and the docking
 * part, so the two must be changed through it together.
 */
#include <ryx/controls/graphic/labels/dock_label.h>

namespace ryx {
namespace {

constexpr TRYXDocking::TDefaults kDefaults{
    .Position = TRYXDockPosition::dpLeft, .AdjustDockedSize = false, .ReflectOwnChanges = false};

}  // namespace

void TRYXCustomDockLabel::Describe(TClassBuilder<TRYXCustomDockLabel>& label) {
    label.Amend("AutoSize").Default(false);
    DeclareDocking(label, kDefaults);
}

void TRYXDockLabel::Describe(TClassBuilder<TRYXDockLabel>& label) {
    label.Publish("Caption", "AdjustDockedSize", "Docked", "Margin", "Position", "ReflectOwnChanges");
}

TRYXCustomDockLabel::TRYXCustomDockLabel(const TInit& init)
    : TRYXCustomSimpleLabel(init), TRYXDockPart(static_cast<TControl&>(*this), kDefaults) {
    // The base label starts with true; this has to agree with the default amended in `Describe`.
    SetAutoSize(false);
    Docking().OnWindowLost = [this](TObject*) { SetFocusControl(nullptr); };
}

void TRYXCustomDockLabel::SetFocusControl(TWinControl* control) {
    Inherited::SetFocusControl(control);
    Docking().SetControl(control);
}

void TRYXCustomDockLabel::CorrectBounds() {
    // Or a label on the left or top would grow over its control.
    if (AdjustSize() && Docking().HasControl()) Docking().Dock();
}

std::optional<TSize> TRYXCustomDockLabel::WantedSize() {
    // Without a docked control it measures itself like a simple label.
    if (!Docking().HasControl()) return Inherited::WantedSize();
    if (!AutoSize() || IsLoading()) return std::nullopt;
    return Docking().SharedSize(MeasureText(GetLabelText(), Font3D(), 0, 0), BoundsRect().Size());
}

void TRYXCustomDockLabel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    Inherited::MouseDown(button, shift, x, y);
    // The button is not checked here, so a right click passes the focus on too.
    Docking().PassFocus();
}

}  // namespace ryx
