/*
 * Draws text as a grid of equal cells: a character gets a copy of a cached bitmap with its
 * segments unlit, then the lit segments as polygons on top. `PaintLED` builds the bitmap when it
 * is empty, and a change to the measures, the unlit colour or the background clears it. Measuring
 * and painting share `LayOut`, so both count the same rows and columns, and both advance the
 * flash.
 */
#include <ryx/controls/graphic/displays/led.h>

#include <ryx/platform/ui/control.h>

#include <algorithm>

namespace ryx {
namespace {

constexpr auto kAllSegments = TRYXLEDSegments::FromBits(0xFFFF);

/// Shorter bars leave no room for what lies between them.
constexpr int kMinSizeForLetters = 4;

constexpr int kPatternSize = 8;

TBitmap Checker(TColor back, TColor fore) {
    TPixels pixels({kPatternSize, kPatternSize}, ToPixel(back));
    for (int y = 0; y < kPatternSize; ++y) {
        // Starts at 0 on even rows and at 1 on odd ones, which colours the pixels where x + y is
        // even. The even pattern size lets tiles join without a seam.
        for (int x = y % 2; x < kPatternSize; x += 2) pixels(x, y) = ToPixel(fore);
    }
    return TBitmap(pixels);
}

void PaintSegments(TCanvas& canvas, const TRYXLEDCell& cell, TPoint corner, TRYXLEDSegments segments) {
    for (const TRYXLEDSegment segment : EnumValues<TRYXLEDSegment>()) {
        if (!segments.Contains(segment)) continue;
        if (const auto outline = cell.Outline(segment, corner)) canvas.Polygon(*outline);
    }
}

/// Calls `visit` with each character that takes a cell, and its column and row. Returns the number of rows. Neither
/// count passes what a control could show.
template <class Visitor>
int LayOut(std::string_view text, Visitor visit) {
    // For "AB\rC" the visits are A at column 0 and B at column 1 of row 0, then C at column 0 of
    // row 1, and the result is 2. Empty text counts as one row.
    int column = 0;
    int row = 0;
    for (const char character : text) {
        if (character == '\r') {
            row = std::min(row + 1, kMaxCoordinate);
            column = 0;
        } else if (static_cast<unsigned char>(character) >= ' ' && column < kMaxCoordinate) {
            // The cast in the test keeps characters above 127 from passing for control characters
            // where `char` is signed.
            visit(character, column++, row);
        }
    }
    return row + 1;
}

}  // namespace

void TRYXLED::Describe(TClassBuilder<TRYXLED>& led) {
    using T = TRYXLED;
    const TLook initial;
    led.Property("ActiveColor", &T::ActiveColor, &T::SetActiveColor).Default(initial.ActiveColor);
    led.Property("DisabledDigits", &T::DisabledDigits, &T::SetDisabledDigits).Default(initial.DisabledDigits);
    led.Property("Horzsize", &T::Horzsize, &T::SetHorzsize).Range(0, kMaxSize);
    led.Property("InActiveColor", &T::InActiveColor, &T::SetInActiveColor).Default(initial.InActiveColor);
    led.Property("Thickness", &T::Thickness, &T::SetThickness).Range(0, kMaxSize).Default(initial.Cell.Thickness);
    led.Property("Vertsize", &T::Vertsize, &T::SetVertsize).Range(0, kMaxSize);
}

void TRYXLED::Assign(const TPersistent& source) {
    if (&source == this) return;
    const auto* led = dynamic_cast<const TRYXLED*>(&source);
    if (!led) return Inherited::Assign(source);
    look_ = led->look_;
    CellChanged();
}

void TRYXLED::SetInActiveColor(TColor color) {
    if (SetField(look_.InActiveColor, color)) CellChanged();
}

void TRYXLED::SetBackColor(TColor color) {
    // The label calls this from its `Paint`, so the cached cell is dropped only when `SetField`
    // reports a change.
    if (SetField(backColor_, color)) CellChanged();
}

void TRYXLED::SetMeasure(int& measure, int value) {
    if (SetField(measure, std::clamp(value, 0, kMaxSize))) CellChanged();
}

void TRYXLED::CellChanged() {
    // Must come before `Change`, so that a repaint it sets off cannot use the old cell.
    unlitCell_.Clear();
    Change();
}

void TRYXLED::BeginFlash() {
    flashing_ = true;
}

void TRYXLED::EndFlash() {
    flashing_ = false;
    Change();
}

void TRYXLED::StepFlash() {
    if (flashing_) flashLit_ = !flashLit_;
}

TRect TRYXLED::CalcBoundsRect(std::string_view text, int margin) {
    int columns = 1;
    const int rows = LayOut(text, [&](char, int column, int) { columns = std::max(columns, column + 1); });
    StepFlash();
    // With the default cell of 19 by 28 pixels, two characters and a margin of 2 give 2 * 19 + 4 +
    // 1 = 43 by 28 + 4 = 32.
    return {0, 0, columns * GetWidth() + 2 * margin + 1, rows * GetHeight() + 2 * margin};
}

void TRYXLED::PaintLED(TCanvas& canvas, const TRect& rect, std::string_view text, bool enabled) {
    if (unlitCell_.Size().Empty()) CreateBmp();
    const TRYXLEDSegments lightable = LightableSegments(enabled);
    const TSize cell = look_.Cell.Size();
    // Odd measures make a segment stand out of its cell, into a neighbour that may be the only one to show.
    const TRect visible = canvas.ClipRect().Inflated(cell.Width, cell.Height);

    canvas.Pen().Set(look_.ActiveColor);
    canvas.Brush().Set(look_.ActiveColor);
    LayOut(text, [&](char character, int column, int row) {
        const TPoint corner = rect.TopLeft() + TPoint(column * cell.Width, row * cell.Height);
        if (visible.Intersects({corner, cell})) PaintCharacter(canvas, corner, RYXLEDSegmentsOf(character) & lightable);
    });
    // Comes after the drawing, so this paint shows one state throughout and the next shows the
    // other.
    StepFlash();
}

TRYXLEDSegments TRYXLED::LightableSegments(bool enabled) const {
    // With no segment lightable the unlit cells are still drawn, so the text goes dark but keeps
    // its place.
    if ((look_.DisabledDigits && !enabled) || (flashing_ && !flashLit_)) return {};
    return std::min(Horzsize(), Vertsize()) >= kMinSizeForLetters ? kAllSegments : kDigitSegments;
}

void TRYXLED::PaintCharacter(TCanvas& canvas, TPoint corner, TRYXLEDSegments lit) const {
    canvas.Draw(corner.X, corner.Y, unlitCell_);
    PaintSegments(canvas, look_.Cell, corner, lit);
}

void TRYXLED::CreateBmp() {
    const TSize size = look_.Cell.Size();
    // Zero measures leave the bitmap empty, and `PaintLED` then tries again at its next call.
    if (size.Empty()) return;
    unlitCell_.SetSize(size);
    TCanvas& canvas = unlitCell_.Canvas();
    canvas.Brush().Set(backColor_);
    canvas.FillRect(TRect(size));

    const TBitmap checker = Checker(backColor_, look_.InActiveColor);
    // Without a pen, the unlit segments get no solid edge round their dither.
    canvas.Pen().SetStyle(TPenStyle::psClear);
    canvas.Brush().SetBitmap(&checker);
    PaintSegments(canvas, look_.Cell, {}, kAllSegments);
    // Detaches the pattern before the local `checker` is destroyed.
    canvas.Brush().SetBitmap(nullptr);
}

}  // namespace ryx
