#pragma once

#include <ryx/platform/runtime/enumeration.h>

namespace ryx {

/// The way that something points or moves, clockwise from the right.
RYX_ENUM(TRYXDirection, tdRight, tdDown, tdLeft, tdUp);

}  // namespace ryx
