#pragma once

#include <ryx/platform/runtime/stream.h>

#include <string>
#include <string_view>

namespace ryx::test {

/// The bytes that pairs of hexadecimal digits stand for. Blanks may stand between the pairs.
inline std::string Hex(std::string_view digits) {
    std::string bytes;
    for (auto at = digits.find_first_not_of(' '); at != std::string_view::npos;
         at = digits.find_first_not_of(' ', at + 2)) {
        bytes += static_cast<char>(std::stoi(std::string(digits.substr(at, 2)), nullptr, 16));
    }
    return bytes;
}

/// The four bytes of a stored integer.
inline std::string Int32(std::int64_t value) {
    TMemoryStream bytes;
    bytes.WriteValue(static_cast<std::int32_t>(value));
    return bytes.Text();
}

/// `bytes` after their 4-byte length.
inline std::string Sized(const std::string& bytes) {
    return Int32(std::ssize(bytes)) + bytes;
}

}  // namespace ryx::test
