#pragma once

#include <ryx/platform/runtime/export.h>

// The sizes of a window's frame and caption, in the look that `NewStyleControls` selects.

namespace ryx {

/// The size of a caption button.
RYX_API int RYXNCBITMAPWIDTH();
RYX_API int RYXNCBITMAPHEIGHT();

/// The same on a tool window.
RYX_API int RYXNCSMALLBITMAPWIDTH();
RYX_API int RYXNCSMALLBITMAPHEIGHT();

/// The size of the system menu's box.
RYX_API int RYXNCCAPTIONICONWIDTH();
RYX_API int RYXNCCAPTIONICONHEIGHT();

/// The caption bar of a normal window, and of a tool window.
RYX_API int RYXNCCAPTIONHEIGHT();
RYX_API int RYXNCSMALLCAPTIONHEIGHT();

/// The thin border.
RYX_API int RYXNCFIXBORDERWIDTH();
RYX_API int RYXNCFIXBORDERHEIGHT();

/// A dialog's frame.
RYX_API int RYXNCDLGBORDERWIDTH();
RYX_API int RYXNCDLGBORDERHEIGHT();

/// The frame of a window that can be resized.
RYX_API int RYXNCSIZEBORDERWIDTH();
RYX_API int RYXNCSIZEBORDERHEIGHT();

/// That frame together with the thin border, with which it shares a pixel.
RYX_API int RYXNCBORDERWIDTH();
RYX_API int RYXNCBORDERHEIGHT();

}  // namespace ryx
