#include <ryx/controls/graphic/displays/clock_hand.h>

#include <algorithm>

namespace ryx {

void TRYXClockHand::Describe(TClassBuilder<TRYXClockHand>& hand) {
    using T = TRYXClockHand;
    // Each hand of a clock starts with a colour and a thickness of its own, so no value can be left out as the default.
    hand.Property("Color", &T::Color, &T::SetColor);
    hand.Property("Thickness", &T::Thickness, &T::SetThickness).Range(0, kMaxThickness);
    hand.Property("Visible", &T::Visible, &T::SetVisible).Default(true);
}

void TRYXClockHand::Assign(const TPersistent& source) {
    if (&source == this) return;
    const auto* hand = dynamic_cast<const TRYXClockHand*>(&source);
    if (!hand) return Inherited::Assign(source);
    look_ = hand->look_;
    Change();
}

void TRYXClockHand::SetThickness(int thickness) {
    ChangeTo(look_.Thickness, std::clamp(thickness, 0, kMaxThickness));
}

}  // namespace ryx
