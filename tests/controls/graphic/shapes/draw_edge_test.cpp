/*
 * Checks the control that draws edges, a standard border or a diagonal over its parent. The form
 * is yellow, so yellow pixels in a picture are those the control left alone, while a filled
 * control shows silver there.
 */
#include <ryx/controls/graphic/shapes/draw_edge.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

class Edge : public TFormTest {
protected:
    Edge() { Form().SetColor(clYellow); }

    TRYXDrawEdge& Control = Make<TRYXDrawEdge>(Bounds(10, 10, 4, 3));
};

TEST_F(Edge, DrawsTheChosenSidesOverItsParent) {
    Control.SetFrameSides({TRYXFrameSide::fsTop});
    EXPECT_TRUE(LooksLike(Control, "ssss WWWW YYYY"));
    Control.SetEdgeStyle(TRYXEdgeStyle::etSunken);
    Control.SetFrameSides({TRYXFrameSide::fsLeft});
    EXPECT_TRUE(LooksLike(Control, "s#YY s#YY s#YY"));
    Control.SetSoft(true);
    Control.SetFilled(true);
    EXPECT_TRUE(LooksLike(Control, "#s.. #s.. #s.."));
    // Without sides there is no edge left to draw, but the fill still covers the whole control.
    Control.SetFrameSides({});
    EXPECT_TRUE(LooksLike(Control, ".... .... ...."));
}

TEST_F(Edge, AStandardBorderIgnoresTheSidesButCanBeFilled) {
    Control.SetFrameSides({});
    Control.SetStyle(TRYXDrawEdgeStyle::esStandard);
    EXPECT_TRUE(LooksLike(Control, "sss? sYYW ?WWW"));
    Control.SetFilled(true);
    EXPECT_TRUE(LooksLike(Control, "sss? s..W ?WWW"));
}

TEST_F(Edge, ADiagonalRunsToItsCorner) {
    using enum TRYXDiagonalStyle;
    Control.SetSize(20, 20);
    Control.SetStyle(TRYXDrawEdgeStyle::esDiagonal);
    // Each diagonal touches one of the two top corners and leaves the other bare. A corner counts
    // as bare if all 25 of its pixels are still yellow, which holds at the top left just for lines
    // between the bottom left and the top right.
    for (const auto style : EnumValues<TRYXDiagonalStyle>()) {
        Control.SetDiagonalStyle(style);
        const bool topLeftIsBare = TSnapshot(Control).Part({0, 0, 5, 5}).Count(clYellow) == 25;
        const bool topRightIsBare = TSnapshot(Control).Part({15, 0, 20, 5}).Count(clYellow) == 25;
        EXPECT_EQ(topLeftIsBare, IsOneOf(style, dsEndBottomLeft, dsEndTopRight)) << EnumName(style);
        EXPECT_NE(topLeftIsBare, topRightIsBare) << EnumName(style);
    }
}

}  // namespace
}  // namespace ryx::test
