/*
 * Paints one shape as a grid of equal cells. Each axis keeps an extent, a gap and a count, and
 * when the counts rule, `Paint` first derives the extents from the control's size. A single cell
 * is then drawn into a bitmap and repeated: an opaque control copies it cell by cell, while a
 * transparent one tiles it with the gap included.
 */
#include <ryx/controls/graphic/shapes/repeated_shape.h>

#include <ryx/controls/graphic/shapes/fill_painting.h>
#include <ryx/foundation/drawing/bitmap_fill.h>
#include <ryx/foundation/drawing/blit.h>
#include <ryx/platform/runtime/numbers.h>

#include <algorithm>

namespace ryx {

void TRYXRepeatedShape::Describe(TClassBuilder<TRYXRepeatedShape>& grid) {
    using T = TRYXRepeatedShape;
    grid.Property("ShapeWidth", &T::ShapeWidth, &T::SetShapeWidth).Default(0);
    grid.Property("ShapeHeight", &T::ShapeHeight, &T::SetShapeHeight).Default(0);
    grid.Property("HorOffset", &T::HorOffset, &T::SetHorOffset).Default(0);
    grid.Property("VerOffset", &T::VerOffset, &T::SetVerOffset).Default(0);
    grid.Property("HorCount", &T::HorCount, &T::SetHorCount).Default(kDefaultCount);
    grid.Property("VerCount", &T::VerCount, &T::SetVerCount).Default(kDefaultCount);
    grid.Property("SetPerCount", &T::SetPerCount, &T::SetSetPerCount).Default(true);
}

// The gaps come off first and the cells share the rest: 5 cells with a gap of 5 in 100 pixels get
// (100 - 20) / 5 = 16. Gaps wider than the length give a negative share.
long double TRYXRepeatedShape::TAxis::Share(int length) const {
    return Count > 0 ? (length - (Count - 1.0L) * Gap) / Count : 0;
}

int TRYXRepeatedShape::TAxis::CellLength() const {
    return std::clamp(Extent, 0, kMaxCoordinate);
}

int TRYXRepeatedShape::TAxis::Pitch() const {
    return CellLength() + std::clamp(Gap, -2 * kMaxCoordinate, kMaxCoordinate);
}

int TRYXRepeatedShape::TAxis::Visible(int count, int length) const {
    // A negative gap can stack the cells, or lead them out at the near edge.
    const int pitch = Pitch();
    if (pitch == 0) return 1;
    // With a pitch of 30 in 100 pixels, 99 / 30 + 1 = 4 cells start at 0, 30, 60 and 90. With
    // cells of 20 and a pitch of -5, 19 / 5 + 1 = 4 start at 0 to -15.
    return std::min(count, pitch > 0 ? (length - 1) / pitch + 1 : (CellLength() - 1) / -pitch + 1);
}

TRect TRYXRepeatedShape::GetGradientRect() {
    if (!setPerCount_) return TRect(CellSize());
    // Rounds where `Paint` truncates, so a share of 16.6 gives 17 here and 16 there.
    const auto rounded = [](long double share) { return std::clamp(Round(share), 0, kMaxCoordinate); };
    return {0, 0, rounded(columns_.Share(Width())), rounded(rows_.Share(Height()))};
}

void TRYXRepeatedShape::Paint() {
    if (IsLoading() || ClientRect().Empty()) return;
    if (!Transparent()) FillControl();
    if (setPerCount_) {
        columns_.Extent = Trunc(columns_.Share(Width()));
        rows_.Extent = Trunc(rows_.Share(Height()));
    }
    if (!CellSize().Empty()) {
        const TSelectedPalette palette = SelectGradientPalette(ShapeFill(), Canvas());
        Transparent() ? TileTransparentCells() : CopyOpaqueCells();
    }
    if (!CaptionClip()) DrawCaption(Canvas(), ClientRect());
}

// The shape keeps its full `CellSize()`, so a smaller bitmap cuts it off, and a larger one leaves
// a margin in `Color()` for the gap.
TBitmap TRYXRepeatedShape::DrawCell(TSize size) {
    TBitmap cell;
    RYXBmpCreateFromRect(cell, TRect(size), Color());
    TRYXShapeFigure figure = Figure();
    figure.Teeth = nullptr;
    const TRYXFillBrush brush(ShapeFill(), Brush());
    const TBitmap* picture = IsPictureFill(ShapeFill()) ? &FillBitmap() : nullptr;
    RYXShapeDraw(TRect(CellSize()), cell.Canvas(), figure, Filling(brush, picture));
    return cell;
}

void TRYXRepeatedShape::TileTransparentCells() {
    using enum TRYXBlitFlag;
    const TSize tile{std::min(columns_.Pitch(), Width()), std::min(rows_.Pitch(), Height())};
    // A negative gap as large as the cell leaves no tile to repeat.
    if (tile.Empty()) return;
    const TSize grid{columns_.Visible(columns_.Count, Width()) * tile.Width,
                     rows_.Visible(rows_.Count, Height()) * tile.Height};
    const TRect area = setPerCount_ ? TRect(grid) : ClientRect();
    RYXBmpClipDraw(Canvas(), area, DrawCell(tile), {bfClip, bfTile, bfTransparent}, Color());
}

void TRYXRepeatedShape::CopyOpaqueCells() {
    const auto cells = [this](const TAxis& axis, int length) {
        // `Paint` leaves out empty cells, so this never divides by 0.
        return axis.Visible(setPerCount_ ? axis.Count : length / axis.CellLength() + 1, length);
    };
    const int columnCount = cells(columns_, Width());
    const int rowCount = cells(rows_, Height());
    const TBitmap cell = DrawCell(TRect(CellSize()).Intersection(ClientRect()).Size());
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            Canvas().Draw(column * columns_.Pitch(), row * rows_.Pitch(), cell);
        }
    }
}

}  // namespace ryx
