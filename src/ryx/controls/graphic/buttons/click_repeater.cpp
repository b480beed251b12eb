/*
 * Clicks a button repeatedly for as long as its repeater runs, leaving out the beats at which the
 * mouse is elsewhere.
 */
#include <ryx/controls/graphic/buttons/click_repeater.h>

namespace ryx {

TRYXClickRepeater::TRYXClickRepeater(TControl& button)
    : button_(button), repeat_(button, {this, &TRYXClickRepeater::ExecuteRepeatedClick}) {}

void TRYXClickRepeater::SetRepeatedClick(bool repeat) {
    enabled_ = repeat;
    // Switching off ends a run at once; switching on waits for the next `StartRepeating`.
    if (!repeat) StopRepeating();
}

void TRYXClickRepeater::StartRepeating() {
    if (enabled_) repeat_.Start(interval_);
}

void TRYXClickRepeater::ExecuteRepeatedClick() {
    if (MouseOver()) DoRepeatedClick();
}

void TRYXClickRepeater::DoRepeatedClick() {
    button_.Click();
}

}  // namespace ryx
