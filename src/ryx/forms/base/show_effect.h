#pragma once

#include <ryx/platform/runtime/enumeration.h>

namespace ryx {

/// The animation that announces a form as it is shown.
RYX_ENUM(TRYXDlgEffect, deNone, deExplode, deExplodeExt);

}  // namespace ryx
