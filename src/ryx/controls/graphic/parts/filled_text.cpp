#include <ryx/controls/graphic/parts/filled_text.h>

#include <ryx/foundation/drawing/bitmap_fill.h>
#include <ryx/foundation/drawing/blit.h>

namespace ryx {
namespace {

/// The smoothed edges of letters would have neither the font's colour nor the background's, and stay as a fringe.
void StopSmoothing(TFont& font) {
    LOGFONTA description = font.LogFont();
    description.lfQuality = NONANTIALIASED_QUALITY;
    font.SetLogFont(description);
}

}  // namespace

void RYXDrawFilledText(TCanvas& canvas, const TRect& rect, const TFont& font, const TRYXFillObject& fill,
                       TColor backColor, const TRYXLetterPainter& drawLetters) {
    // The bitmaps hold only what is to be seen, of which `whole` may be many times the size.
    const TRect shown = rect.Intersection(canvas.ClipRect());
    if (shown.Empty()) return;
    const TRect whole = rect.Moved(-shown.Left, -shown.Top);

    TFont sharpFont;
    sharpFont.Assign(font);
    StopSmoothing(sharpFont);
    TBitmap stencil;
    RYXBmpCreateFromRect(stencil, shown, backColor);
    drawLetters(stencil.Canvas(), whole, sharpFont);

    TBitmap picture(shown.Size());
    SetBrushOrgEx(picture.Canvas().Handle(), whole.Left, whole.Top, nullptr);
    fill.FillCanvas(picture.Canvas(), whole, fill.Style() == TRYXFillStyle::sfBrush ? backColor : font.Color());
    RYXMaskBmpDraw(canvas, shown, stencil, picture, font.Color(), backColor);
}

}  // namespace ryx
