#pragma once

// A region as a block of bytes: Windows' RGNDATA, a header followed by rectangles.

#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/stream.h>

namespace ryx {

/// Empty for a null region.
RYX_API TBytes RegionToData(HRGN region);

/// Whether the block starts with a header and holds all the rectangles that the header counts.
RYX_API bool IsRegionData(TByteView data);

/// Null unless `IsRegionData`.
RYX_API TOwnedRegion RegionFromData(TByteView data);

}  // namespace ryx
