/*
 * Maps each figure to the line its letters follow and to the size of each letter. The two answers
 * are independent: `tmHalfcircle` bends the line but keeps the font, while `tmStairs` stays on the
 * baseline and changes the size.
 */
#include <ryx/controls/graphic/text_effects/text_transform.h>

#include <ryx/platform/runtime/numbers.h>

#include <algorithm>

namespace ryx {

using enum TRYXTransLabelTypes;

TRYXLetterPath RYXLetterPath(TRYXTransLabelTypes type) {
    using enum TRYXLetterPath;
    if (type == tmWave) return Wave;
    if (type == tmArrow) return Arrow;
    if (IsOneOf(type, tmHalfcircle, tmEnterprise, tmLNoseDown, tmRNoseDown)) return Arch;
    if (IsOneOf(type, tmHalfmoon, tmLNoseUp, tmRNoseUp)) return Sag;
    return IsOneOf(type, tmSpeaker, tmInvSpeaker, tmFly, tmCube) ? MiddleLine : Baseline;
}

std::optional<int> RYXLetterPoints(TRYXTransLabelTypes type, int fontSize, int number, int length) {
    const long double full = fontSize;
    const int quarter = fontSize / 4;
    // Rises evenly to the full size: at 24 points and 6 letters, steps 1 to 6 give 9, 12, 15, 18,
    // 21 and 24.
    const auto ramp = [&](int step, long double steps) { return Round((full - quarter) / steps * step + quarter); };

    const bool firstHalf = number <= length / 2;
    const int numberFromEnd = length + 1 - number;
    const int fromEdge = firstHalf ? number - 1 : length - number;
    switch (type) {
        case tmSpeaker:
        case tmStairs:
        case tmRNoseUp:
        case tmRNoseDown: return ramp(numberFromEnd, length);
        case tmInvSpeaker:
        case tmInvStairs:
        case tmLNoseUp:
        case tmLNoseDown: return ramp(number, length);
        // Halved steps, doubled after rounding, go beyond the font size: at 24 points, the outer
        // of 6 letters get 30 and the middle two 24.
        case tmChair: return 2 * ramp(firstHalf ? numberFromEnd : number, 2.0L * length);
        case tmBuckled: return 2 * ramp(firstHalf ? number : numberFromEnd, 2.0L * length);
        // Shrinks towards the middle: 24, 20, 16, 16, 20, 24, and never below a quarter.
        case tmFly: return std::max(fontSize - Round(full / length * fromEdge), quarter);
        case tmCube: return fontSize / 3 + Round((full - full / 3) / (length / 2.0L) * fromEdge);
        case tmEnterprise:
        case tmHalfmoon: return Round(full / length * (firstHalf ? number : fromEdge) * 2);
        default: return std::nullopt;
    }
}

}  // namespace ryx
