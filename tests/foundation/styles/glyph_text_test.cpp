#include <ryx/foundation/styles/glyph_text.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXAlignment;
using enum TRYXArrowPosition;
using enum TRYXDrawTextStyle;
using enum TRYXTextArrange;

constexpr TRect kArea(10, 10, 110, 70);

/// A red glyph of 16 by 21 pixels and a text that is measured as `Wide` by 15, at the top left of `kArea`.
class GlyphText : public testing::Test {
protected:
    GlyphText() {
        Layout.SetAlignment(agTopLeft);
        Layout.SetArrowColor(clBlue);
    }

    TRect Draw(std::string_view text, bool withGlyph, TRYXDrawTextStyles styles = {}, TRYXTextFormat format = {}) {
        Sheet = TBitmap(TSize{120, 80});
        const TRYXGlyphSource source{withGlyph ? &Glyph.Canvas() : nullptr, Glyph.Rect()};
        return RYXDrawTextAndGlyphExt(Sheet.Canvas(), text, &Effect, kArea, source, Layout, format,
                                      styles.With(dtEnabled));
    }

    TRect TextRect() { return Draw("Words", true, {dtRectText}).Inflated(-1, -1); }
    TRect Ink(TColor color) const { return TSnapshot(Sheet).BoundsOf(color); }

    TBitmap Sheet;
    TBitmap Glyph{TPixels({16, 21}, ToPixel(clRed))};
    TRYX3DCaption Effect;
    TRYXButtonLayout Layout;
    const int Wide = Glyph.Canvas().TextWidth("Words") + 2;
};

TEST_F(GlyphText, ArrangesTheTextOnEachSideOfTheGlyph) {
    const int inset = (Wide - 16) / 2;
    const std::tuple<TRYXTextArrange, TPoint, TPoint> cases[] = {
        {taLeft, {0, 3}, {Wide + 2, 0}}, {taRight, {18, 3}, {0, 0}},      {taTop, {0, 0}, {inset, 17}},
        {taTopLeft, {0, 0}, {0, 17}},    {taBottom, {0, 23}, {inset, 0}}, {taBottomLeft, {0, 23}, {0, 0}},
    };
    for (const auto& [arrange, text, glyph] : cases) {
        Layout.SetAlignText2Glyph(arrange);
        EXPECT_EQ(TextRect(), TRect(text + TPoint(11, 11), {Wide, 15})) << EnumName(arrange);
        EXPECT_EQ(Ink(clRed), TRect(glyph + TPoint(10, 10), {16, 21})) << EnumName(arrange);
    }
}

TEST_F(GlyphText, ALowGlyphIsCentredUnlessItKeepsToTheTop) {
    Glyph.SetHeight(5);
    for (const auto& [arrange, top] : {std::pair{taLeft, 15}, {taLeftTop, 10}, {taRight, 15}, {taRightTop, 10}}) {
        Layout.SetAlignText2Glyph(arrange);
        Draw("Words", true);
        EXPECT_EQ(Ink(clRed).Top, top) << EnumName(arrange);
    }
}

TEST_F(GlyphText, AlignsAndShiftsTheBlockWithNoGapForALonePart) {
    Layout.SetAlignment(agBottomRight);
    Layout.SetSpacing(9);
    Layout.SetOffsetX(-3);
    Layout.SetOffsetY(-4);
    Draw("Words", true);
    EXPECT_EQ(Ink(clRed), Bounds(107 - Wide - 9 - 16, 66 - 21, 16, 21));
    Draw("", true);
    EXPECT_EQ(Ink(clRed), Bounds(107 - 16, 66 - 21, 16, 21));
    EXPECT_EQ(Draw("Words", false, {dtRectText}), Bounds(107 - Wide, 66 - 15, Wide + 2, 17));
}

TEST_F(GlyphText, GivesTheFocusRectangleAskedFor) {
    using enum TRYXGlyphTextFocusStyle;
    const TRect both(10, 10, 29 + Wide, 31);
    EXPECT_EQ(Draw("Words", true, RYXConvertFocusStyle(fcControl)), kArea.Inflated(-1, -1));
    EXPECT_EQ(Draw("Words", true, RYXConvertFocusStyle(fcText)), Bounds(28, 13, Wide + 2, 17));
    EXPECT_EQ(Draw("Words", true, RYXConvertFocusStyle(fcGlyph)), Bounds(10, 10, 16, 21));
    EXPECT_EQ(Draw("Words", false, RYXConvertFocusStyle(fcGlyph)), kArea.Inflated(-1, -1));
    EXPECT_EQ(Draw("Words", true, RYXConvertFocusStyle(fcGlyphText)), both.Inflated(1, 1));

    EXPECT_EQ(Draw("Words", true, {dtCalculate}), both.Inflated(2, 2));
    EXPECT_EQ(TSnapshot(Sheet).Count(clWhite), 120 * 80);
    EXPECT_EQ(Draw("Words", true, {dtCalculate, dtAutoSize}), TRect(0, 0, 18 + Wide, 21).Inflated(2, 2));
}

TEST_F(GlyphText, AnArrowTakesItsRoomBesideItsPart) {
    Draw("Words", true);
    const TRect text = Ink(clBlack);
    Layout.SetArrow(true);
    // The arrow is 5 by 3 and takes 8 pixels. The middle of the text is in row 21, that of the glyph in row 20.
    const std::tuple<TRYXArrowPosition, TPoint, int, int> cases[] = {
        {apRightText, {31 + Wide, 20}, 10, 0},
        {apLeftText, {29, 20}, 10, 8},
        {apRightGlyph, {29, 19}, 10, 8},
        {apLeftGlyph, {10, 19}, 18, 8},
    };
    for (const auto& [position, arrow, glyphLeft, textShift] : cases) {
        Layout.SetArrowPosition(position);
        Draw("Words", true);
        EXPECT_EQ(Ink(clBlue), TRect(arrow, {5, 3})) << EnumName(position);
        EXPECT_EQ(Ink(clRed), Bounds(glyphLeft, 10, 16, 21)) << EnumName(position);
        EXPECT_EQ(Ink(clBlack), text.Moved(textShift, 0)) << EnumName(position);
    }
}

TEST_F(GlyphText, AnArrowRightOfWrappedTextIsInsetByItsSizeOnly) {
    Layout.SetArrow(true);
    // The text and the arrow's room of 8 end in column 11 + `Wide` + 8.
    Draw("Words", false, {}, {.WordBreak = true});
    EXPECT_EQ(Ink(clBlue).Left, 19 + Wide - 3 - 1);
}

TEST_F(GlyphText, AnAmpersandIsDrawnAsItWasMeasured) {
    Draw("R&&D", false, {}, {.ShowAccel = true});
    const TSnapshot literal(Sheet);
    Draw("R&D", false);
    EXPECT_EQ(TSnapshot(Sheet), literal);
}

TEST_F(GlyphText, AGlyphIsCopiedKeyedOrMasked) {
    const TBitmap glyph = BitmapOf("R# MR");
    TBitmap mask = BitmapOf("#W ##");
    mask.Mask(clWhite);
    const auto drawn = [&](const TBitmap* picture, const TBitmap* through) {
        TBitmap sheet = BitmapOf("YY YY");
        RYXDrawTextAndGlyph(sheet.Canvas(), "", &Effect, sheet.Rect(), picture, through, Layout, {}, {dtEnabled});
        return sheet;
    };
    EXPECT_TRUE(LooksLike(drawn(&glyph, nullptr), "R# YR"));
    EXPECT_TRUE(LooksLike(drawn(&glyph, &mask), "RY MR"));
    EXPECT_TRUE(LooksLike(drawn(nullptr, nullptr), "YY YY"));

    TBitmap sheet = BitmapOf("YY YY");
    RYXDrawTextAndGlyphExt(sheet.Canvas(), "", &Effect, sheet.Rect(),
                           {&glyph.Canvas(), glyph.Rect(), &mask.Canvas(), clFuchsia, false}, Layout, {}, {dtEnabled});
    EXPECT_TRUE(LooksLike(sheet, "R# MR"));
}

TEST_F(GlyphText, ExtremeDistancesMoveEverythingOutOfSight) {
    Layout.SetArrow(true);
    for (const int distance : {INT_MIN, INT_MAX}) {
        Layout.SetSpacing(distance);
        Layout.SetArrowIndent(distance);
        Layout.SetOffsetX(distance);
        Layout.SetOffsetY(distance);
        Draw("Words", true, {dtRectGlyphText});
        EXPECT_EQ(TSnapshot(Sheet).Count(clWhite), 120 * 80);
    }
}

TEST(GlyphLayout, AssignTakesWhatBothHaveAndAnnouncesOnce) {
    TRYXButtonLayout source;
    source.SetArrow(true);
    source.SetArrowSize(7);
    source.SetOffsetY(5);

    TEventLog log;
    TRYXButtonLayout button;
    button.OnChange = log.Handler("change");
    button.BeginUpdate();  // The assignment ends it.
    button.Assign(source);
    button.Assign(button);
    EXPECT_EQ(log.Take(), "change");
    EXPECT_EQ(std::tuple(button.Arrow(), button.ArrowSize(), button.OffsetY()), std::tuple(true, 7, 5));

    TRYXGlyphTextLayout plain;
    button.Assign(plain);
    EXPECT_EQ(std::tuple(button.Arrow(), button.Alignment(), button.OffsetY()), std::tuple(true, agTopLeft, 0));
    plain.Assign(source);
    EXPECT_EQ(std::tuple(plain.Alignment(), plain.OffsetY()), std::tuple(agCenter, 5));
}

}  // namespace
}  // namespace ryx::test
