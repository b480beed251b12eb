#pragma once

#include <ryx/platform/runtime/enumeration.h>

namespace ryx {

RYX_ENUM(TRYXDirection, tdRight, tdDown, tdLeft, tdUp);

}  // namespace ryx
