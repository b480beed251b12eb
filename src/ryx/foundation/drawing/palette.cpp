/*
 * Builds and copies GDI logical palettes, and decides whether drawing may realize one. A copy
 * reads the entries of its source into a fixed buffer and then takes the same path as entries
 * given by a caller, so one limit holds for both.
 */
#include <ryx/foundation/drawing/palette.h>

#include <ryx/foundation/core/ryx_application.h>
#include <ryx/foundation/system/display.h>

#include <array>

namespace ryx {
namespace {

constexpr int kMaxPaletteDepth = 8;
constexpr std::size_t kMaxEntries = 1 << kMaxPaletteDepth;

/// A `LOGPALETTE` with room for all entries.
struct TLogPalette {
    WORD Version = 0x300;
    WORD Count = 0;
    std::array<PALETTEENTRY, kMaxEntries> Entries{};
};

}  // namespace

bool RYXMayRealizePalette() {
    return RYXSIColorDepth() > kMaxPaletteDepth ||
           !RYXApplication().Options().Contains(TRYXApplicationOption::aoAutoRealizePalette);
}

TOwnedPalette RYXCreatePalette(std::span<const PALETTEENTRY> entries) {
    if (entries.empty()) return {};
    // Clamped before the copy: 300 entries become 256, which fits both the array and the WORD.
    TLogPalette palette{.Count = static_cast<WORD>(std::min(entries.size(), kMaxEntries))};
    std::copy_n(entries.begin(), palette.Count, palette.Entries.begin());
    return TOwnedPalette(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette)));
}

TOwnedPalette RYXCopyPalette(HPALETTE palette) {
    if (!palette) return {};
    std::array<PALETTEENTRY, kMaxEntries> entries{};
    // A failed read counts 0 entries, and an empty span gives a null palette.
    const UINT count = GetPaletteEntries(palette, 0, kMaxEntries, entries.data());
    return RYXCreatePalette(std::span(entries).first(count));
}

}  // namespace ryx
