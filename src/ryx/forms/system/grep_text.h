#pragma once

#include <ryx/platform/runtime/export.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What the file search reads from outside: its mask list and the bytes of the files whose content it tests.

namespace ryx {

/// The masks of a list that ";" separates, in order. Empty masks are left out, as they name no file.
RYX_API std::vector<std::string> RYXSplitGrepList(std::string_view list);

/// Looks for a text in a file's bytes, handed over in pieces of any size. The text is found only within one line: a
/// text that holds a line break is never found. Case and every byte count.
class RYX_API TRYXContentSearch {
public:
    explicit TRYXContentSearch(std::string text);

    /// Whether the text can be found at all.
    bool Findable() const { return findable_; }

    /// The next piece of the file. True once the text has been found, in this piece or an earlier one.
    bool Feed(std::string_view piece);
    bool Found() const { return found_; }

private:
    std::string text_;
    /// The end of what came before, as much as a match that goes on in the next piece may need.
    std::string carry_;
    bool findable_;
    bool found_ = false;
};

}  // namespace ryx
