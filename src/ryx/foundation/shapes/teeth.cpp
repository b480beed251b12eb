/*
 * Declares the properties of a row of teeth, copies a whole row in one step, and keeps the tooth
 * count in range.
 */
#include <ryx/foundation/shapes/teeth.h>

#include <algorithm>

namespace ryx {

void TRYXTeeth::Describe(TClassBuilder<TRYXTeeth>& teeth) {
    using T = TRYXTeeth;
    teeth.Property("Count", &T::Count, &T::SetCount).As("TRYXTeethCount").Range(0, kMaxCount).Default(10);
    teeth.Property("Direction", &T::Direction, &T::SetDirection).Default(TRYXDirection::tdRight);
    teeth.Property("Offset", &T::Offset, &T::SetOffset).Default(true);
    teeth.Property("SetPerCount", &T::SetPerCount, &T::SetSetPerCount).Default(true);
    // Unlike the count, the two sizes have no range here, and their setters do not clamp.
    teeth.Property("Width", &T::Width, &T::SetWidth).Default(10);
    teeth.Property("Height", &T::Height, &T::SetHeight).Default(0);
}

void TRYXTeeth::Assign(const TPersistent& source) {
    const auto* teeth = dynamic_cast<const TRYXTeeth*>(&source);
    if (!teeth) return Inherited::Assign(source);
    if (teeth == this) return;
    // Copying the row as one value means a single `Change` for all six settings.
    row_ = teeth->row_;
    Change();
}

void TRYXTeeth::SetCount(TRYXTeethCount count) {
    // 80 becomes 50, and -1 becomes 0.
    ChangeTo(row_.Count, std::clamp(count, 0, kMaxCount));
}

}  // namespace ryx
