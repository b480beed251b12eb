/*
 * Converts between a `long double` and its ten stored bytes by plain memory copies, without
 * arithmetic or rounding.
 */
#include <ryx/platform/runtime/extended.h>

#include <cstring>
#include <limits>

namespace ryx {

// A compiler whose `long double` is a plain `double`, with 53 digits, stops here.
static_assert(std::numeric_limits<long double>::digits == 64 && sizeof(long double) >= sizeof(TExtendedBytes),
              "An extended float is the first ten bytes of a long double in memory.");

long double ExtendedToFloat(const TExtendedBytes& bytes) noexcept {
    long double value = 0;
    std::memcpy(&value, bytes.data(), bytes.size());
    return value;
}

TExtendedBytes FloatToExtended(long double value) noexcept {
    TExtendedBytes bytes{};
    std::memcpy(bytes.data(), &value, bytes.size());
    return bytes;
}

}  // namespace ryx
