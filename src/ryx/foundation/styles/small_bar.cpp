#include <ryx/foundation/styles/small_bar.h>

#include <ryx/platform/runtime/numbers.h>

#include <algorithm>

namespace ryx {
namespace {

constexpr int kMaxSetting = 255;

}  // namespace

void TRYXSmallBar::Describe(TClassBuilder<TRYXSmallBar>& bar) {
    using T = TRYXSmallBar;
    const TLook initial;
    bar.Property("Autosize", &T::Autosize, &T::SetAutosize).Default(initial.Autosize);
    bar.Property("BarColor", &T::BarColor, &T::SetBarColor).Default(initial.BarColor);
    bar.Property("BarCount", &T::BarCount, &T::SetBarCount).Range(0, kMaxSetting).Default(initial.BarCount);
    bar.Property("HSpace", &T::HSpace, &T::SetHSpace).Range(0, kMaxSetting).Default(initial.HSpace);
    bar.Property("VSpace", &T::VSpace, &T::SetVSpace).Range(0, kMaxSetting).Default(initial.VSpace);
}

void TRYXSmallBar::Assign(const TPersistent& source) {
    if (&source == this) return;
    const auto* bar = dynamic_cast<const TRYXSmallBar*>(&source);
    if (!bar) return Inherited::Assign(source);
    look_ = bar->look_;
    Change();
}

void TRYXSmallBar::SetBarCount(int count) {
    ChangeTo(look_.BarCount, std::clamp(count, 0, kMaxSetting));
}

void TRYXSmallBar::SetHSpace(int space) {
    ChangeTo(look_.HSpace, std::clamp(space, 0, kMaxSetting));
}

void TRYXSmallBar::SetVSpace(int space) {
    ChangeTo(look_.VSpace, std::clamp(space, 0, kMaxSetting));
}

int TRYXSmallBar::GetBarExtend(TRYXMeterDirection direction, int width, int height) const {
    using enum TRYXMeterDirection;
    if (look_.BarCount == 0) return 0;
    const bool horizontal = IsOneOf(direction, mdHorizontal, mdHorizontalReverse);
    const long double length = horizontal ? width : height;
    const int spaces = look_.BarCount * (horizontal ? look_.HSpace : look_.VSpace);
    return Trunc((length - spaces) / look_.BarCount);
}

}  // namespace ryx
