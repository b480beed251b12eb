/*
 * Turns a fill's settings into a bitmap, a selected palette or a brush, depending on its style.
 */
#include <ryx/controls/graphic/shapes/fill_painting.h>

#include <ryx/foundation/drawing/bitmap_fill.h>
#include <ryx/foundation/drawing/blit.h>
#include <ryx/foundation/styles/tile_mode.h>

namespace ryx {

using enum TRYXFillStyle;

bool IsPictureFill(const TRYXShapeFill& fill) {
    return IsOneOf(fill.Style(), sfBitmap, sfBitmapList, sfGradient);
}

// An empty size gives an empty bitmap, which callers have to test for before they draw on it.
// Where the fill has no picture, the background colour remains.
TBitmap RenderFill(const TRYXShapeFill& fill, TSize size, const TRect& area, TColor background) {
    TBitmap rendered;
    if (size.Empty()) return rendered;
    RYXBmpCreateFromRect(rendered, TRect(size), background);
    if (fill.Style() == sfGradient) {
        fill.Gradient().PaintGradient(rendered.Canvas(), area);
    } else if (const TBitmap* picture = fill.GetBitmap(); picture && !picture->Empty()) {
        RYXBmpDraw(rendered.Canvas(), area, *picture, RYXTileMode2DSF(fill.TileMode()));
    }
    return rendered;
}

TSelectedPalette SelectGradientPalette(const TRYXShapeFill& fill, TCanvas& canvas) {
    if (fill.Style() == sfGradient) return fill.Gradient().SetRealPalette(canvas);
    // The null palette stands for no selection, so callers can hold the result whatever the style.
    return {canvas.Handle(), nullptr};
}

// Gradients and bitmap fills get the control's own brush too, as they fall under the default.
TRYXFillBrush::TRYXFillBrush(const TRYXShapeFill& fill, const TBrush& own) {
    switch (fill.Style()) {
        case sfNone: SetStyle(TBrushStyle::bsClear); break;
        case sfBrushBitmap: SetBitmap(&fill.Bitmap()); break;
        default: TBrush::Assign(own);
    }
}

}  // namespace ryx
