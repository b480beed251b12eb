/*
 * Paints a rectangle in the way the fill's style asks for: a brush, a repeated pattern, a picture
 * or a gradient. FillCanvas picks the painter by style, and ClipFill does the same inside a clip
 * region. The brush and picture painters call FillBackground first where they leave the area open,
 * and that paints only with foFillInner. Alignment and offsets matter to a picture in tmNone
 * alone, so their setters share one test before they announce a change.
 */
#include <ryx/foundation/styles/fill_object.h>

#include <ryx/foundation/drawing/blit.h>
#include <ryx/foundation/styles/tile_mode.h>
#include <ryx/foundation/system/windows_version.h>
#include <ryx/platform/runtime/scope.h>

namespace ryx {
namespace {

using enum TRYXFillOption;
using enum TRYXFillStyle;
using enum TRYXTileMode;

/// The only size of pattern that Windows 95 and 98 can brush with.
constexpr TSize kSmallPattern{8, 8};

/// Far out of sight, and far from an overflow.
constexpr int kMaxOffset = 1 << 24;

// Windows NT brushes with the whole bitmap. Elsewhere the top left 8 by 8 pixels are copied out,
// so a 32 by 32 bitmap repeats only that corner.
TBitmap BrushPatternOf(const TBitmap& bitmap) {
    if (RYXSIWindowsNT()) return bitmap;
    TBitmap pattern(kSmallPattern);
    pattern.Canvas().CopyRect(pattern.Rect(), bitmap.Canvas(), pattern.Rect());
    return pattern;
}

}  // namespace

void TRYXFillObject::Describe(TClassBuilder<TRYXFillObject>& fill) {
    using T = TRYXFillObject;
    // These defaults repeat the initial values of the fields, so change both together.
    fill.Property("Alignment", &T::Alignment, &T::SetAlignment).Default(TRYXAlignment::agTopLeft);
    fill.Property("Brush", &T::Brush, &T::SetBrush);
    fill.Property("OffsetX", &T::OffsetX, &T::SetOffsetX).Default(0);
    fill.Property("OffsetY", &T::OffsetY, &T::SetOffsetY).Default(0);
    fill.Property("Options", &T::Options, &T::SetOptions).Default(kDefaultOptions);
}

TRYXFillObject::TRYXFillObject() {
    SetStyle(sfNone);
    // SetBrush and the writable Brush() never call Change themselves, so news of an edited brush
    // depends on this watch.
    Watch(brush_);
}

void TRYXFillObject::Assign(const TPersistent& source) {
    if (&source == this) return;
    const auto* fill = dynamic_cast<const TRYXFillObject*>(&source);
    if (!fill) return Inherited::Assign(source);
    // The options are written straight to the field, which announces nothing. Endupdate(true)
    // closes the update once brush, options and sources are all in place.
    BeginUpdate();
    SetBrush(fill->brush_);
    options_ = fill->options_;
    CopySources(*fill);
    Endupdate(true);
}

void TRYXFillObject::SetAlignment(TRYXAlignment alignment) {
    if (SetField(alignment_, alignment)) PlacementChanged();
}

void TRYXFillObject::SetOffsetX(int offset) {
    if (SetField(offset_.X, offset)) PlacementChanged();
}

void TRYXFillObject::SetOffsetY(int offset) {
    if (SetField(offset_.Y, offset)) PlacementChanged();
}

// Painting reads the alignment and offsets only in PlaceOf, which FillWithPicture calls in tmNone
// alone. In other modes the new value is just stored.
void TRYXFillObject::PlacementChanged() {
    if (GetBitmap() && TileMode() == tmNone) Change();
}

bool TRYXFillObject::GetTransparent() const {
    // This test has to precede the options: foFillInner is on by default and would make an empty
    // fill count as opaque.
    if (Style() == sfNone) return true;
    if (options_.Contains(foFillInner)) return false;
    if (Style() == sfBrush) return brush_.Style() != TBrushStyle::bsSolid;
    return GetBitmap() && IsOneOf(TileMode(), tmNone, tmCenter);
}

bool TRYXFillObject::FillCanvas(TCanvas& canvas, const TRect& rect, TColor color) const {
    switch (Style()) {
        case sfNone: break;
        case sfBrush: FillWithBrush(canvas, rect, color); break;
        case sfBrushBitmap: FillWithPattern(canvas, rect); break;
        case sfBitmap:
        case sfBitmapList: FillWithPicture(canvas, rect, *GetBitmap(), color); break;
        case sfGradient:
            Gradient().PaintGradient(
                canvas, rect,
                TRYXGradientFlags().With(TRYXGradientFlag::gfOffScreen, options_.Contains(foGrUseBitmap)));
            break;
    }
    // The result comes from GetEmpty and not from what was painted.
    return !GetEmpty();
}

bool TRYXFillObject::ClipFill(TCanvas& canvas, const TRect& rect, TColor color) const {
    // The clip needs a name to live until FillCanvas has returned. It matters for a picture that
    // its offset pushes across the edge of the rectangle.
    const TClipScope clip(canvas.Handle(), rect);
    return FillCanvas(canvas, rect, color);
}

void TRYXFillObject::FillBackground(TCanvas& canvas, const TRect& rect, TColor color) const {
    if (!options_.Contains(foFillInner)) return;
    canvas.Brush().Set(color);
    canvas.FillRect(rect);
}

void TRYXFillObject::FillWithBrush(TCanvas& canvas, const TRect& rect, TColor color) const {
    // The background comes first because it sets the canvas brush to the plain colour, which the
    // next line replaces with the fill's own.
    if (brush_.Style() == TBrushStyle::bsClear) FillBackground(canvas, rect, color);
    canvas.Brush().Assign(brush_);
    canvas.Pen().SetColor(color);
    if (brush_.Style() == TBrushStyle::bsSolid) return canvas.FillRect(rect);

    // GDI paints the gaps of a hatch in the background colour, and only in OPAQUE mode. SetBkColor
    // takes no system colour index, hence ColorToRGB.
    const TDCSetting gapColor(canvas.Handle(), SetBkColor, ColorToRGB(color));
    const TDCSetting paintGaps(canvas.Handle(), SetBkMode, OPAQUE);
    canvas.FillRect(rect);
}

void TRYXFillObject::FillWithPattern(TCanvas& canvas, const TRect& rect) const {
    // Runs on every way out, an exception included, so the canvas brush does not keep the pattern.
    const TFinally dropPattern([&canvas] { canvas.Brush().SetBitmap(nullptr); });
    if (!Bitmap().Empty()) {
        const TBitmap pattern = BrushPatternOf(Bitmap());
        canvas.Brush().SetBitmap(&pattern);
    }
    canvas.FillRect(rect);
}

void TRYXFillObject::FillWithPicture(TCanvas& canvas, const TRect& rect, const TBitmap& picture, TColor color) const {
    using enum TRYXBlitFlag;
    // The remaining tile modes cover the whole rectangle with a picture that is not empty, so a
    // background would be wasted there.
    if (picture.Empty() || IsOneOf(TileMode(), tmNone, tmCenter)) FillBackground(canvas, rect, color);

    const auto mode = RYXTileMode2DSF(TileMode()).With(bfPalette, !options_.Contains(foQuickDraw));
    RYXBmpDraw(canvas, TileMode() == tmNone ? PlaceOf(picture, rect) : rect, picture, mode);
}

TRect TRYXFillObject::PlaceOf(const TBitmap& picture, const TRect& rect) const {
    // An offset of 2,000,000,000 is cut to 16,777,216, so adding it to an ordinary coordinate
    // cannot overflow. With offsets 5 and 7, a 32 by 32 picture at the top left of a rectangle at
    // the origin takes (5, 7, 37, 39).
    return RYXAlignRect(alignment_, picture.Rect(), rect)
        .Moved(std::clamp(offset_.X, -kMaxOffset, kMaxOffset), std::clamp(offset_.Y, -kMaxOffset, kMaxOffset));
}

}  // namespace ryx
