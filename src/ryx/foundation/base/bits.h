#pragma once

#include <cstdint>

// The bits of a byte, numbered 0 to 7. A bit with any other number is never set.

namespace ryx {

namespace detail {

inline constexpr int kBitsPerByte = 8;

constexpr unsigned ByteMask(int bit) {
    return bit >= 0 && bit < kBitsPerByte ? 1U << static_cast<unsigned>(bit) : 0U;
}

}  // namespace detail

constexpr bool RYXGetBit(std::uint8_t bits, int bit) {
    return (bits & detail::ByteMask(bit)) != 0;
}

constexpr void RYXSetBit(std::uint8_t& bits, int bit, bool value) {
    const unsigned mask = detail::ByteMask(bit);
    bits = static_cast<std::uint8_t>(value ? bits | mask : bits & ~mask);
}

/// Sets the bits from 0 to `last`.
constexpr void RYXSetBitUpTo(std::uint8_t& bits, int last) {
    for (int bit = 0; bit <= last && bit < detail::kBitsPerByte; ++bit) RYXSetBit(bits, bit, true);
}

}  // namespace ryx
