#pragma once

#include <ryx/platform/runtime/export.h>

namespace ryx {

class TControl;

/// Whether `control` is `parent` itself or lies in it, however deeply. False for a null control.
RYX_API bool RYXIsChild(const TControl* control, const TControl* parent);

}  // namespace ryx
