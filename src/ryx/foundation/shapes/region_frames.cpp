/*
 * Paints the border of a region as a line, as a relief of light and shadow edges, or as a
 * combination of them. `TFigure::Frame` chooses the colours and breaks the style down into calls
 * of `Outline` and `Relief`, which the figure classes implement for their own geometry. The
 * functions at the end make a figure for a single call and run `Frame` on it. All the drawing goes
 * through the caller's canvas and its one pen, so what is drawn later covers what came before, and
 * changes to the pen carry over.
 */
#include <ryx/foundation/shapes/region_frames.h>

#include <ryx/foundation/shapes/vertices.h>

#include <optional>

namespace ryx {
namespace {

using enum TRYXRegionBorderStyle;

/// A shape that can be framed. It says how to draw a line and a relief; the styles are built from those here.
class TFigure {
public:
    // The figure borrows the canvas, which has to outlive it.
    explicit TFigure(TCanvas& canvas) : canvas_(canvas) {}
    virtual ~TFigure() = default;

    TFigure(const TFigure&) = delete;
    TFigure& operator=(const TFigure&) = delete;

    void Frame(const TRect& rect, const TRYXRegionFrame& frame) {
        // Lowering a shape swaps the two colours. `rbRaised` has `LightColor` on the upper edges
        // and `ShadowColor` on the lower ones; `rbLowered` has them the other way round.
        const bool lowered = IsOneOf(frame.Style, rbLowered, rbSingleLowered, rbLoweredpsb);
        const TColor upper = lowered ? frame.ShadowColor : frame.LightColor;
        const TColor lower = lowered ? frame.LightColor : frame.ShadowColor;
        switch (frame.Style) {
            case rbNone: return;
            case rbLowered:
            case rbRaised: return Relief(rect, upper, lower);
            case rbSingle: return Outline(rect, frame.SingleColor);
            case rbSingleRaised:
            case rbSingleLowered:
                Outline(rect, frame.SingleColor);
                // The relief runs inside the line. With an inset of 1, a rectangle from (0, 0) to
                // (100, 50) gives a relief from (1, 1) to (99, 49).
                return Relief(rect.Inflated(-ReliefInset(), -ReliefInset()), upper, lower);
            case rbRaisedpsb:
            case rbLoweredpsb:
                // Two reliefs, one inside the other. For `rbRaisedpsb` the outer one has light
                // upper edges and lower edges in `SingleColor`; the inner one adds just the lower
                // edges, in `ShadowColor`.
                Relief(rect, upper, frame.SingleColor);
                return Relief(rect.Inflated(-DoubledInset(), -DoubledInset()), std::nullopt, lower);
        }
    }

protected:
    virtual void Outline(const TRect& rect, TColor color) = 0;

    /// The edges that face the light, unless they have no colour, and then the others.
    virtual void Relief(const TRect& rect, std::optional<TColor> upper, TColor lower) = 0;

    /// How far inside the first line a second one runs.
    virtual int ReliefInset() const { return 1; }
    virtual int DoubledInset() const { return 1; }

    /// The canvas, with a pen of that colour.
    TCanvas& In(TColor color) {
        // Only the colour is set; the width stays as the caller or an earlier step left it.
        canvas_.Pen().SetColor(color);
        return canvas_;
    }

    void Lines(TColor color, TPoint from, std::initializer_list<TPoint> to) {
        In(color).MoveTo(from);
        for (const TPoint point : to) canvas_.LineTo(point);
    }

private:
    TCanvas& canvas_;
};

class TRectFigure final : public TFigure {
    using TFigure::TFigure;

    void Outline(const TRect& rect, TColor color) override { In(color).Rectangle(rect); }

    void Relief(const TRect& rect, std::optional<TColor> upper, TColor lower) override {
        const TPoint topRight(rect.Right, rect.Top);
        const TPoint bottomLeft(rect.Left, rect.Bottom);
        // The two strokes meet at the top right and bottom left corners. The lower one comes
        // second and so covers the ends of the upper one.
        if (upper) Lines(*upper, topRight, {rect.TopLeft(), bottomLeft});
        Lines(lower, bottomLeft, {rect.BottomRight(), topRight});
    }
};

class TRoundRectFigure final : public TFigure {
public:
    TRoundRectFigure(TCanvas& canvas, TSize corner) : TFigure(canvas), corner_(corner) {}

private:
    /// Wide enough to cover the whole outline that is drawn first.
    static constexpr int kLowerPenWidth = 4;

    void Outline(const TRect& rect, TColor color) override { In(color).RoundRect(rect, corner_.Width, corner_.Height); }

    void Relief(const TRect& rect, std::optional<TColor> upper, TColor lower) override {
        // The upper colour goes round the whole shape, and the lower edges are then painted over
        // it.
        if (upper) Outline(rect, *upper);
        const auto [left, top, right, bottom] = rect;
        const auto [x, y] = corner_;
        TCanvas& canvas = In(lower);
        // The width is not put back. `Frame` asks for the outline before the relief, so the line
        // of a combined style is drawn before the pen widens.
        canvas.Pen().SetWidth(kLowerPenWidth);
        // GDI draws arcs counterclockwise by default, and the two points give just the directions
        // from the centre of the ellipse. For a rectangle from (0, 0) to (100, 60) with corners of
        // 20, this arc starts at the lower left diagonal and ends at (10, 60). The steps below go
        // on to (90, 60), (100, 50) and (100, 10), and end on the upper right diagonal.
        canvas.Arc({left, bottom - y, left + x, bottom}, {left, bottom}, {left + x / 2, bottom});
        Lines(lower, {left + x / 2, bottom}, {{right - x / 2, bottom}});
        canvas.Arc({right - x, bottom - y, right, bottom}, {right - x / 2, bottom}, {right, bottom - y / 2});
        Lines(lower, {right, bottom - y / 2}, {{right, top + y / 2}});
        canvas.Arc({right - x, top, right, top + y}, {right, top + y / 2}, {right, top});
    }

    TSize corner_;
};

class TEllipseFigure : public TFigure {
    using TFigure::TFigure;

    // Derived figures replace the ellipse here, and both the outline and the relief follow.
    virtual TRect Ellipse(const TRect& rect) const { return rect; }

    void Outline(const TRect& rect, TColor color) override { In(color).Ellipse(Ellipse(rect)); }

    void Relief(const TRect& rect, std::optional<TColor> upper, TColor lower) override {
        const TPoint topRight(rect.Right, rect.Top);
        const TPoint bottomLeft(rect.Left, rect.Bottom);
        // Counterclockwise from the top right, this covers the top and the left; the second arc
        // closes the ellipse along the bottom and the right.
        if (upper) In(*upper).Arc(Ellipse(rect), topRight, bottomLeft);
        In(lower).Arc(Ellipse(rect), bottomLeft, topRight);
    }
};

class THalfRoundFigure final : public TEllipseFigure {
    using TEllipseFigure::TEllipseFigure;

    // `TRYXRegion` builds its half-round region from the same ellipse, which keeps the border on
    // the edge.
    TRect Ellipse(const TRect& rect) const override { return HalfRoundEllipse(rect); }
};

/// A polygon whose upper half starts at the vertex `FirstUpper`.
template <auto Vertices, std::size_t FirstUpper>
class TPolygonFigure final : public TFigure {
    using TFigure::TFigure;

    void Outline(const TRect& rect, TColor color) override { In(color).Polygon(Vertices(rect)); }

    void Relief(const TRect& rect, std::optional<TColor> upper, TColor lower) override {
        const auto points = Vertices(rect);
        // Edges are counted from `FirstUpper` and wrap around. For an octagon with `FirstUpper` 7,
        // edges 0 to 3 start at vertices 7, 0, 1 and 2 and take the upper colour; edges 4 to 7
        // start at vertices 3 to 6 and take the lower one.
        const auto at = [&](std::size_t edge) { return points[(FirstUpper + edge) % points.size()]; };
        const std::size_t half = points.size() / 2;
        // Without an upper colour the loop starts at the second half, so the empty optional is
        // never read.
        for (std::size_t edge = upper ? 0 : half; edge < points.size(); ++edge) {
            Lines(edge < half ? *upper : lower, at(edge), {at(edge + 1)});
        }
    }
};

class TStarFigure final : public TFigure {
    using TFigure::TFigure;

    // A rectangle 100 wide leaves 96 for the relief inside a line, and 94 for the second relief of
    // a doubled style.
    int ReliefInset() const override { return 2; }
    int DoubledInset() const override { return 3; }

    void Outline(const TRect& rect, TColor color) override { In(color).Polygon(StarVertices(rect)); }

    void Relief(const TRect& rect, std::optional<TColor> upper, TColor lower) override {
        // One flag for each edge, where edge 0 runs from vertex 0 to vertex 1. The flags depend on
        // the order and number of the points from `StarVertices`, and have to change with them.
        constexpr std::array kFacesLight{false, true, false, true, false, false, true, false, true, true};
        const auto points = StarVertices(rect);
        for (std::size_t edge = 0; edge < points.size(); ++edge) {
            // An edge that faces the light is skipped when there is no upper colour.
            const std::optional<TColor> color = kFacesLight[edge] ? upper : lower;
            if (color) Lines(*color, points[edge], {points[(edge + 1) % points.size()]});
        }
    }
};

/// The ellipses of a shield, and the points at which its arcs meet.
struct TShield : TShieldEllipses {
    // The base is initialized first, so the shoulders are known by the time `Left` and `Right`
    // take their height from them.
    explicit TShield(const TRect& rect)
        : TShieldEllipses(rect),
          Top(rect.Center().X, rect.Top),
          Bottom(rect.Center().X, rect.Bottom),
          Left(rect.Left, LeftShoulder.Bottom),
          Right(rect.Right, RightShoulder.Bottom) {}

    void DrawLeftShoulder(TCanvas& canvas) const { canvas.Arc(LeftShoulder, Left, Top); }
    void DrawRightShoulder(TCanvas& canvas) const { canvas.Arc(RightShoulder, Top, Right); }

    TPoint Top;
    TPoint Bottom;
    TPoint Left;
    TPoint Right;
};

class TRoundShieldFigure final : public TFigure {
    using TFigure::TFigure;

    void Outline(const TRect& rect, TColor color) override {
        const TShield shield(rect);
        shield.DrawLeftShoulder(In(color));
        shield.DrawRightShoulder(In(color));
        In(color).Arc(shield.RoundBottom, shield.Left, shield.Right);
    }

    void Relief(const TRect& rect, std::optional<TColor> upper, TColor lower) override {
        const TShield shield(rect);
        if (upper) {
            shield.DrawLeftShoulder(In(*upper));
            // The bottom arc is split at its lowest point, the left part in the upper colour and
            // the right part in the lower one. `Outline` draws it in one piece.
            In(*upper).Arc(shield.RoundBottom, shield.Left, shield.Bottom);
        }
        shield.DrawRightShoulder(In(lower));
        In(lower).Arc(shield.RoundBottom, shield.Bottom, shield.Right);
    }
};

class TSharpShieldFigure final : public TFigure {
    using TFigure::TFigure;

    // A relief with the same colour on both sides serves as the outline.
    void Outline(const TRect& rect, TColor color) override { Relief(rect, color, color); }

    void Relief(const TRect& rect, std::optional<TColor> upper, TColor lower) override {
        const TShield shield(rect);
        if (upper) {
            In(*upper).Arc(shield.SharpLeft, shield.Left, shield.Bottom);
            shield.DrawLeftShoulder(In(*upper));
        }
        In(lower).Arc(shield.SharpRight, shield.Bottom, shield.Left);
        shield.DrawRightShoulder(In(lower));
    }
};

}  // namespace

void RYXFrameRectRgn(TCanvas& canvas, const TRect& rect, const TRYXRegionFrame& frame) {
    TRectFigure(canvas).Frame(rect, frame);
}

void RYXFrameEllipticRgn(TCanvas& canvas, const TRect& rect, const TRYXRegionFrame& frame) {
    TEllipseFigure(canvas).Frame(rect, frame);
}

void RYXFrameStarRgn(TCanvas& canvas, const TRect& rect, const TRYXRegionFrame& frame) {
    TStarFigure(canvas).Frame(rect, frame);
}

void RYXFrameRoundShieldRgn(TCanvas& canvas, const TRect& rect, const TRYXRegionFrame& frame) {
    TRoundShieldFigure(canvas).Frame(rect, frame);
}

void RYXFrameSharpShieldRgn(TCanvas& canvas, const TRect& rect, const TRYXRegionFrame& frame) {
    TSharpShieldFigure(canvas).Frame(rect, frame);
}

void RYXFrameDiamondRgn(TCanvas& canvas, const TRect& rect, const TRYXRegionFrame& frame) {
    TPolygonFigure<DiamondVertices, 0>(canvas).Frame(rect, frame);
}

void RYXFrameOctagonRgn(TCanvas& canvas, const TRect& rect, const TRYXRegionFrame& frame) {
    // The number is an index into the points of `OctagonVertices`, so it depends on their order.
    TPolygonFigure<OctagonVertices, 7>(canvas).Frame(rect, frame);
}

void RYXFrameCombRgn(TCanvas& canvas, const TRect& rect, const TRYXRegionFrame& frame) {
    TPolygonFigure<CombVertices, 5>(canvas).Frame(rect, frame);
}

void RYXFrameHalfRoundRgn(TCanvas& canvas, const TRect& rect, const TRYXRegionFrame& frame) {
    THalfRoundFigure(canvas).Frame(rect, frame);
}

void RYXFrameRoundRectRgn(TCanvas& canvas, const TRect& rect, const TRYXRegionFrame& frame, TSize corner) {
    // `corner` has to be the one the region was built with, or the border would not follow its
    // rounding.
    TRoundRectFigure(canvas, corner).Frame(rect, frame);
}

}  // namespace ryx
