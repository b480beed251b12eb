#include <ryx/forms/system/grep_text.h>

#include <algorithm>

namespace ryx {

std::vector<std::string> RYXSplitGrepList(std::string_view list) {
    std::vector<std::string> parts;
    while (!list.empty()) {
        const std::size_t end = std::min(list.find(';'), list.size());
        if (end > 0) parts.emplace_back(list.substr(0, end));
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return parts;
}

TRYXContentSearch::TRYXContentSearch(std::string text)
    : text_(std::move(text)), findable_(!text_.empty() && text_.find_first_of("\r\n") == std::string::npos) {}

bool TRYXContentSearch::Feed(std::string_view piece) {
    if (found_ || !findable_) return found_;
    // A text without line breaks that appears in the bytes lies within one line.
    const std::size_t keep = text_.size() - 1;
    if (!carry_.empty()) {
        std::string bridge = carry_;
        bridge.append(piece.substr(0, std::min(piece.size(), keep)));
        if (bridge.find(text_) != std::string::npos) return found_ = true;
    }
    if (piece.find(text_) != std::string_view::npos) return found_ = true;
    if (piece.size() >= keep) {
        carry_.assign(piece.substr(piece.size() - keep));
    } else {
        carry_.append(piece);
        if (carry_.size() > keep) carry_.erase(0, carry_.size() - keep);
    }
    return false;
}

}  // namespace ryx
