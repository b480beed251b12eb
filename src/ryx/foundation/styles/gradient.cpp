/*
 * Keeps the colours of a gradient's steps, and a palette if wanted, in line with its settings.
 * Every Change rebuilds both from look_ before it is passed on, and PaintGradient only reads them.
 */
#include <ryx/foundation/styles/gradient.h>

namespace ryx {

void TRYXGradient::Describe(TClassBuilder<TRYXGradient>& gradient) {
    using T = TRYXGradient;
    // The defaults come from a fresh TLook, so they cannot drift from the initial values.
    const TLook initial;
    gradient.Property("Color", &T::Color, &T::SetColor).Default(initial.Color);
    gradient.Property("ColorCount", &T::ColorCount, &T::SetColorCount)
        .As("TRYXColorCount")
        .Range(kMinColorCount, kMaxColorCount)
        .Default(initial.ColorCount);
    gradient.Property("Style", &T::Style, &T::SetStyle).Default(initial.Style);
    gradient.Property("EndColor", &T::EndColor, &T::SetEndColor).Default(initial.EndColor);
    gradient.Property("PaletteRealize", &T::PaletteRealize, &T::SetPaletteRealize).Default(initial.PaletteRealize);
}

TRYXGradient::TRYXGradient() {
    InitPalette();
}

void TRYXGradient::Assign(const TPersistent& source) {
    if (&source == this) return;
    const auto* gradient = dynamic_cast<const TRYXGradient*>(&source);
    if (!gradient) return Inherited::Assign(source);
    BeginUpdate();
    // Only the settings are copied. The colours and palette are not, and depend on the Change that
    // ends the update.
    look_ = gradient->look_;
    Endupdate(true);
}

void TRYXGradient::Change() {
    // Rebuilding first means that whoever hears of the change finds the new colours.
    InitPalette();
    Inherited::Change();
}

void TRYXGradient::SetColorCount(TRYXColorCount count) {
    // A count of 0 becomes 2, and 500 becomes 236.
    ChangeTo(look_.ColorCount, std::clamp(count, kMinColorCount, kMaxColorCount));
}

void TRYXGradient::InitPalette() {
    colors_ = RYXGradientCreateColorList(look_.Color, look_.EndColor, look_.ColorCount);
    // Made from the list above, so the order matters.
    palette_ = look_.PaletteRealize ? RYXGradientCreatePalette(colors_) : TOwnedPalette();
}

void TRYXGradient::DestroyPalette() {
    colors_.clear();
    palette_ = {};
}

TSelectedPalette TRYXGradient::SetRealPalette(TCanvas& canvas) const {
    return {canvas.Handle(), palette_};
}

void TRYXGradient::PaintGradient(TCanvas& canvas, const TRect& rect, TRYXGradientFlags flags) const {
    flags.Set(TRYXGradientFlag::gfPalette, look_.PaletteRealize);
    RYXGradientPaintExt(canvas, rect, look_.Style, colors_, palette_, flags);
}

}  // namespace ryx
