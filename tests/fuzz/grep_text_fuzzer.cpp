// The file search's mask list and its content test. The first byte gives the length of the text looked for, the next
// one the size of the pieces in which the rest, a file's bytes, is handed over. The test must agree with a plain search
// of each line, and the mask list must hold every mask of the text and nothing else.

#include <ryx/forms/system/grep_text.h>

#include "memory_limit.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

/// Whether some line, as a text file breaks them at CR or LF, holds the text.
bool LineHolds(std::string_view bytes, std::string_view text) {
    if (text.empty()) return false;
    while (true) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        if (bytes.substr(0, end).find(text) != std::string_view::npos) return true;
        if (end == bytes.size()) return false;
        bytes.remove_prefix(end + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ryx::test::TMemoryLimit limit;
    if (size < 2) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t textLength = std::min<std::size_t>(static_cast<std::uint8_t>(input[0]) % 16, size - 2);
    const std::size_t piece = static_cast<std::uint8_t>(input[1]) % 32 + 1;
    const std::string_view text = input.substr(2, textLength);
    const std::string_view bytes = input.substr(2 + textLength);

    ryx::TRYXContentSearch search{std::string(text)};
    for (std::size_t at = 0; at < bytes.size(); at += piece) search.Feed(bytes.substr(at, piece));
    Require(search.Found() == LineHolds(bytes, text));

    std::string joined;
    for (const std::string& mask : ryx::RYXSplitGrepList(bytes)) {
        Require(!mask.empty() && mask.find(';') == std::string::npos);
        joined += mask;
    }
    std::string expected(bytes);
    std::erase(expected, ';');
    Require(joined == expected);
    return 0;
}
