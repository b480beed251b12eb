/*
 * Checks how a shaped push button reacts to keys, mouse, focus and the designer, how it paints,
 * and how its caption's place is stored in form text. The border style is the main sign of its
 * state: the button chooses it while painting, so the helper Border pumps before reading it.
 * Clicks go to a log that Take empties, so each check sees just what happened since the last one.
 * Painting is tested by giving a part a colour of its own and looking for it in a snapshot.
 */
#include <ryx/controls/windowed/regions/wnd_button_shape.h>

#include <ryx/foundation/containers/image_list.h>
#include <ryx/foundation/styles/text_drawing.h>
#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/exception.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXRegionShape;
using enum TRYXRegionBorderStyle;
using enum TRYXWndButtonStyle;

class WndButtonShapeTest : public TFormTest {
protected:
    WndButtonShapeTest() {
        // The name is what the form text tests rely on when they look the button up in a copy of
        // the form.
        Button.SetName("Button");
        Button.SetCaption("Press");
        Button.OnClick = Log.Handler("click");
        Pump();
    }

    /// The border that the last paint chose.
    TRYXRegionBorderStyle Border() {
        Pump();
        return Button.Region().Border().Style();
    }

    TRYXWndButtonShape& Button = Make<TRYXWndButtonShape>(Bounds(20, 20, 100, 40));
};

TEST_F(WndButtonShapeTest, SpaceAndTheLeftButtonClickButEnterDoesNot) {
    Button.SetFocus();
    PressKey(VK_SPACE);
    EXPECT_TRUE(Button.Pressed());
    EXPECT_EQ(Border(), rbLowered);
    ReleaseKey(VK_SPACE);
    EXPECT_FALSE(Button.Pressed());
    EXPECT_EQ(Border(), rbRaised);
    TypeKey(VK_RETURN);
    // A single entry covers both keys: Space has clicked on its release, and Enter has added
    // nothing.
    EXPECT_EQ(Log.Take(), "click");

    PressMouse(Button);
    EXPECT_TRUE(Button.Pressed());
    ReleaseMouse();
    EXPECT_EQ(Log.Take(), "click");
    // Outside the round corner the press goes to the form.
    Click(Button, TPoint(1, 1));
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(WndButtonShapeTest, ALostCaptureRaisesTheButtonWithoutAClick) {
    PressMouse(Button);
    ASSERT_EQ(Border(), rbLowered);
    // Taking the capture for the form makes the system tell the button that it has lost it, as
    // happens when another window interrupts a press. The release that follows must not count as a
    // click.
    SetCapture(Form().Handle());
    EXPECT_FALSE(Button.Pressed());
    EXPECT_EQ(Border(), rbRaised);
    ReleaseMouse();
    ReleaseCapture();
    EXPECT_EQ(Border(), rbRaised);
    EXPECT_EQ(Log.Take(), "");
    // A full click afterwards shows that the lost press has left no state behind.
    Click(Button);
    EXPECT_EQ(Log.Take(), "click");
}

TEST_F(WndButtonShapeTest, AHeldButtonClicksOnceWhateverRepeatedClickSays) {
    Button.SetRepeatedClick(true);
    Button.SetRepeatingInterval(50);
    PressMouse(Button);
    // At an interval of 50 milliseconds a repeating button could click up to 20 times in this
    // second. One click is expected, from the release, though the property keeps its value.
    AdvanceTime(1000);
    ReleaseMouse();
    EXPECT_EQ(Log.Take(), "click");
    EXPECT_TRUE(Button.RepeatedClick());
}

TEST_F(WndButtonShapeTest, EachStyleHasItsRaisedAndItsSunkenBorder) {
    struct TCase {
        TRYXWndButtonStyle Style;
        TRYXRegionBorderStyle Up, Down;
    };
    const TCase cases[] = {
        {wbWin40, rbSingleRaised, rbSingleLowered},
        {wbWin31, rbRaisedpsb, rbLoweredpsb},
        {wbSimple, rbRaised, rbLowered},
    };
    for (const TCase& c : cases) {
        Button.SetStyle(c.Style);
        EXPECT_EQ(Border(), c.Up) << EnumName(c.Style);
        PressMouse(Button);
        EXPECT_EQ(Border(), c.Down) << EnumName(c.Style);
        // The release lets the next style start from the raised state.
        ReleaseMouse();
    }
}

TEST_F(WndButtonShapeTest, AFlatButtonShowsItsFrameOnlyUnderThePointerOrWithTheFocus) {
    Button.SetFlat(true);
    EXPECT_EQ(Border(), rbNone);
    MoveMouse(Button);
    EXPECT_EQ(Border(), rbRaised);
    // Pointer and focus are tried one after the other, so each is shown to be enough on its own.
    MoveMouseAway();
    EXPECT_EQ(Border(), rbNone);
    Button.SetFocus();
    EXPECT_EQ(Border(), rbRaised);
}

TEST_F(WndButtonShapeTest, ItsWindowTakesTheShapeForEachSize) {
    const auto hasRegion = [this](const TOwnedRegion& expected) {
        TOwnedRegion actual = RectRegion();
        TOwnedRegion difference = RectRegion();
        // GetWindowRgn and CombineRgn both write into regions that must exist beforehand. The test
        // on ERROR comes first, so a window without a region fails and is not compared.
        return GetWindowRgn(Button.Handle(), actual) != ERROR &&
               CombineRgn(difference, actual, expected, RGN_XOR) == NULLREGION;
    };
    EXPECT_TRUE(hasRegion(TOwnedRegion(CreateRoundRectRgn(0, 0, 100, 40, 20, 20))));
    Button.SetSize(60, 60);
    EXPECT_TRUE(hasRegion(TOwnedRegion(CreateRoundRectRgn(0, 0, 60, 60, 20, 20))));
    Button.Region().SetShape(rsElliptic);
    EXPECT_TRUE(hasRegion(TOwnedRegion(CreateEllipticRgn(0, 0, 60, 60))));
}

TEST_F(WndButtonShapeTest, ACaptionStartPutsTheCaptionsBottomLeftCornerThere) {
    Button.Font().SetColor(clRed);
    Button.SetCaptionStart({10, 30});
    // The caption is measured with the button's own font and effects, so the expected block holds
    // whatever the font's size. The place is the bottom left corner, so the height is taken off 30
    // to get the top.
    const TSize size = RYXDrawTextCalcExt(Button.Canvas(), "Press", &Button.FontFX(), Button.ClientRect(),
                                          Button.Font(), {.WordBreak = true, .ShowAccel = true})
                           .Size();
    const TRect block(10, 30 - size.Height, 10 + size.Width, 30);
    const TRect text = TSnapshot(Button).BoundsOf(clRed);
    // An empty rectangle would pass the next check, as its intersection with the block is empty
    // too, so it is ruled out first.
    EXPECT_FALSE(text.Empty());
    EXPECT_EQ(text.Intersection(block), text) << "within the block";
    PressMouse(Button);
    // A pressed button moves its caption by one pixel right and down. Comparing whole bounds also
    // shows that its size stays the same.
    EXPECT_EQ(TSnapshot(Button).BoundsOf(clRed), text.Moved(1, 1));
    ReleaseMouse();

    // Without a place, the caption stands in the middle.
    Button.SetCaptionStart({-1, -1});
    // The division leaves some room for the shape of the letters: any centre from 50 to 59 passes
    // on a button 100 wide.
    EXPECT_EQ(TSnapshot(Button).BoundsOf(clRed).Center().X / 10, 50 / 10);
}

TEST_F(WndButtonShapeTest, TheFocusOutlinesTheCaptionAndMayChangeItsColour) {
    // The border's shadow is moved to navy, so that gray can come only from the focus frame. Both
    // counts of 0 without the focus confirm that the colours are unused until then.
    Button.Region().Border().SetShadowColor(clNavy);
    Button.SetEnterColor(clLime);
    Button.SetEnterColorChange(true);
    EXPECT_EQ(TSnapshot(Button).Count(clLime), 0);
    EXPECT_EQ(TSnapshot(Button).Count(clGray), 0);
    Button.SetFocus();
    const TSnapshot focused(Button);
    EXPECT_GT(focused.Count(clLime), 10);
    // A dotted frame round the caption, in the shadow colour of buttons.
    EXPECT_GT(focused.Count(clGray), 20);
    EXPECT_TRUE(focused.BoundsOf(clGray).Contains(focused.BoundsOf(clLime).Center()));
    Button.SetFocusStyle(TRYXWndButtonFocus::bfNone);
    EXPECT_EQ(TSnapshot(Button).Count(clGray), 0);
}

TEST_F(WndButtonShapeTest, AGlyphTakesThePlaceOfTheImageList) {
    auto& list = Make<TRYXImageList>();
    Button.SetImageList(&list);
    TBitmap glyph(TSize(16, 16));
    Button.SetGlyph(glyph);
    // Setting a glyph has to drop the list, so that the two never compete for the same place.
    EXPECT_EQ(Button.ImageList(), nullptr);
    EXPECT_EQ(Button.Glyph().Size(), TSize(16, 16));
}

TEST_F(WndButtonShapeTest, CaptionStartIsAlwaysStoredAsEightBytes) {
    // The place (-1, -1) is written out too, as eight bytes of FF. Each coordinate takes four
    // bytes, X first and the low byte first, so 10 becomes 0A000000 and -2 becomes FEFFFFFF.
    EXPECT_NE(FormText(Form()).find("CaptionStart = {FFFFFFFFFFFFFFFF}"), std::string::npos);
    Button.SetCaptionStart({10, -2});
    EXPECT_NE(FormText(Form()).find("CaptionStart = {0A000000FEFFFFFF}"), std::string::npos);
    auto copy = Create<TForm>();
    ReadFormText(FormText(Form()), *copy);
    EXPECT_EQ(copy->Component<TRYXWndButtonShape>("Button").CaptionStart(), TPoint(10, -2));
}

TEST_F(WndButtonShapeTest, ACaptionStartOfAnotherLengthIsRefused) {
    // The values hold 0, 4 and 9 bytes: nothing, only an X, and one byte too many.
    for (const char* stored : {"{}", "{0A000000}", "{0A0000001E00000000}"}) {
        auto form = Create<TForm>();
        const std::string text =
            std::string("object Form: TForm\n object Button: TRYXWndButtonShape\n CaptionStart = ") + stored +
            "\n end\n end\n";
        try {
            ReadFormText(text, *form);
            // Reached only if the reader accepts the value, which is the failure this test looks
            // for.
            ADD_FAILURE() << stored;
        } catch (const EReadError& error) {
            EXPECT_NE(error.Message().find("CaptionStart holds"), std::string::npos) << error.Message();
        }
    }
}

TEST_F(WndButtonShapeTest, InADesignerAClickWithBothButtonsPlacesTheCaption) {
    Button.SetDesigning(true);
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    // The high bit marks a button as held. The rest of the table is read first and written back,
    // so other keys keep their state.
    keys[VK_LBUTTON] = keys[VK_RBUTTON] = 0x80;
    SetKeyboardState(keys);
    LRESULT claimed = 0;
    {
        // The answer must be in place before the message is sent, because Perform does not return
        // until the box it opens is closed.
        const TModalAnswer answer(IDOK);
        claimed = Button.Perform(CM_DESIGNHITTEST, 0, MAKELPARAM(12, 34));
        EXPECT_EQ(answer.Text(), "Caption XY Pos set!");
    }
    keys[VK_LBUTTON] = keys[VK_RBUTTON] = 0;
    SetKeyboardState(keys);
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(Button.CaptionStart(), TPoint(12, 34));
    // With both buttons up again, the same message is not claimed and leaves the place alone.
    EXPECT_EQ(Button.Perform(CM_DESIGNHITTEST, 0, MAKELPARAM(1, 2)), 0);
    EXPECT_EQ(Button.CaptionStart(), TPoint(12, 34));
    Button.SetDesigning(false);
}

}  // namespace
}  // namespace ryx::test
