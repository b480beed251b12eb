#include <ryx/controls/graphic/buttons/glyph_kind.h>

#include <ryx/platform/runtime/resource_stream.h>

namespace ryx {
namespace {

constexpr int kGlyphStrip = 16546;
constexpr TSize kCell{13, 14};

}  // namespace

TBitmap RYXGetGlyphKind(TRYXGlyphKind kind) {
    TBitmap glyph;
    if (kind == TRYXGlyphKind::gkCustom) return glyph;
    glyph.LoadFromResourceID(LibraryModule(), kGlyphStrip);
    const TRect first = Bounds(0, 0, kCell.Width, kCell.Height);
    const TBitmap strip = glyph;
    glyph.SetSize(kCell);
    glyph.Canvas().CopyRect(first, strip.Canvas(), first.Moved((Ord(kind) - 1) * kCell.Width, 0));
    glyph.Dormant();
    return glyph;
}

}  // namespace ryx
