#include <ryx/forms/common_dialogs/dialog_template.h>

#include <ryx/platform/runtime/numbers.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ryx {
namespace {

constexpr std::uint32_t kDialogStyle = 0x44000000;  // WS_CHILD | WS_CLIPSIBLINGS
constexpr std::uint32_t kItemStyle = 0x40020000;    // WS_CHILD | WS_GROUP, hidden
constexpr std::uint16_t kPredefinedClass = 0xFFFF;
constexpr std::uint16_t kStaticClass = 0x0082;

/// Dialog units per base unit across and down.
constexpr int kUnitsAcross = 4;
constexpr int kUnitsDown = 8;

class TTemplateWriter {
public:
    void Word(std::uint16_t value) {
        bytes_.push_back(static_cast<std::uint8_t>(value));
        bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    void Short(std::int16_t value) { Word(static_cast<std::uint16_t>(value)); }
    void DoubleWord(std::uint32_t value) {
        Word(static_cast<std::uint16_t>(value));
        Word(static_cast<std::uint16_t>(value >> 16));
    }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace

std::int16_t RYXPixelsToDialogUnits(int pixels, int unitsPerBase, int baseUnit) {
    const long double units = static_cast<long double>(pixels) * unitsPerBase / std::max(baseUnit, 1);
    constexpr int kLeast = std::numeric_limits<std::int16_t>::min();
    constexpr int kMost = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(Round(units), kLeast, kMost));
}

std::vector<std::uint8_t> RYXFileDialogTemplate(const TRYXFileDialogLayout& layout) {
    const auto across = [&](int pixels) { return RYXPixelsToDialogUnits(pixels, kUnitsAcross, layout.BaseUnitX); };
    const auto down = [&](int pixels) { return RYXPixelsToDialogUnits(pixels, kUnitsDown, layout.BaseUnitY); };
    TTemplateWriter out;
    // The header: 24 bytes, so the item that follows is already aligned to four.
    out.DoubleWord(kDialogStyle);
    out.DoubleWord(0);
    out.Word(1);
    out.Short(0);
    out.Short(0);
    out.Short(across(layout.Width));
    out.Short(down(layout.Height));
    out.Word(0);  // no menu
    out.Word(0);  // the dialog class
    out.Word(0);  // no title
    out.DoubleWord(kItemStyle);
    out.DoubleWord(0);
    out.Short(across(layout.ItemLeft));
    out.Short(down(layout.ItemTop));
    out.Short(across(layout.ItemWidth));
    out.Short(down(layout.ItemHeight));
    out.Word(kRYXFileDialogStaticId);
    out.Word(kPredefinedClass);
    out.Word(kStaticClass);
    out.Word(0);  // no title
    out.Word(0);  // no creation data
    out.Word(0);
    return out.Take();
}

}  // namespace ryx
