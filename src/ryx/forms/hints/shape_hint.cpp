#include <ryx/forms/hints/shape_hint.h>

#include <ryx/foundation/base/delay.h>
#include <ryx/foundation/base/one_instance.h>

#include <optional>

namespace ryx {
namespace {

/// The one whose settings the application's bubbles take. Cleared before it goes.
TRYXShapeHint* currentShapeHint = nullptr;

/// The centre of a control that can be pointed at, on the screen.
std::optional<TPoint> CentreOf(const TControl& control) {
    if (!control.Visible() || !control.Parent()) return std::nullopt;
    return control.Parent()->ClientToScreen(
        {control.Left() + control.Width() / 2, control.Top() + control.Height() / 2});
}

/// Asks the bubble to point at `spot`.
TRect SpotRect(int x, int y) {
    return {x, y, -1, -1};
}

}  // namespace

void TRYXCustomShapeHint::Describe(TClassBuilder<TRYXCustomShapeHint>& hint) {
    using T = TRYXCustomShapeHint;
    hint.Declare("BorderColor", &T::BorderColor, &T::SetBorderColor).Default(clBlack);
    hint.Declare("Position", &T::Position, &T::SetPosition).Default(TRYXHintPosition::hpAboveRight);
    hint.Declare("Style", &T::Style, &T::SetStyle).Default(TRYXHintStyle::hsNoseRoundRect);
    hint.Declare("Shadow", &T::Shadow, &T::SetShadow);
}

TRYXCustomShapeHint::TRYXCustomShapeHint(const TInit& init) : TRYXCustomHint(init) {}

const TClass& TRYXCustomShapeHint::WindowClass() const {
    return TRYXShapeHintWindow::Class();
}

void TRYXCustomShapeHint::BeforeDestruction() {
    messageWindow_.reset();
    Inherited::BeforeDestruction();
}

void TRYXShapeHint::Describe(TClassBuilder<TRYXShapeHint>& hint) {
    hint.Publish("About", "Color", "Enabled", "Font", "Font3D", "MaxWidth");
    hint.Publish("BorderColor", "Position", "Style", "Shadow");
}

void TRYXShapeHint::AfterConstruction() {
    if (IsDesigning() && RYXCheckForSameClass(Owner(), &Class(), true)) throw RYXEOneInstError(ClassName());
    Inherited::AfterConstruction();
}

void TRYXShapeHint::BeforeDestruction() {
    if (currentShapeHint == this) currentShapeHint = nullptr;
    Inherited::BeforeDestruction();
}

const TClass& TRYXShapeHint::WindowClass() const {
    return TRYXShapeHintWindow::Class();
}

TRYXShapeHint* TRYXShapeHint::Current() {
    return currentShapeHint;
}

void TRYXShapeHint::SetEnabled(bool enabled) {
    Inherited::SetEnabled(enabled);
    if (IsDesigning()) return;
    if (enabled) {
        currentShapeHint = this;
    } else if (currentShapeHint == this) {
        currentShapeHint = nullptr;
    }
}

void TRYXShapeHint::ShowHint(const std::string& text, int x, int y, std::uint16_t milliseconds) {
    const TPin pin(this);
    messageWindow_ = Create<TRYXShapeHintWindow>();
    const TWeakPtr<TRYXShapeHintWindow> window(messageWindow_.get());
    window->ActivateHint(SpotRect(x, y), text);
    RYXWait(milliseconds);
    // Meanwhile the component may have gone, or shown another bubble.
    if (!IsDestroying() && !IsFreed() && window && window.Get() == messageWindow_.get()) messageWindow_.reset();
}

void TRYXShapeHint::ShowControlHint(const std::string& text, const TControl& control, std::uint16_t milliseconds) {
    if (const auto centre = CentreOf(control)) {
        ShowHint(text.empty() ? control.Hint() : text, centre->X, centre->Y, milliseconds);
    }
}

void TRYXMessageHint::Describe(TClassBuilder<TRYXMessageHint>& hint) {
    using T = TRYXMessageHint;
    hint.Publish("About", "Color", "Font", "Font3D", "MaxWidth");
    hint.Publish("BorderColor", "Position", "Style", "Shadow");
    hint.Property("SetCapture", &T::SetCapture, &T::SetSetCapture).Default(true);
}

void TRYXMessageHint::SetEnabled(bool) {}

void TRYXMessageHint::ShowMessage(const std::string& text, int x, int y) {
    messageWindow_.reset();
    messageWindow_ = Create<TRYXShapeHintWindow>();
    messageWindow_->ActivateHintExt(SpotRect(x, y), text, this);
}

void TRYXMessageHint::ShowControlMessage(const std::string& text, const TControl& control) {
    if (const auto centre = CentreOf(control)) ShowMessage(text.empty() ? control.Hint() : text, centre->X, centre->Y);
}

void TRYXMessageHint::HideMessage() {
    messageWindow_.reset();
}

}  // namespace ryx
