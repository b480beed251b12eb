#pragma once

#include <ryx/platform/runtime/export.h>
#include <ryx/platform/runtime/resource_string.h>
#include <ryx/platform/runtime/stream.h>

#include <span>
#include <vector>

namespace ryx {

RYX_API extern TResourceString SInvalidIcon;  ///< "The icon is not valid"

/// One of the pictures in an .ICO file.
struct TIconImage {
    int Width = 0;
    int Height = 0;
    int BitCount = 0;
    TBytes Data;  ///< A bitmap without file header that is followed by its mask, or a PNG file.

    bool operator==(const TIconImage&) const = default;
};

/// Reads an .ICO file from the stream's position and leaves the stream at its end. Raises `EInvalidGraphic` for a
/// damaged one.
RYX_API std::vector<TIconImage> ReadIco(TStream& stream);

RYX_API void WriteIco(TStream& stream, std::span<const TIconImage> images);

}  // namespace ryx
