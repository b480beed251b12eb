/*
 * Checks the LED painter at three levels: the outline of a segment, the segments a character
 * lights, and whole texts painted into a bitmap. The bitmap is blue, a colour the painter does not
 * use here, so blue pixels are those it left alone. Most tests compare two pictures or measure the
 * lit colour, and each starts with a fresh painter that has the default look.
 */
#include <ryx/controls/graphic/displays/led.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXLEDSegment;

/// Three cells by two of the initial size, on blue.
TSnapshot Painted(TRYXLED& led, std::string_view text, bool enabled = true) {
    // 57 by 56 is 3 * 19 by 2 * 28.
    TBitmap bitmap(TPixels({57, 56}, ToPixel(clBlue)));
    led.PaintLED(bitmap.Canvas(), TRect(bitmap.Size()), text, enabled);
    return bitmap;
}

TEST(LEDSegments, EachShapeHasItsOutline) {
    // An outline has six points. The dot needs only four and repeats its last one to fill up.
    const std::pair<TRYXLEDSegment, TRYXLEDPolygon> cases[] = {
        {sgTop, {{{4, 3}, {5, 2}, {14, 2}, {15, 3}, {14, 4}, {5, 4}}}},
        {sgLowerRight, {{{16, 15}, {17, 16}, {17, 23}, {16, 24}, {15, 23}, {15, 16}}}},
        {sgToUpperLeft, {{{7, 11}, {6, 11}, {5, 7}, {5, 6}, {6, 6}, {7, 10}}}},
        {sgToLowerRight, {{{11, 17}, {12, 17}, {13, 21}, {13, 22}, {12, 22}, {11, 18}}}},
        {sgBottomDot, {{{9, 23}, {9, 25}, {7, 25}, {7, 23}, {7, 23}, {7, 23}}}},
    };
    for (const auto& [segment, outline] : cases)
        EXPECT_EQ(TRYXLEDCell().Outline(segment), outline) << EnumName(segment);
}

TEST(LEDSegments, ADiagonalWithoutRoomHasNoOutline) {
    // Each call shrinks one measure and leaves the other at its default, so either one alone is
    // enough to drop the diagonal.
    EXPECT_FALSE(TRYXLEDCell{.Horzsize = 4}.Outline(sgToUpperLeft));
    EXPECT_FALSE(TRYXLEDCell{.Vertsize = 2}.Outline(sgToLowerRight));
}

TEST(LEDSegments, CharactersLightTheirSegments) {
    EXPECT_EQ(RYXLEDSegmentsOf('7'), (TRYXLEDSegments{sgTop, sgUpperRight, sgLowerRight}));
    EXPECT_EQ(RYXLEDSegmentsOf('y'), (TRYXLEDSegments{sgToUpperLeft, sgToUpperRight, sgLowerCenter}));
    EXPECT_EQ(RYXLEDSegmentsOf(':'), (TRYXLEDSegments{sgMiddleDot, sgBottomDot}));
    // The last character is negative where char is signed, so it must not be used as an index as
    // it stands.
    for (const char unknown : {' ', '/', '\xE4'}) EXPECT_TRUE(RYXLEDSegmentsOf(unknown).Empty());
}

TEST(LED, LitSegmentsAreSolidAndUnlitOnesDithered) {
    TRYXLED led;
    const TSnapshot minus = Painted(led, "-");
    EXPECT_EQ(minus.BoundsOf(clLime), TRect(4, 13, 16, 16));
    // The cut-out lies in the top segment, which a minus leaves unlit: inactive colour and
    // background alternate like a chessboard.
    EXPECT_TRUE(LooksLike(minus.Part(Bounds(6, 2, 4, 2)), "g#g# #g#g", {{'g', clGreen}}));

    led.SetBackColor(clWhite);
    EXPECT_TRUE(LooksLike(Painted(led, "-").Part(Bounds(6, 2, 4, 2)), "gWgW WgWg", {{'g', clGreen}}));
    led.SetInActiveColor(clRed);
    EXPECT_TRUE(LooksLike(Painted(led, "-").Part(Bounds(6, 2, 4, 2)), "RWRW WRWR"));
}

TEST(LED, ACarriageReturnStartsARowAndOtherControlCharactersTakeNoRoom) {
    TRYXLED led;
    // The space fills the first cell. The carriage return starts the second row, the line feed and
    // the tab take no room, and the unknown character takes a blank cell, so the minus is moved by
    // one cell and one row. Three of the six cells stay blue.
    const TSnapshot shown = Painted(led, " \r\n\t\xE4-");
    EXPECT_EQ(shown.BoundsOf(clLime), TRect(4, 13, 16, 16).Moved(19, 28));
    EXPECT_EQ(shown.Count(clBlue), 3 * 19 * 28);
}

TEST(LED, MeasuresTheLongestRow) {
    TRYXLED led;
    // The margin counts on both sides: 3 * 19 + 1 + 2 * 2 is 3 * 19 + 5.
    EXPECT_EQ(led.CalcBoundsRect("abc\r\nd", 2), TRect(0, 0, 3 * 19 + 5, 2 * 28 + 4));
    // Empty text still measures one cell.
    EXPECT_EQ(led.CalcBoundsRect("", 0), TRect(0, 0, 20, 28));
    // More than 255 characters, so a length kept in one byte would fail.
    EXPECT_EQ(led.CalcBoundsRect(std::string(300, '8'), 0).Right, 300 * 19 + 1);
}

TEST(LED, ShortBarsLightOnlyTheSegmentsOfADigit) {
    TRYXLED led;
    led.SetHorzsize(4);
    EXPECT_GT(Painted(led, "1").Count(clLime), 0);
    // One pixel less and the 1 loses all its lit segments, while the plus keeps only its
    // horizontal bar.
    led.SetHorzsize(3);
    EXPECT_EQ(Painted(led, "1").Count(clLime), 0);
    EXPECT_EQ(Painted(led, "+"), Painted(led, "-"));
}

TEST(LED, DisabledTextIsLitOnlyWithoutDisabledDigits) {
    TRYXLED led;
    // Disabled text looks like a blank cell, with its segments unlit.
    EXPECT_EQ(Painted(led, "8", false), Painted(led, " "));
    led.SetDisabledDigits(false);
    EXPECT_EQ(Painted(led, "8", false), Painted(led, "8"));
}

TEST(LED, FlashingAlternatesUntilItEnds) {
    TRYXLED led;
    TEventLog log;
    led.OnChange = log.Handler("change");
    const auto paint = [&] { log.Add(Painted(led, "88").Count(clLime) > 0 ? "lit" : "dark"); };

    led.BeginFlash();
    // Each painting switches the flash, beginning with dark. OnChange comes from the end of the
    // flash alone, not from its start or the paintings.
    for (int i = 0; i < 4; ++i) paint();
    led.EndFlash();
    for (int i = 0; i < 2; ++i) paint();
    EXPECT_EQ(log.Take(), "dark, lit, dark, lit, change, lit, lit");
}

TEST(LED, AssignTakesTheLookButNeitherBackgroundNorFlashing) {
    TRYXLED source;
    source.SetThickness(3);
    source.SetActiveColor(clRed);
    // Taken before the background and the flashing are set, as neither may be copied. A copied
    // flash would make the first painting below dark.
    const TSnapshot wanted = Painted(source, "8");
    source.SetBackColor(clWhite);
    source.BeginFlash();

    TRYXLED led;
    // Paints once with the old look, so that anything kept from it would show after the
    // assignment.
    Painted(led, "8");
    led.Assign(source);
    EXPECT_EQ(Painted(led, "8"), wanted);
}

}  // namespace
}  // namespace ryx::test
