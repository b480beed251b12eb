#include <ryx/controls/graphic/buttons/repeat_part.h>

namespace ryx {

TRYXRepeatPart::TRYXRepeatPart(TControl& button)
    : button_(button), repeat_(button, {this, &TRYXRepeatPart::ExecuteRepeatedClick}) {}

void TRYXRepeatPart::SetRepeatedClick(bool repeat) {
    enabled_ = repeat;
    if (!repeat) StopRepeating();
}

void TRYXRepeatPart::StartRepeating() {
    if (enabled_) repeat_.Start(interval_);
}

void TRYXRepeatPart::ExecuteRepeatedClick() {
    if (MouseOver()) DoRepeatedClick();
}

void TRYXRepeatPart::DoRepeatedClick() {
    button_.Click();
}

}  // namespace ryx
