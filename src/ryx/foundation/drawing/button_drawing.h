#pragma once

#include <ryx/platform/graphics/canvas.h>

namespace ryx {

/// The look of a button. `ubsAutoDetect` is `ubsWin40` or `ubsWin31`, as `NewStyleControls` says.
RYX_ENUM(TRYXUserButtonStyle, ubsAutoDetect, ubsWin31, ubsWin40, ubsIDE, ubsIDEFlat, ubsFlat, ubsFlatUnColored,
         ubsNavigator, ubsExplorer, ubsExplorerColored, ubsIntegrated);

/// `bsOptionSet` is a button that stays down. The first five are in the order of the pictures in a glyph.
RYX_ENUM(TRYXButtonState, bsUp, bsDisabledUp, bsMouseOver, bsOptionSet, bsDown, bsDragOver, bsDropDownOpen,
         bsDisabledDown);

/// Variations of a look.
enum class TRYXFaceFlag : std::uint8_t {
    ffCutCorners,  ///< `ubsWin31` paints its four corner pixels in `clBtnFace`.
    ffFocused,     ///< A focus rectangle, and what `ffDarkFrame` gives.
    ffSpeedFrame,  ///< `ubsWin40` has the standard frame in place of that of `ubsIDE`, and `ubsIDE` a flat one.
    ffSunkenEdge,  ///< The standard frame is a sunken edge while it is pressed.
    ffFillMiddle,  ///< The dark frame fills its inside with `clBtnFace`.
    ffDarkFrame,   ///< A dark line round a face that is not pressed, as for a default button.
    ffLatchPlain,  ///< The flat looks fill `bsOptionSet` with the face colour, not with a checker pattern.
};
using TRYXFaceFlags = TSet<TRYXFaceFlag>;

/// Whether a face in that state looks pressed.
constexpr bool RYXIsPressed(TRYXButtonState state) {
    using enum TRYXButtonState;
    return IsOneOf(state, bsOptionSet, bsDown, bsDropDownOpen, bsDisabledDown);
}

/// Paints the frame of a button and, except in the two explorer styles, its face in `color`. Returns the rectangle for
/// the glyph and the caption, which lies a pixel further right and down while the button is pressed.
RYX_API TRect RYXDrawBtnFace(TCanvas& canvas, const TRect& rect, TRYXUserButtonStyle style, TRYXButtonState state,
                             TRYXFaceFlags flags, TColor color);

}  // namespace ryx
