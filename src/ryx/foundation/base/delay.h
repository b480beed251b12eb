#pragma once

#include <ryx/platform/runtime/export.h>

namespace ryx {

/// Returns after more than that time, and handles no messages meanwhile. Less than 1 returns at once.
RYX_API void RYXDelay(int milliseconds);

/// Like `RYXDelay`, but the application goes on handling its messages.
RYX_API void RYXWait(int milliseconds);

}  // namespace ryx
