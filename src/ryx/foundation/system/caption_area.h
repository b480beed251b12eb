#pragma once

#include <ryx/platform/graphics/geometry.h>
#include <ryx/platform/runtime/enumeration.h>
#include <ryx/platform/runtime/export.h>

namespace ryx {

/// What is asked of `RYXNCCalcDrawingArea`, and what it tells.
enum class TRYXCaptionFlag : std::uint8_t {
    ExcludeButtons,  ///< Asks that the caption ends where its text ends.
    ExcludeIcon,     ///< Asks that the caption starts after the icon, as it always does in the old look.
    SmallCaption,    ///< Tells of a tool window's caption.
    HasIcon,         ///< Tells that the caption shows the system menu's box.
    Minimized,       ///< Tells that a window with an icon is minimized.
    ThinFrame,       ///< Asks to reckon with an icon and, in the old look, with the thin border.
};
using TRYXCaptionFlags = TSet<TRYXCaptionFlag>;

/// The rectangles are relative to the corner of the window, frame included.
struct TRYXCaptionArea {
    TRect Caption;
    TRect Text;  ///< What icon and buttons leave. For a hidden window, the whole width of the window.
    TRYXCaptionFlags Flags;
};

/// Where a window's caption bar lies, for those who paint it themselves.
RYX_API TRYXCaptionArea RYXNCCalcDrawingArea(HWND window, TRYXCaptionFlags flags = {});

}  // namespace ryx
