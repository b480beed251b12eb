/*
 * Checks buttons that draw a geometric shape: the colours of their states, the shift when pressed,
 * the area that takes clicks, fills from an image list and storage in form files. A fixture helper
 * builds a 60 by 60 button of the wanted class, and most tests change one or two properties and
 * then look at single pixels. In the shadow style the face takes 54 by 54 pixels and the shadow
 * sticks out 6 further, which explains most of the coordinates.
 */
#include <ryx/controls/graphic/buttons/shape_button.h>

#include <ryx/foundation/containers/global_container.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXShapeType;

class ShapeButton : public TFormTest {
protected:
    template <class T = TRYXShapeButton>
    T& AddButton() {
        T& button = Make<T>(Bounds(10, 10, 60, 60));
        // Navy marks the caption, so its place can be found by colour apart from frame and fill.
        button.Font().SetColor(clNavy);
        button.OnClick = Log.Handler("click");
        return button;
    }

    bool TakesClick(TControl& button, TPoint point) {
        Click(button, point);
        // Taking the log empties it for the next call. The comparison holds for exactly one click,
        // not for two.
        return Log.Take() == "click";
    }
};

TEST_F(ShapeButton, TheFaceHasTheColorOfTheState) {
    auto& button = AddButton();
    button.Colors().SetUp(clRed);
    button.Colors().SetMouseOver(clYellow);
    button.Colors().SetDown(clLime);
    button.Colors().SetOptionSet(clBlue);
    button.Colors().SetDisabled(clAqua);
    const auto face = [&] { return TSnapshot(button).At(30, 30); };

    EXPECT_EQ(face(), clRed);
    MoveMouse(button);
    EXPECT_EQ(face(), clYellow);
    PressMouse();
    EXPECT_EQ(face(), clLime);
    ReleaseMouse();
    // The pointer leaves first, so that the next colour comes from the latched state and not from
    // hovering. The disabled colour then wins although the button is still pressed.
    MoveMouseAway();
    button.SetGroupIndex(1);
    button.SetPressed(true);
    EXPECT_EQ(face(), clBlue);
    button.SetEnabled(false);
    EXPECT_EQ(face(), clAqua);
}

TEST_F(ShapeButton, APressedFaceSinksIntoItsShadow) {
    auto& button = AddButton();
    button.SetCaption("Go");
    const TSnapshot up(button);
    PressMouse(button);
    const TSnapshot down(button);

    // The face moves by the 6 pixels of the shadow and covers it: 0 to 54 becomes 6 to 60, and no
    // gray is left.
    EXPECT_EQ(up.BoundsOf(clBlack), TRect(0, 0, 54, 54));
    EXPECT_EQ(up.At(57, 57), clGray);
    EXPECT_EQ(down.BoundsOf(clBlack), TRect(6, 6, 60, 60));
    EXPECT_EQ(down.Count(clGray), 0);
    EXPECT_EQ(down.BoundsOf(clNavy), up.BoundsOf(clNavy).Moved(6, 6));
}

TEST_F(ShapeButton, APressed3DFaceTurnsItsBevelAndMovesFillAndCaptionByTwo) {
    auto& button = AddButton<TRYX3DShapeLabelButton>();
    button.SetCaption("Go");
    // A single red pixel in a lime fill shows exactly how far the fill moves, here from (10, 10)
    // to (12, 12).
    TPixels dot({60, 60}, ToPixel(clLime));
    dot(10, 10) = ToPixel(clRed);
    button.ShapeFill().SetBitmap(TBitmap(dot));
    button.ShapeFill().SetStyle(TRYXFillStyle::sfBitmap);
    const TSnapshot up(button);
    PressMouse(button);
    const TSnapshot down(button);

    EXPECT_EQ(up.At(30, 0), clWhite);
    EXPECT_EQ(down.At(30, 0), clGray);
    EXPECT_EQ(up.BoundsOf(clRed), Bounds(10, 10, 1, 1));
    EXPECT_EQ(down.BoundsOf(clRed), Bounds(12, 12, 1, 1));
    EXPECT_EQ(down.BoundsOf(clNavy), up.BoundsOf(clNavy).Moved(2, 2));
}

TEST_F(ShapeButton, OnlyTheShapeTakesClicks) {
    // The points are chosen for a face of 54 by 54 with its centre at (27, 27). For the ellipse,
    // (2, 27) is 25 from the centre and inside the radius of 27, while (5, 5) is about 31 away.
    // For the rectangle, (56, 30) lies beyond the face, on the shadow.
    const struct {
        TRYXShapeType Shape;
        TPoint Inside;
        TPoint Outside;
    } cases[] = {{stEllipse, {2, 27}, {5, 5}},    {stRectangle, {0, 0}, {56, 30}}, {stRoundRect, {5, 5}, {0, 0}},
                 {stDirectUp, {5, 50}, {10, 10}}, {stDiamond, {27, 3}, {45, 45}},  {stStar, {27, 27}, {27, 52}}};

    auto& button = AddButton();
    for (const auto& [shape, inside, outside] : cases) {
        SCOPED_TRACE(static_cast<int>(shape));
        button.Shape().SetShape(shape);
        EXPECT_TRUE(TakesClick(button, inside));
        EXPECT_FALSE(TakesClick(button, outside));
    }
    button.SetAllowTransparency(false);
    EXPECT_TRUE(TakesClick(button, {1, 1}));
}

TEST_F(ShapeButton, AFaceWithoutAShadowTakesClicksUpToItsFarEdge) {
    auto& button = AddButton();
    button.SetStyle(TRYXShapeButtonStyle::sbs3D);
    // (59, 59) is the last pixel of the button. It belongs to the face because no 6 pixels are set
    // aside for a shadow.
    EXPECT_TRUE(TakesClick(button, {59, 59}));

    button.SetStyle(TRYXShapeButtonStyle::sbsShadow);
    button.Shape().Shadow().SetStyle(TRYXShadowStyle::hssNone);
    EXPECT_TRUE(TakesClick(button, {59, 59}));
}

TEST_F(ShapeButton, AListImageFillsATransparentFaceUntilTheListGoes) {
    auto& list = Make<TRYXBitmapList>();
    list.Items(list.Add()).SetBitmap(BitmapOf("R"));
    list.Items(list.Add()).SetBitmap(BitmapOf("B"));
    auto& button = AddButton<TRYXShapeLabelButton>();
    button.SetColor(clYellow);
    button.SetTransparent(true);
    button.ShapeFill().SetStyle(TRYXFillStyle::sfBitmapList);
    button.SetShapeFillImageList(&list);
    button.SetShapeFillListIndex(1);
    // An index of -1 is ignored and 1 stays in force, so the face remains blue. (58, 1) lies right
    // of the face and above the shadow, where the silver form shows instead of the button's own
    // yellow.
    button.SetShapeFillListIndex(-1);
    EXPECT_EQ(TSnapshot(button).At(4, 4), clBlue);
    EXPECT_EQ(TSnapshot(button).At(58, 1), clSilver);

    delete &list;
    EXPECT_EQ(button.ShapeFillImageList(), nullptr);
    EXPECT_EQ(TSnapshot(button).At(4, 4), clSilver);
}

TEST_F(ShapeButton, IsReadFromAnOlderFormFile) {
    // The text still has a CaptionClip line, which reading must get past without losing the
    // properties before it. No handler is named there, so the click is wired up afterwards.
    ReadFormText(R"(object Form: TForm
          object Button: TRYXShapeButton
            Colors.Up = clRed
            Shape.Shape = stEllipse
            Width = 60
            Height = 60
            CaptionClip = True
          end
        end)",
                 Form());
    auto& button = dynamic_cast<TRYXShapeButton&>(*Form().FindComponent("Button"));
    button.OnClick = Log.Handler("click");
    EXPECT_EQ(TSnapshot(button).At(40, 40), clRed);
    EXPECT_TRUE(TakesClick(button, {40, 40}));
}

TEST_F(ShapeButton, StoresAGlobalListAndAStyleThatItsKindDoesNotStartWith) {
    auto& button = AddButton<TRYX3DShapeLabelButton>();
    button.SetStyle(TRYXShapeButtonStyle::sbsShadow);
    button.SetMode(TRYXShapeButtonMode::sbmShapeFast);
    // The container's list is not part of the form, so the text records it through an InternalBtn
    // entry. After reading, the copy must point to the very same list, not to an equal one.
    button.SetShapeFillImageList(&RYXContainer().ImageList());
    EXPECT_NE(FormText(button).find("InternalBtn = "), std::string::npos);

    const auto copy = RoundTrip(button);
    EXPECT_EQ(copy->Style(), TRYXShapeButtonStyle::sbsShadow);
    EXPECT_EQ(copy->Mode(), TRYXShapeButtonMode::sbmShapeFast);
    EXPECT_EQ(copy->ShapeFillImageList(), &RYXContainer().ImageList());
}

}  // namespace
}  // namespace ryx::test
