#pragma once

#include <ryx/foundation/base/ryx_object.h>
#include <ryx/foundation/drawing/gradient.h>

namespace ryx {

/// A number of steps, from `TRYXGradient::kMinColorCount` to `kMaxColorCount`.
using TRYXColorCount = int;

/// A colour gradient, which keeps the colours of its steps ready. It starts vertical, from blue to black.
class RYX_API TRYXGradient : public TRYXObject {
    RYX_CLASS(TRYXGradient, TRYXObject)
    static void Describe(TClassBuilder<TRYXGradient>&);

public:
    static constexpr TRYXColorCount kMinColorCount = 2;
    static constexpr TRYXColorCount kMaxColorCount = 236;

    TRYXGradient();

    void Assign(const TPersistent& source) override;
    void Change() override;

    /// The start colour.
    TColor Color() const { return look_.Color; }
    void SetColor(TColor color) { ChangeTo(look_.Color, color); }

    TColor EndColor() const { return look_.EndColor; }
    void SetEndColor(TColor color) { ChangeTo(look_.EndColor, color); }

    /// A count beyond the range is taken as its nearest end.
    TRYXColorCount ColorCount() const { return look_.ColorCount; }
    void SetColorCount(TRYXColorCount count);

    TRYXGradientStyle Style() const { return look_.Style; }
    void SetStyle(TRYXGradientStyle style) { ChangeTo(look_.Style, style); }

    /// Whether the gradient has a palette of its colours, and realizes it for painting.
    bool PaletteRealize() const { return look_.PaletteRealize; }
    void SetPaletteRealize(bool realize) { ChangeTo(look_.PaletteRealize, realize); }

    /// These two are valid until the next change. The palette is null without `PaletteRealize`.
    std::span<const TColor> Colors() const { return colors_; }
    HPALETTE GetPalette() const { return palette_; }

    /// Builds the colours and the palette anew, as every change does.
    void InitPalette();
    /// Drops both until then.
    void DestroyPalette();

    /// Selects and realizes the palette, if there is one, for as long as the result lives.
    TSelectedPalette SetRealPalette(TCanvas& canvas) const;

    /// `PaletteRealize` decides on `gfPalette`, whatever `flags` say.
    void PaintGradient(TCanvas& canvas, const TRect& rect, TRYXGradientFlags flags = {}) const;

private:
    struct TLook {
        TColor Color = clBlue;
        TColor EndColor = clBlack;
        TRYXColorCount ColorCount = 16;
        TRYXGradientStyle Style = TRYXGradientStyle::gstVertical;
        bool PaletteRealize = false;
    };

    TLook look_;
    std::vector<TColor> colors_;
    TOwnedPalette palette_;
};

}  // namespace ryx
