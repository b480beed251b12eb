/*
 * Checks the label that shows text or a padded number in LED digits: its text, its size, and its
 * painting within bevel, parent and disabled state. Sizes follow from the cell of one character,
 * 19 by 28 pixels by default, plus one pixel in width and the bevel on both sides. Painting is
 * checked by counting colours or by comparing with a second picture that must look the same.
 */
#include <ryx/controls/graphic/displays/led_label.h>

#include "support/test_bed.h"

#include <climits>

namespace ryx::test {
namespace {

using LEDLabel = TFormTest;

TEST_F(LEDLabel, ANumberFillsItsDigits) {
    // The sign takes one of the places: -5 in three gives "-05", while -50 needs three and in two
    // gives only dashes. The smallest integer has ten digits, so twelve places leave room for the
    // sign and one zero; it has no positive counterpart in an int.
    const struct {
        int Value;
        int Digits;
        const char* Text;
    } cases[] = {{42, 4, "0042"}, {1234, 4, "1234"}, {12345, 4, "----"},
                 {-5, 3, "-05"},  {-50, 2, "--"},    {INT_MIN, 12, "-02147483648"}};

    auto& label = Make<TRYXLEDLabel>();
    label.SetStyle(TRYXLEDStyle::lsInteger);
    for (const auto& [value, digits, text] : cases) {
        label.SetValue(value);
        label.SetDigits(digits);
        EXPECT_EQ(label.GetLabelText(), text);
    }
    // Zero digits are refused, and the 12 of the last case stays.
    label.SetDigits(0);
    EXPECT_EQ(label.Digits(), 12);
}

TEST_F(LEDLabel, ShowsANewValueAtOnce) {
    auto& caption = Make<TRYXLEDLabel>(Bounds(0, 0, 40, 30));
    caption.SetCaption("07");
    auto& number = Make<TRYXLEDLabel>(Bounds(50, 0, 40, 30));
    number.SetStyle(TRYXLEDStyle::lsInteger);
    // Lets the first painting finish, so that only the new value is still to be drawn.
    Pump();

    number.SetValue(7);
    // Reads the screen without handling messages first, so the label must have painted itself
    // within the setter.
    const auto shown = TSnapshot::OfScreen(number.GetScreenRect(number.ClientRect()));
    EXPECT_EQ(shown, TSnapshot(caption));
}

TEST_F(LEDLabel, AutosizeFollowsTextBevelAndSegments) {
    auto& label = Make<TRYXLEDLabel>();
    label.SetAutosize(true);
    // The longest row has three characters and there are two rows, which gives 58 by 56 pixels.
    label.SetCaption("A\r\nBCD");
    EXPECT_EQ(label.BoundsRect().Size(), TSize(3 * 19 + 1, 2 * 28));
    label.Bevel().SetBorderInnerWidth(3);
    EXPECT_EQ(label.BoundsRect().Size(), TSize(3 * 19 + 7, 2 * 28 + 6));
    label.LED().SetThickness(1);
    EXPECT_EQ(label.BoundsRect().Size(), TSize(3 * 14 + 7, 2 * 21 + 6));
}

TEST_F(LEDLabel, TheTextStaysInsideTheBevel) {
    auto& label = Make<TRYXLEDLabel>(Bounds(10, 10, 18, 40));
    label.Bevel().SetBorderInnerWidth(3);
    label.Bevel().SetBorderColor(clRed);
    label.SetColor(clNavy);
    label.SetCaption("--");

    const TSnapshot shown(label);
    // The first dash would reach from 7 to 19, but the inside of the bevel ends at 15. The red
    // count, 720 - 408 pixels, shows that no text covers the border.
    EXPECT_EQ(shown.BoundsOf(clLime), TRect(7, 16, 15, 19));
    EXPECT_EQ(shown.Count(clRed), 18 * 40 - 12 * 34);
    EXPECT_EQ(shown.Count(clBlack), 0);
}

TEST_F(LEDLabel, ATransparentOneShowsItsParentBetweenTheSegments) {
    Form().SetColor(clBlue);
    // Lies partly outside the form, so that a background taken from the wrong place would show.
    auto& label = Make<TRYXLEDLabel>(Bounds(-6, -5, 60, 40));
    label.SetCaption("8X");
    label.SetColor(clBlue);
    const TSnapshot onBlue(Form());

    label.SetColor(clRed);
    label.SetTransparent(true);
    // Guards against two equal pictures without any text.
    EXPECT_GT(onBlue.Count(clLime), 0);
    EXPECT_TRUE(TSnapshot(Form()) == onBlue);
}

TEST_F(LEDLabel, ADisabledOneGoesDark) {
    auto& label = Make<TRYXLEDLabel>();
    label.SetCaption("8");
    EXPECT_GT(TSnapshot(label).Count(clLime), 0);
    label.SetEnabled(false);
    EXPECT_EQ(TSnapshot(label).Count(clLime), 0);
}

TEST_F(LEDLabel, ReadFromAFormFileItTakesItsSize) {
    ReadFormText(R"(
        object Form1: TForm
          object Score: TRYXLEDLabel
            Autosize = True
            Digits = 3
            LED.Horzsize = 7
            LED.Vertsize = 9
            Style = lsInteger
            Value = 12
          end
        end)",
                 Form());
    const auto& label = dynamic_cast<TRYXLEDLabel&>(*Form().FindComponent("Score"));
    EXPECT_EQ(label.GetLabelText(), "012");
    EXPECT_EQ(label.BoundsRect().Size(), TSize(3 * 17 + 1, 32));
    EXPECT_THAT(FormText(Form()), testing::HasSubstr("LED.Horzsize = 7\n    LED.Vertsize = 9\n"));
}

}  // namespace
}  // namespace ryx::test
