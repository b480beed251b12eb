/*
 * Frames regions of many shapes in a light, a shadow and a line colour, and checks where these
 * colours fall. Rectangles are compared pixel by pixel. For stars, a combined style is compared
 * with a plain relief on a smaller area, and for the remaining shapes only rules are checked: the
 * frame keeps near the edge, with light at the left and shadow at the right. There the region must
 * be created before it is painted, because the check asks its handle which pixels lie inside.
 */
#include <ryx/foundation/shapes/region.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXRegionBorderStyle;
using enum TRYXRegionShape;

TBitmap Framed(TRYXRegionBorderStyle style) {
    // The bitmap is one pixel larger than the rectangle because the reliefs also draw on column 5
    // and row 5, while a single line ends at 4.
    TBitmap bitmap(TSize{6, 6});
    RYXFrameRectRgn(bitmap.Canvas(), {0, 0, 5, 5}, {clYellow, clBlue, clBlack, style});
    return bitmap;
}

TEST(RegionFrames, BuildTheirStylesFromALineAndARelief) {
    const std::pair<TRYXRegionBorderStyle, const char*> cases[] = {
        {rbNone, "WWWWWW WWWWWW WWWWWW WWWWWW WWWWWW WWWWWW"},
        {rbRaised, "YYYYYY YWWWWB YWWWWB YWWWWB YWWWWB BBBBBB"},
        {rbLowered, "BBBBBB BWWWWY BWWWWY BWWWWY BWWWWY YYYYYY"},
        {rbSingle, "#####W #WWW#W #WWW#W #WWW#W #####W WWWWWW"},
        {rbSingleRaised, "#####W #YYYYW #YWWBW #YWWBW #BBBBW WWWWWW"},
        {rbSingleLowered, "#####W #BBBBW #BWWYW #BWWYW #YYYYW WWWWWW"},
        {rbRaisedpsb, "YYYYYY YWWWW# YWWWB# YWWWB# YBBBB# ######"},
        {rbLoweredpsb, "BBBBBB BWWWW# BWWWY# BWWWY# BYYYY# ######"},
    };
    // In the combined single styles the relief lies inside a full black line. The psb styles have
    // black only at the right and bottom, outside the second relief colour.
    for (const auto& [style, picture] : cases) EXPECT_TRUE(LooksLike(Framed(style), picture)) << EnumName(style);
}

/// Where the picture has that colour.
std::vector<TPoint> PixelsOf(const TSnapshot& picture, TColor color) {
    std::vector<TPoint> pixels;
    // The fixed order, row by row, lets two lists be compared directly: equal lists mean equal
    // sets of pixels.
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, y) == color) pixels.emplace_back(x, y);
        }
    }
    return pixels;
}

TEST(RegionFrames, AStarsInnerReliefRunsTwoOrThreePixelsIn) {
    const TRect area(0, 0, 60, 60);
    const auto framed = [&](const TRect& rect, TRYXRegionBorderStyle style) {
        TBitmap bitmap(area.Size());
        RYXFrameStarRgn(bitmap.Canvas(), rect, {clYellow, clBlue, clBlack, style});
        return TSnapshot(bitmap);
    };
    // The black line takes the outer pixels, so the relief must match a plain one on an area 2
    // pixels smaller on each side.
    const TSnapshot doubled = framed(area, rbSingleRaised);
    const TSnapshot inner = framed(area.Inflated(-2, -2), rbRaised);
    EXPECT_EQ(PixelsOf(doubled, clYellow), PixelsOf(inner, clYellow));
    EXPECT_EQ(PixelsOf(doubled, clBlue), PixelsOf(inner, clBlue));

    // There the upper edges do not cover the ends of the lower ones.
    const TSnapshot button = framed(area, rbRaisedpsb);
    const TSnapshot third = framed(area.Inflated(-3, -3), rbRaised);
    // Strict equality would fail here, so the check has two halves: the blue of the plain relief
    // must be blue in the button, and the button's blue may not lie where the plain relief left
    // white. Blue over the plain relief's yellow is allowed, since that is where the edges
    // overlap.
    int strays = 0;
    for (const auto [x, y] : PixelsOf(third, clBlue)) strays += button.At(x, y) != clBlue;
    for (const auto [x, y] : PixelsOf(button, clBlue)) strays += third.At(x, y) == clWhite;
    EXPECT_EQ(strays, 0);
}

TEST(RegionFrames, ARoundRectanglesReliefLeavesAWidePen) {
    for (const auto& [style, width] :
         {std::pair(rbSingle, 1), {rbRaised, 4}, {rbSingleLowered, 4}, {rbLoweredpsb, 4}}) {
        TBitmap bitmap(TSize{40, 40});
        RYXFrameRoundRectRgn(bitmap.Canvas(), {0, 0, 40, 40}, {.Style = style}, {10, 10});
        // The pen of the last stroke stays in the canvas: 1 for a line alone, 4 once a relief has
        // been drawn, even if the style also has a black line.
        EXPECT_EQ(bitmap.Canvas().Pen().Width(), width) << EnumName(style);
    }
}

TEST(RegionFrames, RunAlongTheEdgeOfTheirRegionWithTheLightOnTheLeft) {
    const TRect area(0, 0, 80, 80);
    // One region serves all shapes, so each pass has to set shape and style again before
    // CreateRegion. The colours are set once and must survive the changes.
    TRYXRegion region;
    region.Border().SetLightColor(clYellow);
    region.Border().SetShadowColor(clBlue);
    for (const TRYXRegionShape shape : EnumValues<TRYXRegionShape>()) {
        for (const TRYXRegionBorderStyle style : {rbSingle, rbRaised}) {
            SCOPED_TRACE(std::string(EnumName(shape)) + " " + std::string(EnumName(style)));
            region.SetShape(shape);
            region.Border().SetStyle(style);
            region.CreateRegion(area);
            TBitmap bitmap(area.Size());
            region.PaintRegionShape(bitmap.Canvas(), area);
            const TSnapshot picture(bitmap);
            // These two shapes have been given no bitmap or region of their own, so nothing is
            // painted and the checks on edges would have no frame to look at.
            if (IsOneOf(shape, rsBitmap, rsUserRegion)) {
                EXPECT_EQ(picture.Count(clWhite), 80 * 80);
                continue;
            }

            const auto inside = [&](int x, int y) { return PtInRegion(region.Handle(), x, y) != 0; };
            int strays = 0;
            for (int y = 0; y < 80; ++y) {
                for (int x = 0; x < 80; ++x) {
                    // A pixel is deep when the points 4 pixels away on its four sides are inside
                    // the region. The frame may not reach that far, so deep pixels stay white.
                    const bool deep = inside(x - 4, y) && inside(x + 4, y) && inside(x, y - 4) && inside(x, y + 4);
                    strays += deep && picture.At(x, y) != clWhite;
                }
            }
            EXPECT_EQ(strays, 0);

            std::vector<TColor> row;
            // Row 28 is read from left to right, so the first and last coloured pixels are the
            // outer left and right edges of the shape.
            for (int x = 0; x < 80; ++x) {
                if (picture.At(x, 28) != clWhite) row.push_back(picture.At(x, 28));
            }
            // The assertion has to stop the test here, because front and back are undefined for an
            // empty vector.
            ASSERT_FALSE(row.empty());
            EXPECT_EQ(row.front(), style == rbSingle ? clBlack : clYellow);
            EXPECT_EQ(row.back(), style == rbSingle ? clBlack : clBlue);
        }
    }
}

}  // namespace
}  // namespace ryx::test
