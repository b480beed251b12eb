#pragma once

#include <ryx/platform/runtime/export.h>

// Whether a lock is on, no matter if its key is being held.

namespace ryx {

RYX_API bool RYXSINumLock();
RYX_API bool RYXSICapsLock();
RYX_API bool RYXSIScrollLock();

}  // namespace ryx
