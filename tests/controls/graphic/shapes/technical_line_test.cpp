#include <ryx/controls/graphic/shapes/technical_line.h>

#include "support/test_bed.h"

#include <climits>

namespace ryx::test {
namespace {

using enum TRYXLineEndings;
using enum TRYXSignPlaces;
using enum TRYXTechnicalLineTypes;

class TechnicalLine : public TFormTest {
protected:
    TRYXTechnicalLine& Line = Make<TRYXTechnicalLine>();
};

TEST_F(TechnicalLine, StartsAsAHollowArrowToTheRight) {
    const TSnapshot look(Line);
    EXPECT_EQ(look.Size(), (TSize{130, 45}));
    EXPECT_EQ(look.Part({0, 0, 89, 45}).BoundsOf(clBlack), TRect(1, 22, 89, 23));
    EXPECT_EQ(look.BoundsOf(clBlack), TRect(1, 2, 130, 43));
    EXPECT_EQ(look.At(100, 22), clSilver);
}

TEST_F(TechnicalLine, TheShadowRepeatsLineAndFillInsideTheSameArea) {
    Line.SetSize(12, 8);
    Line.SetLineEndingsign(leRectangle);
    Line.SetSignSize(4);
    Line.SetShadowDepth(2);
    Line.SetShadowVisible(true);
    Line.SetFillColor(clRed);
    Line.SetColor(clWhite);
    Line.SetTransparent(false);
    EXPECT_TRUE(LooksLike(Line, R"(
        WWWWWWWWWWWW
        WWWWW####WWW
        WWWWW#RR#WWW
        W#####RR#ssW
        WWWWW####ssW
        WWWssssssssW
        WWWWWWWssssW
        WWWWWWWWWWWW)"));
}

TEST_F(TechnicalLine, EachRouteJoinsItsTwoSigns) {
    // The corners of the signs in an area of 100 by 80, and a point that the route passes within half a sign.
    struct TCase {
        TRYXTechnicalLineTypes Type;
        TPoint Start, End, Via;
    };
    const TCase cases[] = {
        {lsStraightLeftToRight, {0, 35}, {90, 35}, {50, 40}},
        {lsStraightTopToBottom, {45, 0}, {45, 70}, {50, 40}},
        {lsTopLeftToBottomRight, {0, 0}, {90, 70}, {50, 40}},
        {lsBottomLeftToTopRight, {0, 70}, {90, 0}, {50, 40}},
        {lsTopLeftEdge, {0, 70}, {90, 0}, {5, 5}},
        {lsBottomLeftEdge, {90, 70}, {0, 0}, {5, 75}},
        {lsTopRightEdge, {0, 0}, {90, 70}, {95, 5}},
        {lsBottomRightEdge, {90, 0}, {0, 70}, {95, 75}},
        {lsTopLeftCurve, {0, 70}, {90, 0}, {30, 24}},
        {lsBottomLeftCurve, {90, 70}, {0, 0}, {30, 56}},
        {lsTopRightCurve, {0, 0}, {90, 70}, {70, 24}},
        {lsBottomRightCurve, {90, 0}, {0, 70}, {70, 56}},
    };
    Line.SetSize(102, 82);
    Line.SetSignSize(10);
    Line.SetFillColor(clRed);
    const auto inside = [&] { return TSnapshot(Line).Part({1, 1, 102, 82}); };
    const auto inkIn = [&](const TRect& rect) {
        return inside().Part(rect.Intersection({0, 0, 101, 81})).Count(clBlack);
    };
    for (const auto& [type, start, end, via] : cases) {
        SCOPED_TRACE(EnumName(type));
        Line.SetLineType(type);
        Line.SetLineStartSign(leRectangle);
        Line.SetLineEndingsign(leRectangle);
        Line.SetSignPlaces(spStart);
        EXPECT_EQ(inside().BoundsOf(clRed), TRect(start, {10, 10}).Inflated(-1, -1));
        Line.SetSignPlaces(spEnd);
        EXPECT_EQ(inside().BoundsOf(clRed), TRect(end, {10, 10}).Inflated(-1, -1));

        // A route ends on the pixel next to its sign, and GDI leaves that one out. Wine's `Arc` leaves out one more
        // where it ends at the top or on the left of its ellipse.
        const int startReach = IsOneOf(type, lsTopLeftCurve, lsTopRightCurve) ? 3 : 2;
        Line.SetLineStartSign(leNothing);
        Line.SetLineEndingsign(leNothing);
        for (const auto places : EnumValues<TRYXSignPlaces>()) {
            Line.SetSignPlaces(places);
            EXPECT_GT(inkIn(TRect(start, {10, 10}).Inflated(startReach, startReach)), 0) << EnumName(places);
            EXPECT_GT(inkIn(TRect(end, {10, 10}).Inflated(2, 2)), 0) << EnumName(places);
            EXPECT_GT(inkIn(TRect(via, TSize{}).Inflated(6, 6)), 0) << EnumName(places);
        }
    }
}

TEST_F(TechnicalLine, ACurveIsTheQuarterEllipseFromSignToSign) {
    // In an area of 100 by 80, each end is the middle of the inner side of a sign of 10 by 10.
    const std::pair<TRYXTechnicalLineTypes, TRYXRouteArc> cases[] = {
        {lsTopLeftCurve, {{5, 5, 175, 135}, {90, 5}, {5, 70}}},
        {lsBottomLeftCurve, {{5, -55, 175, 75}, {5, 10}, {90, 75}}},
        {lsTopRightCurve, {{-75, 5, 95, 135}, {95, 70}, {10, 5}}},
        {lsBottomRightCurve, {{-75, -55, 95, 75}, {10, 75}, {95, 10}}},
    };
    Line.SetSize(102, 82);
    Line.SetSignSize(10);
    Line.SetSignPlaces(spBoth);
    Line.SetLineEndingsign(leNothing);
    for (const auto& [type, arc] : cases) {
        TBitmap wanted(TSize{100, 80});
        wanted.Canvas().Brush().Set(clSilver);
        wanted.Canvas().FillRect(wanted.Rect());
        wanted.Canvas().Arc(arc.Bounds, arc.From, arc.To);
        Line.SetLineType(type);
        EXPECT_TRUE(TSnapshot(Line).Part({1, 1, 101, 81}) == TSnapshot(wanted)) << EnumName(type);
    }
}

TEST(LineSign, EachCoversItsOwnPartOfTheSquare) {
    // The fill near the top left, top right, bottom left and bottom right corner, and a little further in.
    const std::tuple<TRYXLineEndings, int, const char*> cases[] = {
        {leClosedArrowUp, 6, "..RR"},
        {leClosedArrowDown, 6, "RR.."},
        {leClosedArrowLeft, 6, ".R.R"},
        {leClosedArrowRight, 6, "R.R."},
        {leOpenArrowUp, 6, "...."},
        {leRectangle, 1, "RRRR"},
        {leRoundRect, 0, "...."},
        {leRoundRect, 4, "RRRR"},
        {leCircle, 4, "...."},
        {leCircle, 8, "RRRR"},
        {leDiamond, 8, "...."},
        {leDiamond, 12, "RRRR"},
        {leComb, 8, "RRRR"},
        {leParallelogramm, 4, ".RR."},
        {leHalfCircleLeft, 12, "R.R."},
        {leHalfCircleRight, 12, ".R.R"},
        {leHalfCircleUp, 12, "..RR"},
        {leHalfCircleDown, 12, "RR.."},
    };
    for (const auto& [sign, inset, corners] : cases) {
        TBitmap bitmap(TSize{40, 40});
        bitmap.Canvas().Brush().Set(clRed);
        RYXDrawLineSign(bitmap.Canvas(), sign, bitmap.Rect());
        std::string found;
        for (const int y : {inset, 39 - inset}) {
            for (const int x : {inset, 39 - inset}) found += bitmap.Canvas().Pixel(x, y) == clRed ? 'R' : '.';
        }
        EXPECT_EQ(found, corners) << EnumName(sign) << ' ' << inset;
    }
}

TEST_F(TechnicalLine, AWidePenStaysInsideTheBevel) {
    Line.Bevel().SetBorderInnerWidth(4);
    Line.SetSize(100, 80);
    Line.SetLineType(lsTopLeftEdge);
    Line.SetLineEndingsign(leCircle);
    Line.SetSignSize(30);
    Pump();
    Line.LineSettings().SetWidth(7);
    const TRect ink = TSnapshot(Line).BoundsOf(clBlack);
    EXPECT_EQ(ink.Left, 5);
    EXPECT_EQ(ink.Intersection(Line.BeveledRect()), ink);
}

TEST_F(TechnicalLine, ArrowsTurnWithTheRouteAndKeepTheirKind) {
    const std::tuple<TRYXTechnicalLineTypes, TRYXLineEndings, TRYXLineEndings> cases[] = {
        {lsTopLeftEdge, leOpenArrowDown, leClosedArrowRight},
        {lsStraightTopToBottom, leOpenArrowUp, leClosedArrowDown},
        {lsBottomLeftCurve, leOpenArrowRight, leClosedArrowUp},
        {lsTopRightEdge, leOpenArrowLeft, leClosedArrowDown},
        {lsBottomRightCurve, leOpenArrowUp, leClosedArrowLeft},
        {lsBottomLeftToTopRight, leOpenArrowLeft, leClosedArrowRight},
    };
    Line.SetLineStartSign(leOpenArrowLeft);
    Line.SetLineType(lsStraightTopToBottom);
    Line.SetArrowed(true);
    EXPECT_EQ(Line.LineStartSign(), leOpenArrowLeft);
    for (const auto& [type, start, end] : cases) {
        Line.SetLineType(type);
        EXPECT_EQ(std::pair(Line.LineStartSign(), Line.LineEndingsign()), std::pair(start, end)) << EnumName(type);
    }
    Line.SetLineStartSign(leDiamond);
    Line.SetLineType(lsTopLeftEdge);
    EXPECT_EQ(Line.LineStartSign(), leDiamond);
}

TEST_F(TechnicalLine, AFormFileKeepsTheSignsUnturned) {
    Line.SetName("Line");
    Line.SetLineType(lsStraightTopToBottom);
    Line.SetArrowed(true);
    Line.SetLineStartSign(leClosedArrowRight);
    Line.SetLineEndingsign(leNothing);
    const auto copy = RoundTrip(Form());
    auto& read = dynamic_cast<TRYXTechnicalLine&>(*copy->FindComponent("Line"));
    EXPECT_EQ(read.LineStartSign(), leClosedArrowRight);
    EXPECT_EQ(read.LineEndingsign(), leNothing);
}

TEST_F(TechnicalLine, HugeSizesTogetherStillPaint) {
    Line.SetLineType(lsTopLeftCurve);
    Line.SetLineEndingsign(leCircle);
    Line.SetShadowVisible(true);
    Line.SetShadowDepth(INT_MAX);
    Line.SetSignSize(INT_MAX);
    Line.LineSettings().SetWidth(INT_MAX);
    EXPECT_EQ(TSnapshot(Form()).Part({130, 0, 400, 300}).Count(clSilver), 270 * 300);
}

}  // namespace
}  // namespace ryx::test
