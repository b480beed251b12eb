#include <ryx/platform/runtime/text_positions.h>

#include <algorithm>
#include <climits>

namespace ryx {
namespace {

int Length(std::string_view text) {
    return static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX - 1));
}

}  // namespace

std::string_view CopyAt(std::string_view text, int position, int count) {
    position = std::max(position, 1);
    if (count <= 0 || position > Length(text)) return {};
    return text.substr(static_cast<std::size_t>(position) - 1, static_cast<std::size_t>(count));
}

void DeleteAt(std::string& text, int position, int count) {
    if (count <= 0 || position < 1 || position > Length(text)) return;
    text.erase(static_cast<std::size_t>(position) - 1, static_cast<std::size_t>(count));
}

void InsertAt(std::string& text, std::string_view piece, int position) {
    text.insert(static_cast<std::size_t>(ClampPosition(text, position)) - 1, piece);
}

int FindFrom(std::string_view text, std::string_view piece, int from) {
    from = std::max(from, 1);
    if (piece.empty() || from > Length(text)) return 0;
    const std::size_t found = text.find(piece, static_cast<std::size_t>(from) - 1);
    return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

int ClampPosition(std::string_view text, int value) {
    return std::clamp(value, 1, Length(text) + 1);
}

}  // namespace ryx
