#pragma once

#include <ryx/platform/runtime/export.h>
#include <ryx/platform/runtime/win32.h>

#include <commctrl.h>

namespace ryx {

/// The display's bits per pixel.
RYX_API int RYXSIColorDepth();
RYX_API bool RYXSIStretchBltPossible();

/// In whole minutes.
RYX_API int RYXSIScreenSaverDelay();

RYX_API int RYXSIIconWidth();
RYX_API int RYXSIIconHeight();
RYX_API int RYXSISmallIconWidth();
RYX_API int RYXSISmallIconHeight();

/// The shell's list of file icons. It belongs to the system: never destroy it.
RYX_API HIMAGELIST RYXSISystemIconListHandle(bool large);

}  // namespace ryx
