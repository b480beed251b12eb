#pragma once

#include <ryx/controls/graphic/shapes/base_shape.h>

namespace ryx {

/// A grid of equal shapes, each filled with `ShapeFill`. Cells without a width or a height show nothing.
class RYX_API TRYXRepeatedShape : public TRYXBaseShape {
    RYX_CLASS(TRYXRepeatedShape, TRYXBaseShape)
    static void Describe(TClassBuilder<TRYXRepeatedShape>&);

public:
    explicit TRYXRepeatedShape(const TInit& init) : TRYXBaseShape(init, TRYXShapeControlMode::scmShapeFill) {}

    /// Whether `HorCount` by `VerCount` shapes share the control; painting then writes their size into `ShapeWidth`
    /// and `ShapeHeight`. Otherwise shapes of that size cover it.
    bool SetPerCount() const { return setPerCount_; }
    void SetSetPerCount(bool perCount) { ChangeTo(setPerCount_, perCount); }

    int HorCount() const { return columns_.Count; }
    void SetHorCount(int count) { ChangeTo(columns_.Count, count); }
    int VerCount() const { return rows_.Count; }
    void SetVerCount(int count) { ChangeTo(rows_.Count, count); }

    int ShapeWidth() const { return columns_.Extent; }
    void SetShapeWidth(int width) { ChangeTo(columns_.Extent, width); }
    int ShapeHeight() const { return rows_.Extent; }
    void SetShapeHeight(int height) { ChangeTo(rows_.Extent, height); }

    /// The gaps between the columns and between the rows.
    int HorOffset() const { return columns_.Gap; }
    void SetHorOffset(int gap) { ChangeTo(columns_.Gap, gap); }
    int VerOffset() const { return rows_.Gap; }
    void SetVerOffset(int gap) { ChangeTo(rows_.Gap, gap); }

protected:
    /// One cell.
    TRect GetGradientRect() override;
    void Paint() override;
    HPALETTE GetPalette() override { return ShapeFill().GetPalette(); }

private:
    static constexpr int kDefaultCount = 5;

    /// The grid in one direction.
    struct TAxis {
        int Extent = 0;
        int Gap = 0;
        int Count = kDefaultCount;

        /// The extent at which `Count` cells and their gaps take up `length`.
        long double Share(int length) const;
        /// `Extent`, and the distance from one cell to the next, within what can be drawn.
        int CellLength() const;
        int Pitch() const;
        /// How many of the first `count` cells reach into `length`.
        int Visible(int count, int length) const;
    };

    TSize CellSize() const { return {columns_.CellLength(), rows_.CellLength()}; }
    TBitmap DrawCell(TSize size);
    void TileTransparentCells();
    void CopyOpaqueCells();

    TAxis columns_;
    TAxis rows_;
    bool setPerCount_ = true;
};

}  // namespace ryx
