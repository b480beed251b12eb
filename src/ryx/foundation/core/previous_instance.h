#pragma once

#include <ryx/platform/runtime/export.h>

namespace ryx {

/// If the program was already running when this instance started, brings the earlier one to the front. This instance's
/// application window loses its text, as it is expected to end.
RYX_API void RYXActivatePrevInstance();

}  // namespace ryx
