#pragma once

#include <ryx/platform/runtime/enumeration.h>

namespace ryx {

/// The colour depth at which a picture is stored; `spfDefault` is its own.
RYX_ENUM(TRYXSavePixelFormat, spfDefault, spfMono, spf4bit, spf8bit);

}  // namespace ryx
