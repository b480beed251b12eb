/*
 * Keeps colour, style and pattern as one look and turns it into a GDI brush when a handle is asked
 * for. The setters pass through `SetLook`, which drops the old handle and reports a change.
 */
#include <ryx/platform/graphics/brush.h>

#include <ryx/platform/graphics/bitmap.h>

namespace ryx {

using enum TBrushStyle;

void TBrush::Describe(TClassBuilder<TBrush>& brush) {
    brush.Property("Color", &TBrush::Color, &TBrush::SetColor).Default(clWhite);
    brush.Property("Style", &TBrush::Style, &TBrush::SetStyle).Default(bsSolid);
}

void TBrush::Assign(const TPersistent& source) {
    const auto* brush = dynamic_cast<const TBrush*>(&source);
    if (!brush) return Inherited::Assign(source);
    SetLook(brush->look_);
}

void TBrush::SetColor(TColor color) {
    SetLook({color, look_.Style == bsClear ? bsSolid : look_.Style, look_.Pattern});
}

void TBrush::SetStyle(TBrushStyle style) {
    SetLook({look_.Color, style, look_.Pattern});
}

void TBrush::Set(TColor color, TBrushStyle style) {
    SetLook({color, style});
}

void TBrush::SetBitmap(const TBitmap* bitmap) {
    if (!bitmap || bitmap->Empty()) return SetLook({});
    // The copy shares its image with `bitmap` until either is changed, so keeping the pattern is
    // cheap.
    auto pattern = std::make_shared<TBitmap>();
    pattern->Assign(*bitmap);
    SetLook({.Pattern = std::move(pattern)});
}

void TBrush::SetLook(const TLook& look) {
    // Patterns compare by pointer, so setting the same picture again counts as a change.
    if (!SetField(look_, look)) return;
    handle_.reset();
    Changed();
}

const TSharedHandle<HBRUSH>& TBrush::SharedHandle() const {
    if (look_.Pattern) {
        // Made once and kept until the look changes, unlike the shared brushes below.
        if (!handle_) handle_ = std::make_shared<const TOwnedBrush>(CreatePatternBrush(look_.Pattern->Handle()));
        return handle_;
    }
    // Asking every time follows a change of the system colours. The hatches are in the order of Windows' own.
    switch (look_.Style) {
        case bsSolid: return handle_ = SharedBrush(BS_SOLID, ColorToRGB(look_.Color));
        case bsClear: return handle_ = SharedBrush(BS_NULL, 0);
        default:
            // `bsCross` gives 6 - 2 = 4, which is `HS_CROSS`.
            return handle_ = SharedBrush(BS_HATCHED, ColorToRGB(look_.Color), Ord(look_.Style) - Ord(bsHorizontal));
    }
}

}  // namespace ryx
