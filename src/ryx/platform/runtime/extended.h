#pragma once

#include <ryx/platform/runtime/export.h>

#include <array>
#include <cstdint>

namespace ryx {

/// A float of 80 bits as files hold it: ten bytes, little-endian, without the padding that a `long double` has in
/// memory.
using TExtendedBytes = std::array<std::uint8_t, 10>;

/// Exact both ways; a `double` goes through `long double` without loss.
RYX_API long double ExtendedToFloat(const TExtendedBytes& bytes) noexcept;
RYX_API TExtendedBytes FloatToExtended(long double value) noexcept;

}  // namespace ryx
