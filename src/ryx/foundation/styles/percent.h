#pragma once

namespace ryx {

/// From 0 to 100. A setter takes a value beyond that as the nearest end.
using TRYXPercent = int;

}  // namespace ryx
