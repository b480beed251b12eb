/*
 * Works out where the lines, arcs and signs of a technical line go, without drawing anything. The
 * builder derives its measures once from the settings, picks one layout by the route type and
 * collects the pieces in drawing order. Each layout finds the two ends of the line, which move
 * inwards where a sign takes up the room, and adds the signs through StartSign and EndSign, which
 * do nothing for an end without one. The eight edge and curve types share four layouts that differ
 * only in how the ends are joined.
 */
#include <ryx/controls/graphic/shapes/line_route.h>

#include <utility>

namespace ryx {
namespace {

using enum TRYXSignPlaces;
using enum TRYXTechnicalLineTypes;

class TRouteBuilder {
public:
    explicit TRouteBuilder(const TRYXRouteSettings& settings) : settings_(settings) {}

    // Moves the pieces out, so a builder serves for one call; the && makes callers give it up.
    std::vector<TRYXRoutePiece> Build() && {
        switch (settings_.Type) {
            case lsStraightLeftToRight: Horizontal(); break;
            case lsStraightTopToBottom: Vertical(); break;
            case lsTopLeftToBottomRight: Falling(); break;
            case lsBottomLeftToTopRight: Rising(); break;
            case lsTopLeftEdge:
            case lsTopLeftCurve: RoundTopLeft(); break;
            case lsBottomLeftEdge:
            case lsBottomLeftCurve: RoundBottomLeft(); break;
            case lsTopRightEdge:
            case lsTopRightCurve: RoundTopRight(); break;
            case lsBottomRightEdge:
            case lsBottomRightCurve: RoundBottomRight(); break;
        }
        return std::move(pieces_);
    }

private:
    // With an area of 100 by 60, signs of 10 and a shadow of 2, the cells reach from 24 to 36 and
    // the signs from 24 to 34. The line therefore runs at 29, half a shadow above the middle, from
    // x 10 to x 88. An end without a sign moves in by half the pen's width instead.
    void Horizontal() {
        const int middle = height_ / 2;
        const int y = start_ || end_ ? middle - depth_ / 2 : middle;
        StartSign({0, middle - cell_ / 2, cell_, middle + cell_ / 2});
        Line({start_ ? sign_ : settings_.HalfPenWidth, y}, {end_ ? signLeft_ : right_ - settings_.HalfPenWidth, y});
        EndSign({signLeft_, middle - cell_ / 2, width_, middle + cell_ / 2});
    }

    void Vertical() {
        const int middle = width_ / 2;
        const int x = start_ || end_ ? middle - depth_ / 2 : middle;
        StartSign({middle - cell_ / 2, 0, middle + cell_ / 2, cell_});
        Line({x, start_ ? sign_ : settings_.HalfPenWidth}, {x, end_ ? signTop_ : bottom_ - settings_.HalfPenWidth});
        EndSign({middle - cell_ / 2, signTop_, middle + cell_ / 2, height_});
    }

    // The line joins the middle of the start sign's right side to the middle of the end sign's
    // left side.
    void Falling() {
        StartSign(Cell(0, 0));
        Line(start_ ? TPoint(sign_, half_) : TPoint(), end_ ? TPoint(signLeft_, signY_) : TPoint(right_, bottom_));
        EndSign(Cell(signLeft_, signTop_));
    }

    void Rising() {
        StartSign(Cell(0, signTop_));
        Line(start_ ? TPoint(sign_, signY_) : TPoint(0, end_ ? height_ : bottom_),
             end_ ? TPoint(signLeft_, half_) : TPoint(right_, 0));
        EndSign(Cell(signLeft_, 0));
    }

    // The route starts at the bottom left and ends at the top right. Its ends meet the top of the
    // start sign and the left side of the end sign.
    void RoundTopLeft() {
        const TPoint from = start_ ? TPoint(half_, signTop_) : TPoint(0, bottom_);
        const TPoint to = end_ ? TPoint(signLeft_, half_) : TPoint(right_, 0);
        // The ends are swapped for the arc because Windows draws arcs counterclockwise by default,
        // while the routes run clockwise. In the given order the other three quarters would
        // appear.
        curved_ ? Arc(TopLeftEllipse(), to, from) : Corner(from, to);
        StartSign(Cell(0, signTop_));
        EndSign(Cell(signLeft_, 0));
    }

    void RoundBottomLeft() {
        const TPoint from = start_ ? TPoint(signLeft_, signY_) : TPoint(right_, curved_ && end_ ? height_ : bottom_);
        const TPoint to = end_ ? TPoint(half_, sign_) : TPoint();
        EndSign(Cell(0, 0));
        // Corner goes up or down first, so it has to begin at the route's end on the left to turn
        // in the bottom left corner.
        curved_ ? Arc(BottomLeftEllipse(), to, from) : Corner(to, from);
        StartSign(Cell(signLeft_, signTop_));
    }

    void RoundTopRight() {
        const TPoint from = start_ ? TPoint(sign_, half_) : TPoint();
        const TPoint to = end_ ? TPoint(signX_, signTop_) : TPoint(curved_ && start_ ? width_ : right_, bottom_);
        StartSign(Cell(0, 0));
        if (curved_) {
            Arc(TopRightEllipse(), to, from);
        } else {
            // The turn lies in the top right corner, so the sideways line comes first. Corner
            // would go down first and turn at the bottom left.
            Line(from, {to.X, from.Y});
            Line({to.X, from.Y}, to);
        }
        EndSign(Cell(signLeft_, signTop_));
    }

    void RoundBottomRight() {
        const TPoint from = start_ ? TPoint(signX_, sign_) : TPoint(curved_ ? width_ : right_, 0);
        const TPoint to = end_ ? TPoint(sign_, curved_ && !start_ ? height_ - half_ : signY_) : TPoint(0, bottom_);
        EndSign(Cell(0, signTop_));
        StartSign(Cell(signLeft_, 0));
        curved_ ? Arc(BottomRightEllipse(), to, from) : Corner(from, to);
    }

    // The ellipses of which the curves are a quarter.

    TRect TopLeftEllipse() const {
        // The ellipse is about twice the size of the curve's box and may reach outside the area.
        // With 100 by 60, signs of 10 and no shadow it is 5, 5, 175, 95. Its centre is then 90,
        // 50, and the quarter runs exactly from 90, 5 to 5, 50.
        if (start_ && end_) return {half_, half_, 2 * (width_ - sign_) - half_, 2 * (height_ - sign_) - half_};
        if (start_) return {half_, 0, 2 * width_ - half_, 2 * signTop_};
        if (end_) return {0, half_, 2 * signLeft_, 2 * height_ - half_};
        return {0, 0, 2 * width_, 2 * height_};
    }

    TRect BottomLeftEllipse() const {
        // The same numbers give 5, -35, 175, 55 with the centre at 90, 10, so the lower left
        // quarter joins 5, 10 to 90, 55.
        if (start_ && end_) return {half_, 2 * sign_ - signY_, 2 * signLeft_ - half_, signY_};
        if (start_) return {0, -signY_, 2 * signLeft_, signY_};
        if (end_) return {half_, 2 * sign_ - bottom_, 2 * width_ + half_ - sign_, bottom_};
        return {depth_, -bottom_, 2 * width_ - depth_, bottom_};
    }

    TRect TopRightEllipse() const {
        if (start_ && end_) return {2 * cell_ - signX_, half_, signX_, 2 * signTop_ - half_};
        if (start_) return {2 * sign_ - right_, half_, right_, 2 * height_ + half_ - cell_};
        if (end_) return {-signX_, 0, signX_, 2 * signTop_};
        return {-right_, 0, right_, 2 * height_};
    }

    TRect BottomRightEllipse() const {
        if (start_ && end_) return {2 * sign_ - signX_, 2 * sign_ - signY_, signX_, signY_};
        if (start_) return {-signX_, 2 * sign_ - bottom_, signX_, bottom_};
        if (end_) return {2 * sign_ - right_, half_ - height_, right_, signY_};
        return {-right_, -bottom_, right_, bottom_};
    }

    TRect Cell(int left, int top) const { return Bounds(left, top, cell_, cell_); }

    void Line(TPoint from, TPoint to) { pieces_.emplace_back(TRYXRouteLine{from, to}); }
    void Arc(const TRect& bounds, TPoint from, TPoint to) { pieces_.emplace_back(TRYXRouteArc{bounds, from, to}); }

    /// First up or down, then sideways.
    void Corner(TPoint from, TPoint to) {
        Line(from, {from.X, to.Y});
        Line({from.X, to.Y}, to);
    }

    void StartSign(const TRect& cell) {
        if (start_) Sign(cell, true);
    }

    void EndSign(const TRect& cell) {
        if (end_) Sign(cell, false);
    }

    // Cuts the shadow's share off the right and the bottom of the cell. A sign size of 0 leaves an
    // empty rectangle and adds no piece.
    void Sign(const TRect& cell, bool atStart) {
        const TRect bounds(cell.Left, cell.Top, cell.Right - depth_, cell.Bottom - depth_);
        if (!bounds.Empty()) pieces_.emplace_back(TRYXRouteSign{bounds, atStart});
    }

    // The members below are initialised from one another in the order of declaration, so each must
    // stay after those it uses.
    TRYXRouteSettings settings_;
    bool start_ = IsOneOf(settings_.Places, spStart, spBoth);
    bool end_ = IsOneOf(settings_.Places, spEnd, spBoth);
    // This holds only as long as the four curves come last in the enumeration.
    bool curved_ = settings_.Type >= lsTopLeftCurve;

    int width_ = settings_.Area.Width;
    int height_ = settings_.Area.Height;
    int depth_ = settings_.ShadowDepth;
    int sign_ = settings_.SignSize;
    int half_ = sign_ / 2;
    /// The side of a sign together with its shadow.
    int cell_ = sign_ + depth_;

    /// What the shadow leaves of the area.
    int right_ = width_ - depth_;
    int bottom_ = height_ - depth_;

    /// The corner and the centre of a sign at the bottom right.
    int signLeft_ = right_ - sign_;
    int signTop_ = bottom_ - sign_;
    int signX_ = right_ - half_;
    int signY_ = bottom_ - half_;

    std::vector<TRYXRoutePiece> pieces_;
};

}  // namespace

std::vector<TRYXRoutePiece> RYXLayOutRoute(const TRYXRouteSettings& settings) {
    return TRouteBuilder(settings).Build();
}

// Gives the directions for a sign at each end. A top left route, for instance, starts at the
// bottom left and so points down there, and right at its other end. The slanted routes count as
// left to right, like the horizontal one.
TRYXRouteDirections RYXRouteDirections(TRYXTechnicalLineTypes type) {
    using enum TRYXDirection;
    switch (type) {
        case lsStraightLeftToRight:
        case lsTopLeftToBottomRight:
        case lsBottomLeftToTopRight: break;
        case lsStraightTopToBottom: return {tdUp, tdDown};
        case lsTopLeftEdge:
        case lsTopLeftCurve: return {tdDown, tdRight};
        case lsBottomLeftEdge:
        case lsBottomLeftCurve: return {tdRight, tdUp};
        case lsTopRightEdge:
        case lsTopRightCurve: return {tdLeft, tdDown};
        case lsBottomRightEdge:
        case lsBottomRightCurve: return {tdUp, tdLeft};
    }
    return {tdLeft, tdRight};
}

}  // namespace ryx
