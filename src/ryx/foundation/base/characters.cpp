#include <ryx/foundation/base/characters.h>

#include <ryx/platform/runtime/text.h>

#include <algorithm>

namespace ryx {
namespace {

std::string Padding(std::string_view text, int length, char c) {
    return RYXFillString(std::max(length, 0) - static_cast<int>(text.size()), c);
}

}  // namespace

std::string RYXFillString(int count, char c) {
    return std::string(static_cast<std::size_t>(std::max(count, 0)), c);
}

std::string RYXSpace(int count) {
    return RYXFillString(count, ' ');
}

std::string RYXAddCharL(std::string_view text, int length, char c) {
    return Padding(text, length, c).append(text);
}

std::string RYXAddCharR(std::string_view text, int length, char c) {
    return std::string(text) + Padding(text, length, c);
}

std::string RYXAddSpaceL(std::string_view text, int length) {
    return RYXAddCharL(text, length, ' ');
}

std::string RYXAddSpaceR(std::string_view text, int length) {
    return RYXAddCharR(text, length, ' ');
}

std::string RYXAddZeroL(std::string_view text, int length) {
    return RYXAddCharL(text, length, '0');
}

std::string RYXAddZeroR(std::string_view text, int length) {
    return RYXAddCharR(text, length, '0');
}

std::string RYXTrimL(std::string_view text) {
    return TrimLeft(text);
}

std::string RYXTrimR(std::string_view text) {
    return TrimRight(text);
}

std::string RYXTrim(std::string_view text) {
    return Trim(text);
}

bool RYXEmpty(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

int RYXCount(std::string_view text, char c) {
    return static_cast<int>(std::ranges::count(text, c));
}

int RYXBackPos(char c, std::string_view text) {
    const std::size_t index = text.rfind(c);
    return index == std::string_view::npos ? 0 : static_cast<int>(index) + 1;
}

std::string RYXReplaceChar(std::string_view text, char find, char replacement) {
    std::string result(text);
    std::ranges::replace(result, find, replacement);
    return result;
}

}  // namespace ryx
