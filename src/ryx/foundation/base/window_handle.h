#pragma once

#include <ryx/platform/runtime/export.h>

// A control that is out of sight can give its window back to Windows. Both routines accept null.

namespace ryx {

class TWinControl;

/// Destroys the control's window and those of its children. They are made again when they are needed.
RYX_API void RYXFreeResources(TWinControl* control);

/// Makes the control's window ahead of need.
RYX_API void RYXCreateHandle(TWinControl* control);

}  // namespace ryx
