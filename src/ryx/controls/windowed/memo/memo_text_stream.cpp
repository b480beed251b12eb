#include <ryx/controls/windowed/memo/memo_text_stream.h>

#include <algorithm>

namespace ryx {

std::string RYXReadMemoText(TStream& stream) {
    // The length comes from the stream itself, not from its contents; reading in pieces still keeps a stream that
    // overstates its size from costing more than it delivers.
    constexpr std::int64_t kPiece = 1 << 20;
    std::string text;
    std::int64_t left = std::max<std::int64_t>(stream.Size() - stream.Position(), 0);
    while (left > 0) {
        const auto piece = static_cast<std::size_t>(std::min(left, kPiece));
        const std::size_t old = text.size();
        text.resize(old + piece);
        const std::size_t got = stream.Read(text.data() + old, piece);
        text.resize(old + got);
        if (got < piece) break;
        left -= static_cast<std::int64_t>(got);
    }
    return text;
}

void RYXWriteMemoText(TStream& stream, std::string_view text) {
    stream.WriteText(text);
}

}  // namespace ryx
