#pragma once

#include <ryx/controls/windowed/edits/mask_rules.h>

namespace ryx {

/// The letters, cases and digits of the system's language, as the mask edit checks them.
RYX_API const TRYXCharTests& SystemCharTests();

}  // namespace ryx
