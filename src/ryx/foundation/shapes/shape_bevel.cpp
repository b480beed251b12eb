/*
 * Draws a bevel as two sets of lines, one for the edges that count as upper and one for the rest,
 * in colours that an inset style swaps. `DrawShapeBevel` picks the way: a toothed figure is
 * treated as a general polygon, while the other shapes have a method each that addresses the ring
 * by fixed indices. Those indices rely on the order in which `RYXShapeCalc` lists the points. The
 * canvas's pen is set before each line and is left changed.
 */
#include <ryx/foundation/shapes/shape_bevel.h>

#include <cstdint>

namespace ryx {
namespace {

using enum TRYXShapeType;

// Holds references to the canvas and the ring, so it must not outlive either.
class TBevelPainter {
public:
    // `near_` and `far_` share out the pen's width around its middle line: a width of 4 gives 2
    // and 1, a width of 5 gives 2 and 2, and a width of 1 gives 0 and 0.
    TBevelPainter(TCanvas& canvas, const TRYXSimpleBevel& bevel, int penWidth, std::span<const TPoint> ring)
        : canvas_(canvas),
          ring_(ring),
          width_(penWidth),
          near_(penWidth / 2),
          far_((penWidth - 1) / 2),
          upper_(bevel.Style() == TRYXSimpleBevelStyle::sbInset ? bevel.ShadowColor() : bevel.LightColor()),
          lower_(bevel.Style() == TRYXSimpleBevelStyle::sbInset ? bevel.LightColor() : bevel.ShadowColor()) {}

    void Shape(TRYXShapeType shape, int cornerSize) {
        switch (shape) {
            case stEllipse: return Ellipse();
            case stRectangle: return Rectangle();
            case stRoundRect: return RoundRect(cornerSize);
            case stDirectUp: return TriangleUp();
            case stDirectRight: return TriangleRight();
            case stDirectDown: return TriangleDown();
            case stDirectLeft: return TriangleLeft();
            case stDiamond: return Diamond();
            case stComb: return Comb();
            case stOctagon: return Octagon();
            case stStar: return Star();
        }
    }

    /// Any polygon: each edge takes its colour from the way it faces.
    void Polygon() {
        // The sum is twice the signed area of the ring. With Y growing downwards it is positive
        // for a ring that runs clockwise on the screen. The products are taken in 64 bits because
        // two large coordinates would overflow an int.
        std::int64_t area = 0;
        for (std::size_t i = 0; i < ring_.size(); ++i) {
            area += std::int64_t{ring_[i].X} * After(i).Y - std::int64_t{ring_[i].Y} * After(i).X;
        }
        const int clockwise = area > 0 ? 1 : -1;
        for (std::size_t i = 0; i < ring_.size(); ++i) {
            const TPoint run = After(i) - ring_[i];
            // In a clockwise ring an edge running right or up has the outside above it or to its
            // left, so it is upper. A square run clockwise from its top left has the runs (10, 0),
            // (0, 10), (-10, 0) and (0, -10), which give upper, lower, lower, upper. A ring the
            // other way round flips the sign.
            Line(clockwise * (run.X - run.Y) > 0 ? upper_ : lower_, {ring_[i], After(i)});
        }
    }

private:
    TPoint At(std::size_t index, int dx = 0, int dy = 0) const { return ring_[index] + TPoint(dx, dy); }
    // The last point is followed by the first, which closes the ring without a repeated point.
    TPoint After(std::size_t index) const { return ring_[(index + 1) % ring_.size()]; }

    /// Where the middle of the pen runs in a shape that is given by its box.
    TRect Box() const { return {ring_[0].X + near_, ring_[0].Y + near_, ring_[1].X - far_, ring_[1].Y - far_}; }

    void Line(TColor color, std::initializer_list<TPoint> points) {
        canvas_.Pen().Set(color, width_);
        canvas_.Polyline(points);
    }

    void Arc(TColor color, const TRect& bounds, TPoint from, TPoint to) {
        canvas_.Pen().Set(color, width_);
        canvas_.Arc(bounds, from, to);
    }

    void Ellipse() {
        const TRect box = Box();
        // GDI draws arcs counter-clockwise by default, so this one runs from the top right over
        // the top and left to the bottom left. The second arc completes the ellipse.
        Arc(upper_, box, {box.Right, box.Top}, {box.Left, box.Bottom});
        Arc(lower_, box, {box.Left, box.Bottom}, {box.Right, box.Top});
    }

    void Rectangle() {
        const auto [left, top, right, bottom] = Box();
        Line(upper_, {{left, bottom}, {left, top}, {right, top}});
        // The right and bottom of the box are exclusive, hence the 1 taken off. Drawn second, this
        // line covers the ends of the upper one where they meet.
        Line(lower_, {{right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}});
    }

    // The top left and bottom right corners have one colour each; the other two are split halfway,
    // where the light changes sides. The points given to an arc need not lie on it, they only set
    // the direction from the centre, so a corner of the bounds marks the split. With a corner of
    // 20, the straight sides begin 10 from the ends of the box.
    void RoundRect(int corner) {
        const auto [left, top, right, bottom] = Box();
        const int half = corner / 2;
        const TRect topRight(right - corner, top, right, top + corner);
        const TRect bottomLeft(left, bottom - corner, left + corner, bottom);
        Arc(upper_, {left, top, left + corner, top + corner}, {left + half, top}, {left, top + half});
        Arc(upper_, topRight, {right, top}, {right - half, top});
        Arc(upper_, bottomLeft, {left, bottom - half}, {left, bottom});
        Line(upper_, {{left, top + half}, {left, bottom - half}});
        Line(upper_, {{left + half, top}, {right - half, top}});

        Arc(lower_, topRight, {right, top + half}, {right, top});
        Arc(lower_, {right - corner, bottom - corner, right, bottom}, {right - half, bottom}, {right, bottom - half});
        Arc(lower_, bottomLeft, {left, bottom}, {left + half, bottom});
        Line(lower_, {{right - 1, top + half}, {right - 1, bottom - half}});
        Line(lower_, {{left + half, bottom - 1}, {right - half, bottom - 1}});
    }

    // Both slopes count as upper and only the base as lower, although the right slope faces right.
    void TriangleUp() {
        Line(upper_, {At(2), At(0), At(1)});
        Line(lower_, {At(1), At(2)});
    }

    // Here only the upright left side is upper; both slopes that meet at the right tip are lower.
    void TriangleRight() {
        const TPoint top = At(0, near_, near_);
        const TPoint bottom = At(2, near_, -far_);
        Line(upper_, {top, bottom});
        Line(lower_, {top, At(1, -far_), bottom});
    }

    void TriangleDown() {
        Line(lower_, {At(0, -far_, near_), At(2, 0, -far_), At(1, -far_, near_)});
        // Drawn after the slopes, so the top side covers them at both upper corners.
        Line(upper_, {At(0, near_, near_), At(1, -far_, -far_)});
    }

    void TriangleLeft() {
        const TPoint top = At(0, -near_ - 1, near_);
        // Only the upright right side is lower here.
        Line(lower_, {top, At(2, -near_ - 1, -far_)});
        Line(upper_, {top, At(1, near_, near_), At(2, -near_ - 1, -near_)});
    }

    void Diamond() {
        const TPoint left = At(3, near_);
        const TPoint right = At(1, -far_);
        Line(upper_, {left, At(0, 0, near_), right});
        Line(lower_, {right, At(2, 0, -far_), left});
    }

    void Comb() {
        const TPoint left = At(4, near_);
        // Points 4 and 1 are where the colours change. On the right one pixel more is taken off,
        // as the ring's right side is exclusive.
        const TPoint right = At(1, -far_ - 1);
        Line(upper_, {left, At(5, near_), At(0, 0, near_), right});
        Line(lower_, {right, At(2, -far_ - 1), At(3, 0, -far_), left});
    }

    void Octagon() {
        const TPoint left = At(6, near_);
        const TPoint right = At(2, -far_ - 1);
        Line(upper_, {left, At(7, near_), At(0, 0, near_), At(1, 0, near_), right});
        Line(lower_, {right, At(3, -far_ - 1), At(4, 0, -far_), At(5, 0, -far_), left});
    }

    // Points with even indices are the tips. The ten edges are each drawn once, and the colour
    // changes along the ring because neighbouring edges face different ways. The lines run on the
    // ring itself, not moved inwards for the pen.
    void Star() {
        Line(upper_, {At(1), At(2)});
        Line(upper_, {At(3), At(4)});
        Line(upper_, {At(8), At(9), At(0)});
        Line(upper_, {At(6), At(7)});

        Line(lower_, {At(0), At(1)});
        Line(lower_, {At(2), At(3)});
        Line(lower_, {At(4), At(5), At(6)});
        Line(lower_, {At(7), At(8)});
    }

    TCanvas& canvas_;
    std::span<const TPoint> ring_;
    int width_;
    int near_;      ///< What the pen takes at the top and left.
    int far_;       ///< The same at the bottom and right.
    TColor upper_;  ///< The colour of the edges that face up or left.
    TColor lower_;
};

}  // namespace

void DrawShapeBevel(TCanvas& canvas, const TRYXShapeFigure& figure, const TRYXSimpleBevel& bevel,
                    std::span<const TPoint> ring, int cornerSize) {
    // Without a width or with the normal style nothing is drawn, and the pen stays untouched.
    if (bevel.Width() == 0 || bevel.Style() == TRYXSimpleBevelStyle::sbNormal) return;
    TBevelPainter painter(canvas, bevel, figure.PenWidth(), ring);
    // The number of points of a toothed ring varies, so fixed indices cannot serve there.
    figure.Teeth ? painter.Polygon() : painter.Shape(figure.Shape, cornerSize);
}

}  // namespace ryx
