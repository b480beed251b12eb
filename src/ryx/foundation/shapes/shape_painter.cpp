/*
 * Paints a shape from back to front: the shadow, the bitmap, the body with its line, and the bevel
 * last. `RYXShapeDraw` takes or computes the outline and hands it to a painter that lives for that
 * one call. The painter cuts the points into an outer and an inner ring. Shadow, bitmap mask and
 * body share one method that moves a ring into place and draws it as a polygon, ellipse, rectangle
 * or rounded rectangle.
 */
#include <ryx/foundation/shapes/shape_painter.h>

#include <ryx/foundation/core/ryx_application.h>
#include <ryx/foundation/drawing/blit.h>
#include <ryx/foundation/shapes/shape_bevel.h>
#include <ryx/platform/graphics/gdi.h>

#include <vector>

namespace ryx {
namespace {

using enum TRYXShapeType;

class TShapePainter {
public:
    TShapePainter(const TRect& rect, TCanvas& canvas, const TRYXShapeFigure& figure, const TRYXPointList& outline)
        : rect_(rect), canvas_(canvas), figure_(figure), shadowOffset_(figure.ShadowOffset()) {
        const auto points = outline.Points();
        const auto length = static_cast<std::size_t>(RingLength(figure.Shape));
        if (figure.Teeth) {
            outer_ = inner_ = points;
        } else if (points.size() >= 2 * length) {
            // A plain rectangle has rings of 2 points and so needs 4; with fewer, both rings stay
            // empty and `Paint` draws nothing.
            outer_ = points.first(length);
            inner_ = points.subspan(length, length);
        }
    }

    void Paint(const TRYXShapeFilling& filling) {
        if (outer_.empty()) return;
        if (shadowOffset_ != 0) PaintShadow(*figure_.Shadow);
        if (filling.Bitmap) PaintBitmap(*filling.Bitmap, TColor{ColorToRGB(filling.Color)});
        PaintBody(filling);
        if (figure_.Bevel) {
            const auto ring = Moved(outer_, rect_.TopLeft() - Lift());
            DrawShapeBevel(canvas_, figure_, *figure_.Bevel, ring, figure_.CornerSize(rect_.Size()));
        }
    }

private:
    static std::vector<TPoint> Moved(std::span<const TPoint> ring, TPoint by) {
        std::vector<TPoint> moved(ring.begin(), ring.end());
        RYXOffsetPointArray(moved, by.X, by.Y);
        return moved;
    }

    /// From the shape to its shadow.
    TPoint Lift() const { return {shadowOffset_, shadowOffset_}; }

    void UsePen(TCanvas& canvas, TColor color) const {
        // A clear pen stands for width 0, because GDI draws a pen of that width one pixel thick. A
        // missing bevel still gives a line.
        const bool hasLine = !figure_.Bevel || figure_.Bevel->Width() != 0;
        canvas.Pen().Set(color, figure_.PenWidth(), hasLine ? TPenStyle::psSolid : TPenStyle::psClear);
    }

    /// `origin` is where the area starts on the canvas. Unlike `lift`, it does not apply to the corner size.
    void DrawRing(TCanvas& canvas, std::span<const TPoint> ring, TPoint origin, TPoint lift) const {
        if (figure_.Teeth || !IsOneOf(figure_.Shape, stEllipse, stRectangle, stRoundRect)) {
            return canvas.Polygon(Moved(ring, origin - lift));
        }
        const TRect box = TRect(ring[0].X, ring[0].Y, ring[1].X, ring[1].Y).Moved(origin - lift);
        if (figure_.Shape == stEllipse) return canvas.Ellipse(box);
        if (figure_.Shape == stRectangle) return canvas.Rectangle(box);
        // The third point is a size but carries the shadow offset too: (24, 24) with a lift of (4,
        // 4) gives corners of 20 by 20.
        const TPoint corner = ring[2] - lift;
        canvas.RoundRect(box, corner.X, corner.Y);
    }

    void PaintShadow(const TRYXShadow& shadow) {
        canvas_.Pen().Set(clBlack, 1, TPenStyle::psClear);
        if (shadow.Style() == TRYXShadowStyle::hssTracing) {
            canvas_.Brush().SetBitmap(&RYXApplication().GetBrushBitmap(shadow.Color()));
            // The mode covers the fill as well as the line, so the pattern is ANDed with what is
            // already on the canvas.
            canvas_.Pen().SetMode(TPenMode::pmMask);
        } else {
            canvas_.Brush().Set(shadow.Color());
        }
        DrawRing(canvas_, outer_, rect_.TopLeft(), {});
    }

    void PaintBitmap(const TBitmap& bitmap, TColor around) {
        if (rect_.Empty() || bitmap.Empty()) return;
        // The two mask colours must differ. Comparing pixel values also catches a system colour
        // that happens to be white.
        const TColor inside = ToPixel(around) == ToPixel(clWhite) ? clBlack : clWhite;
        const TSize size = bitmap.Rect().Intersection(TRect(rect_.Size())).Size();
        TBitmap mask(size);
        mask.Canvas().Brush().Set(around);
        mask.Canvas().FillRect(mask.Rect());
        mask.Canvas().Brush().Set(inside);
        UsePen(mask.Canvas(), inside);
        DrawRing(mask.Canvas(), inner_, {}, Lift());

        TBitmap picture(bitmap);
        picture.SetSize(size);
        RYXMaskBmpDraw(canvas_, rect_, mask, picture, inside, around);
    }

    void PaintBody(const TRYXShapeFilling& filling) {
        TBrush& brush = canvas_.Brush();
        // Over a bitmap the brush is clear, so the body adds just the line and leaves the picture
        // showing.
        filling.Bitmap ? brush.Set(brush.Color(), TBrushStyle::bsClear) : brush.Assign(filling.Brush);

        // Under a sunken or raised bevel, the line merges with the filling.
        const TRYXSimpleBevel* bevel = figure_.Bevel;
        const TColor plain = bevel ? bevel->Color() : clBlack;
        UsePen(canvas_, bevel && bevel->Style() != TRYXSimpleBevelStyle::sbNormal ? brush.Color() : plain);

        if (brush.Style() == TBrushStyle::bsSolid) return DrawRing(canvas_, inner_, rect_.TopLeft(), Lift());
        // GDI fills the gaps of a hatched brush with the background colour only in opaque mode, so
        // both settings come before the drawing.
        const TDCSetting color(canvas_.Handle(), SetBkColor, ColorToRGB(filling.BrushBackColor));
        const TDCSetting mode(canvas_.Handle(), SetBkMode, OPAQUE);
        DrawRing(canvas_, inner_, rect_.TopLeft(), Lift());
    }

    TRect rect_;
    TCanvas& canvas_;
    const TRYXShapeFigure& figure_;
    int shadowOffset_;
    // The shadow and bevel use the outer ring. The mask and body use the inner one: a pen of width
    // 4 centred on it reaches 2 outward, back to the outer ring.
    std::span<const TPoint> outer_;
    std::span<const TPoint> inner_;
};

}  // namespace

void RYXShapeDraw(const TRect& rect, TCanvas& canvas, const TRYXShapeFigure& figure, const TRYXShapeFilling& filling,
                  const TRYXPointList* outline) {
    // Has to be a named local, since the painter keeps views of its points until `Paint` returns.
    const TRYXPointList own = outline ? TRYXPointList() : RYXShapeCalc(rect, figure);
    TShapePainter(rect, canvas, figure, outline ? *outline : own).Paint(filling);
}

}  // namespace ryx
