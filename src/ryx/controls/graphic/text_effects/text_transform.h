#pragma once

#include <ryx/platform/runtime/enumeration.h>
#include <ryx/platform/runtime/export.h>

#include <optional>

namespace ryx {

/// The figure that the letters of a text form.
RYX_ENUM(TRYXTransLabelTypes, tmWave, tmNone, tmHalfcircle, tmArrow, tmSpeaker, tmInvSpeaker, tmFly, tmChair, tmStairs,
         tmInvStairs, tmBuckled, tmEnterprise, tmLNoseUp, tmLNoseDown, tmRNoseUp, tmRNoseDown, tmCube, tmHalfmoon);

/// Extrude the letters; tilt them by a fixed angle; tilt them to follow the figure and the angle of the text; in
/// `tmWave` and `tmNone`, give each the room of the widest.
RYX_ENUM(TRYXTransLabelAttributes, taPerspective, taToggled, taAutoToggled, taEqualLetters);
using TRYXTransLabelAttr = TSet<TRYXTransLabelAttributes>;

/// Whether the letters are extruded upwards or downwards.
RYX_ENUM(TRYXPerspective, tpFrog, tpBird);

/// Degrees anticlockwise, from `-kMaxToggle` to `kMaxToggle`.
using TRYXToggle = int;
inline constexpr TRYXToggle kMaxToggle = 180;

/// How the letters of a text are arranged.
struct TRYXTextTransform {
    TRYXTransLabelTypes Type = TRYXTransLabelTypes::tmWave;
    TRYXTransLabelAttr Attributes{TRYXTransLabelAttributes::taAutoToggled};
    int Factor = 5;         ///< The height of a wave or an arch in tenths of a pixel; for `tmArrow`, pixels a letter.
    TRYXToggle Toggle = 0;  ///< The tilt of `taToggled`.
    bool Invert = false;    ///< The last letter comes first.
    TRYXPerspective Perspective = TRYXPerspective::tpBird;
    int PerspectiveDepth = 5;  ///< The pixels of `taPerspective`.
};

/// The line that the letters of a figure follow.
enum class TRYXLetterPath { Baseline, MiddleLine, Wave, Arrow, Arch, Sag };

RYX_API TRYXLetterPath RYXLetterPath(TRYXTransLabelTypes type);

/// The points of letter `number`, from 1 to `length`, in a text of `fontSize` points. None in the figures that leave
/// the font as it is.
RYX_API std::optional<int> RYXLetterPoints(TRYXTransLabelTypes type, int fontSize, int number, int length);

}  // namespace ryx
