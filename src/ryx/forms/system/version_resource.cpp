/*
 * Parses a version resource, a tree of nested blocks, into the fixed part, the string tables and
 * the translations, all done in the constructor. `Blocks` splits one level into its blocks and is
 * called again on the children of each block that matters. Lengths are checked against the bytes
 * at hand, so a damaged resource yields what could be read up to the damage. `Find` then searches
 * the copied texts.
 */
#include <ryx/forms/system/version_resource.h>

#include <algorithm>
#include <cstring>
#include <tuple>

namespace ryx {
namespace {

constexpr std::size_t kHeaderSize = 6;  // length, value length, type
constexpr std::uint16_t kTextType = 1;

// Reads the low byte first. The caller makes sure that both bytes exist.
std::uint16_t Word(TByteView bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::uint32_t DoubleWord(TByteView bytes, std::size_t offset) {
    return Word(bytes, offset) | static_cast<std::uint32_t>(Word(bytes, offset + 2)) << 16;
}

// Rounds up to a multiple of four: 6 gives 8, and 8 stays 8. Each span that is parsed starts at an
// aligned place, so offsets within it can be aligned on their own.
constexpr std::size_t Aligned(std::size_t offset) {
    return (offset + 3) & ~std::size_t{3};
}

/// UTF-16 characters from `offset` up to a zero or the end, and the offset after the zero.
std::pair<std::u16string, std::size_t> Text(TByteView bytes, std::size_t offset, std::size_t end) {
    std::u16string text;
    while (offset + 1 < end) {
        const char16_t character = Word(bytes, offset);
        offset += 2;
        if (character == 0) return {text, offset};
        text += character;
    }
    return {text, end};
}

// Folds ASCII letters only; other characters have to match exactly.
char16_t Folded(char16_t character) {
    return character >= u'a' && character <= u'z' ? static_cast<char16_t>(character - u'a' + u'A') : character;
}

bool SameText(std::u16string_view a, std::u16string_view b) {
    return std::ranges::equal(a, b, [](char16_t x, char16_t y) { return Folded(x) == Folded(y); });
}

/// One block of the tree.
struct TBlock {
    std::u16string Key;
    // This and `Children` are views into the parsed bytes and must not outlive them, while `Key`
    // is a copy.
    TByteView Value;  ///< as bytes, also for a text
    TByteView Children;
    bool IsText = false;
};

/// The blocks that follow one another in `bytes`, up to the first that does not fit.
std::vector<TBlock> Blocks(TByteView bytes) {
    std::vector<TBlock> blocks;
    std::size_t offset = 0;
    while (offset + kHeaderSize <= bytes.size()) {
        const std::size_t length = Word(bytes, offset);
        // A length below the header's size, above all 0, would keep the loop from moving on
        // properly; one beyond the end would reach outside the bytes.
        if (length < kHeaderSize || length > bytes.size() - offset) break;
        const TByteView block = bytes.subspan(offset, length);
        const std::size_t valueLength = Word(block, 2);
        TBlock next;
        next.IsText = Word(block, 4) == kTextType;
        std::size_t at = 0;
        std::tie(next.Key, at) = Text(block, kHeaderSize, block.size());
        // With the key "Translation" the header, 11 characters and the zero take 30 bytes, so the
        // value starts at 32. Rounding up can pass the end of the last block, hence the limit.
        at = std::min(Aligned(at), block.size());
        // A text's length counts its characters, a binary value's its bytes.
        const std::size_t valueBytes = std::min(next.IsText ? valueLength * 2 : valueLength, block.size() - at);
        next.Value = block.subspan(at, valueBytes);
        at = std::min(Aligned(at + valueBytes), block.size());
        next.Children = block.subspan(at);
        blocks.push_back(std::move(next));
        offset = Aligned(offset + length);
    }
    return blocks;
}

}  // namespace

TVersionResource::TVersionResource(TByteView bytes) {
    const std::vector<TBlock> root = Blocks(bytes);
    if (root.empty()) return;
    const TBlock& info = root.front();
    // The size is tested before the signature is read. If either test fails, `fixed_` stays empty,
    // but the children are still read.
    if (info.Value.size() >= 4 + sizeof(TFixedFileInfo) && DoubleWord(info.Value, 0) == TFixedFileInfo::kSignature) {
        std::uint32_t fields[sizeof(TFixedFileInfo) / 4];
        for (std::size_t i = 0; i < std::size(fields); ++i) fields[i] = DoubleWord(info.Value, 4 + i * 4);
        TFixedFileInfo fixed;
        std::memcpy(&fixed, fields, sizeof fixed);
        fixed_ = fixed;
    }
    for (const TBlock& child : Blocks(info.Children)) {
        if (SameText(child.Key, u"StringFileInfo")) ReadStringFileInfo(child.Children);
        if (SameText(child.Key, u"VarFileInfo")) ReadVarFileInfo(child.Children);
    }
}

void TVersionResource::ReadStringFileInfo(TByteView children) {
    for (const TBlock& table : Blocks(children)) {
        // The reference stays valid because `tables_` does not grow until the next round.
        TStringTable& read = tables_.emplace_back(TStringTable{.Name = table.Key, .Strings = {}});
        for (const TBlock& entry : Blocks(table.Children)) {
            std::u16string value = Text(entry.Value, 0, entry.Value.size()).first;
            read.Strings.push_back({entry.Key, std::move(value)});
        }
    }
}

void TVersionResource::ReadVarFileInfo(TByteView children) {
    for (const TBlock& variable : Blocks(children)) {
        if (!SameText(variable.Key, u"Translation")) continue;
        // Four bytes make one translation, and a rest is ignored: 10 bytes give two.
        for (std::size_t at = 0; at + 4 <= variable.Value.size(); at += 4) {
            translations_.push_back(DoubleWord(variable.Value, at));
        }
    }
}

// The first match wins. When several tables share a name, the later ones are searched too, so a
// key missing from the first can still be found. An entry with an empty text is returned as such,
// unlike a missing one.
std::optional<std::u16string> TVersionResource::Find(std::u16string_view table, std::u16string_view key) const {
    for (const TStringTable& each : tables_) {
        if (!SameText(each.Name, table)) continue;
        for (const TString& string : each.Strings) {
            if (SameText(string.Key, key)) return string.Value;
        }
    }
    return std::nullopt;
}

}  // namespace ryx
