#pragma once

#include <ryx/platform/components/event.h>

namespace ryx {

/// Setting `cancel` refuses what is asked.
using TRYXStandardEvent = TEvent<void(TObject* sender, bool& cancel)>;

}  // namespace ryx
