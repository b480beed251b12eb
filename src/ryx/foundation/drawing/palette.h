#pragma once

#include <ryx/platform/runtime/export.h>

namespace ryx {

/// Whether drawing realizes a picture's palette when asked to. It does not where the application looks after the
/// palette of a display of 256 colours or fewer.
RYX_API bool RYXMayRealizePalette();

}  // namespace ryx
