#pragma once

#include <ryx/platform/runtime/export.h>

#include <string>

namespace ryx {

/// The number of arguments on the program's command line.
RYX_API int ParamCount();

/// Index 0 is the program's full file name, and the arguments follow. Any other index gives an empty text.
RYX_API std::string ParamStr(int index);

/// The family of Windows that is running: one of the `VER_PLATFORM_` values.
RYX_API int Win32Platform();

}  // namespace ryx
