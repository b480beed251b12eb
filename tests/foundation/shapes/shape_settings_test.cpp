/*
 * Covers the value types behind a shape: the point list, the light colours and the settings
 * objects with their change events. Settings report through OnChange, and a shape passes on the
 * changes of its bevel, brush and shadow. A value that is already set stays silent, and Assign
 * gives one event for the whole copy.
 */
#include <ryx/foundation/shapes/light_colors.h>
#include <ryx/foundation/shapes/point_list.h>
#include <ryx/foundation/shapes/shape.h>
#include <ryx/foundation/shapes/teeth.h>

#include "support/test_bed.h"

namespace ryx::test {

TEST(PointList, ToleratesAnIndexPastTheEndButNotANegativeOne) {
    TRYXPointList list{{-5, -7}, {0, -1}};
    // The list has two points, so index 2 is past the end and this call does nothing. Reading
    // there returns the given fallback instead.
    list.PutPoint(2, {9, 9});
    list.PutPoint(1, {3, -4});
    RYXOffsetPointList(list, 1, 2);
    EXPECT_EQ(list, (TRYXPointList{{-4, -5}, {4, -2}}));
    EXPECT_EQ(list.GetPoint(2, {8, 8}), TPoint(8, 8));
    EXPECT_THROW(list.GetPoint(-1), EListError);
}

TEST(LightColors, TheDarkColourHasHalfTheBrightness) {
    EXPECT_EQ(RYXGetLightColors(TRYXLightColor::lcNone), (TRYXLightColors{clBtnFace, clBtnFace}));
    const std::uint32_t lights[] = {0xFF0000, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFFFF00, 0xFF00FF};
    for (int i = 0; i < 6; ++i) {
        // The mask keeps the top bit of a channel, which turns FF into 80 and leaves 00 alone. The
        // list has to follow the order of the enumerators, starting at value 1.
        const TRYXLightColors expected{TColor{lights[i]}, TColor{lights[i] & 0x808080}};
        EXPECT_EQ(RYXGetLightColors(static_cast<TRYXLightColor>(i + 1)), expected);
    }
}

TEST(ShapeSettings, ChangesOfThePartsReachTheShape) {
    TEventLog log;
    TRYXShape shape;
    shape.OnChange = log.Handler("change");
    // 2 and 33 are the values a new shape already has, so neither call counts as a change.
    shape.Bevel().SetWidth(2);
    shape.SetRoundPercent(33);
    EXPECT_EQ(log.Take(), "");
    shape.Bevel().SetWidth(3);
    shape.Brush().SetColor(clRed);
    shape.Shadow().SetDepth(1);
    EXPECT_EQ(log.Take(), "change, change, change");
}

TEST(ShapeSettings, AssignAnnouncesOneChange) {
    TEventLog log;
    TRYXShape source;
    source.SetShape(TRYXShapeType::stStar);
    source.Bevel().SetLightColor(clRed);
    source.Bevel().SetWidth(7);
    source.Shadow().SetDepth(2);
    TRYXShape shape;
    shape.OnChange = log.Handler("shape");
    shape.Assign(source);
    // Assigning a shape to itself must neither lose its settings nor announce anything.
    shape.Assign(shape);
    EXPECT_EQ(log.Take(), "shape");
    EXPECT_EQ(shape.Shape(), TRYXShapeType::stStar);
    EXPECT_EQ(shape.Bevel().LightColor(), clRed);
    EXPECT_EQ(shape.Shadow().Depth(), 2);

    TRYXTeeth model;
    model.SetCount(3);
    model.SetOffset(false);
    TRYXTeeth teeth;
    teeth.OnChange = log.Handler("teeth");
    teeth.Assign(model);
    EXPECT_EQ(log.Take(), "teeth");
    EXPECT_EQ(teeth.Count(), 3);
    // A shape is not a source that teeth can copy from.
    EXPECT_THROW(teeth.Assign(shape), EConvertError);
}

}  // namespace ryx::test
