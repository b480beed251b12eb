#include <ryx/foundation/styles/text_drawing.h>

#include <ryx/foundation/drawing/font_queries.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXDisabledStyle;
using enum TRYXDrawTextStyle;
using enum TRYXThreeDStyle;

constexpr TRect kArea(5, 5, 75, 45);

struct TCopy {
    int Offset;
    TColor Color;
};

class TextDrawing : public testing::Test {
protected:
    TextDrawing() {
        Fx.SetLightColor(clLime);
        Fx.SetLightDepth(2);
        Fx.SetShadowColor(clRed);
        Fx.SetShadowDepth(3);
        Font.SetColor(clBlue);
    }

    TSnapshot Draw(std::string_view text, TRYXDrawTextStyles styles = {dtEnabled}, const TRect& rect = kArea,
                   UINT flags = 0, const std::optional<TRect>& clip = std::nullopt) {
        TBitmap sheet(TSize{80, 80});
        sheet.Canvas().Font().Assign(Font);
        sheet.Canvas().Brush().SetColor(clYellow);
        RYXDrawTextExt(sheet.Canvas(), text, &Fx, rect, flags, styles, clip);
        return sheet;
    }

    /// The same text written by hand, copy over copy.
    static TSnapshot Copies(std::string_view text, const std::vector<TCopy>& copies) {
        TBitmap sheet(TSize{80, 80});
        sheet.Canvas().Brush().SetStyle(TBrushStyle::bsClear);
        for (const auto [offset, color] : copies) {
            sheet.Canvas().Font().SetColor(color);
            sheet.Canvas().TextOut(kArea.Left + offset, kArea.Top + offset, text);
        }
        return sheet;
    }

    TSize Extent(std::string_view text) const {
        TBitmap sheet(TSize{1, 1});
        sheet.Canvas().Font().Assign(Font);
        return sheet.Canvas().TextExtent(text);
    }

    TRYXFxCaption Fx;
    TFont Font;
};

TEST_F(TextDrawing, EachStyleStacksItsCopies) {
    const std::pair<TRYXThreeDStyle, std::vector<TCopy>> cases[] = {
        {tdNone, {{0, clBlue}}},
        {tdSunken, {{2, clLime}, {0, clBlue}}},
        {tdRaised, {{0, clLime}, {2, clBlue}}},
        {tdShadow, {{3, clRed}, {0, clBlue}}},
        {tdSunkenShadow, {{0, clRed}, {5, clLime}, {3, clBlue}}},
        {tdRaisedShadow, {{5, clRed}, {0, clLime}, {2, clBlue}}},
        {tdPColorSunken, {{0, clRed}, {5, clLime}, {3, clYellow}}},
        {tdPColorRaised, {{5, clRed}, {0, clLime}, {2, clYellow}}},
    };
    for (const auto& [style, copies] : cases) {
        Fx.SetStyle(style);
        EXPECT_EQ(Draw("WMX"), Copies("WMX", copies)) << EnumName(style);
    }
}

TEST_F(TextDrawing, DisabledTextIsGreyAndMayBeSunken) {
    const std::vector<TCopy> grey = {{3, clRed}, {0, clGrayText}};
    const std::vector<TCopy> sunken = {{2, clLime}, {0, clGrayText}};
    const std::tuple<TRYXDisabledStyle, TRYXDrawTextStyles, std::vector<TCopy>> cases[] = {
        {dsAuto, {dtDisabled}, grey},
        {dsAuto, {dtDisabled, dt3DDisabled}, sunken},
        {dsStandard, {dt3DDisabled}, grey},
        {ds3d, {}, sunken},
        {dsNone, {dtDisabled, dt3DDisabled}, {{3, clRed}, {0, clBlue}}},
    };
    Fx.SetStyle(tdShadow);
    for (const auto& [disabled, styles, copies] : cases) {
        Fx.SetDisabledStyle(disabled);
        EXPECT_EQ(Draw("WMX", styles), Copies("WMX", copies)) << EnumName(disabled);
    }
}

TEST_F(TextDrawing, RightAlignedTextLeavesRoomForItsEffect) {
    const TRect plain = Draw("W", {dtEnabled}, kArea, DT_RIGHT).BoundsOf(clBlue);
    Fx.SetStyle(tdShadow);
    EXPECT_EQ(Draw("W", {dtEnabled}, kArea, DT_RIGHT).BoundsOf(clBlue), plain.Moved(-3, 0));
}

TEST_F(TextDrawing, PositionMovesTheTextAndTracingSpreadsIt) {
    const TRect plain = Draw("HHH").BoundsOf(clBlue);
    Fx.SetPosXY(4, 7);
    Fx.SetTracing(5);
    EXPECT_EQ(Draw("HHH").BoundsOf(clBlue), Bounds(plain.Left + 4, plain.Top + 7, plain.Width() + 10, plain.Height()));
}

TEST_F(TextDrawing, AnEmptyRectangleDrawsNothingEvenUnclipped) {
    EXPECT_EQ(Draw("W", {dtEnabled}, {5, 5, 5, 40}, DT_NOCLIP).Count(clBlue), 0);
}

TEST_F(TextDrawing, ClipsToTheGivenRectangleOrElseToItsOwn) {
    const TRect narrow(5, 5, 12, 13);
    EXPECT_GT(Draw("WWW", {dtEnabled}, narrow, DT_NOCLIP).BoundsOf(clBlue).Right, 20);
    EXPECT_EQ(Draw("WWW", {dtEnabled, dtClip}, narrow, DT_NOCLIP).BoundsOf(clBlue).Right, 12);
    EXPECT_EQ(Draw("WWW", {dtEnabled, dtClip}, kArea, 0, narrow).BoundsOf(clBlue).Bottom, 13);
}

TEST_F(TextDrawing, KeepsTheClipAndTheLetterSpacingOfTheCaller) {
    TBitmap sheet(TSize{80, 80});
    TCanvas& canvas = sheet.Canvas();
    const TClipScope clip(canvas.Handle(), TRect(0, 0, 12, 80));
    Fx.SetTracing(1);
    RYXDrawTextExt(canvas, "WWW", &Fx, kArea, 0, {dtEnabled, dtClip});
    EXPECT_EQ(canvas.ClipRect(), TRect(0, 0, 12, 80));
    EXPECT_EQ(GetTextCharacterExtra(canvas.Handle()), 0);
    EXPECT_EQ(TSnapshot(sheet).BoundsOf(clBlack).Right, 12);
}

TEST_F(TextDrawing, MeasuresTextEffectAndMargin) {
    const TSize word = Extent("Word");
    const TRect from(7, 9, 300, 9);
    EXPECT_EQ(RYXDrawTextCalc("Word", nullptr, from, Font), Bounds(7, 9, word.Width + 2, word.Height + 2));

    Fx.SetStyle(tdRaisedShadow);
    Fx.SetTracing(2);
    Fx.SetPosXY(4, 4);
    EXPECT_EQ(RYXDrawTextCalc("Word", &Fx, from, Font, {}, 3),
              Bounds(7, 9, word.Width + 8 + 5 + 8, word.Height + 5 + 8));
    EXPECT_EQ(Fx.PosX() + Fx.PosY(), 0);
    EXPECT_EQ(RYXGet3DTextWidth("Word", &Fx, Font), word.Width + 8 + 5);
    EXPECT_EQ(RYXGet3DTextWidth("Word", nullptr, Font), 0);
    EXPECT_EQ(RYXGet3DTextHeight(&Fx, Font), word.Height + 5);
}

TEST_F(TextDrawing, MeasuringHeedsAcceleratorsAndWrapping) {
    const auto size = [&](std::string_view text, const TRYXTextFormat& format, int width = 300) {
        return RYXDrawTextCalc(text, nullptr, {0, 0, width, 0}, Font, format).Inflated(-1, -1).Size();
    };
    EXPECT_EQ(size("&Word", {.ShowAccel = true}), Extent("Word"));
    EXPECT_EQ(size("&Word", {}), Extent("&Word"));
    EXPECT_EQ(size("", {}), Extent(" "));
    EXPECT_EQ(size("&", {.ShowAccel = true}), Extent(" "));
    EXPECT_EQ(size("Word Word", {}, 35), Extent("Word Word"));
    EXPECT_EQ(size("Word Word", {.WordBreak = true}, 35).Height, 2 * Extent("Word").Height);
}

TEST_F(TextDrawing, MeasuringLeavesACanvasItsSurface) {
    const TScreenDC screen;
    TCanvas canvas(screen);
    Font.SetSize(20);
    EXPECT_EQ(RYXDrawTextCalcExt(canvas, "W", nullptr, {}, Font).Height(), Extent("W").Height + 2);
    EXPECT_EQ(canvas.Font().Size(), 20);
    EXPECT_EQ(canvas.Handle(), static_cast<HDC>(screen));
}

TEST_F(TextDrawing, TurnedTextFillsTheRectangleMeasuredForIt) {
    Font.SetName("Arial");
    Font.SetSize(12);
    for (const int angle : {30, 90, 135, 180, 225, 270, 315}) {
        Fx.SetAngle(angle);
        const TRect box = RYXAlignTextRect(TRYXAlignment::agCenter, "HHHH", &Fx, {0, 0, 80, 80}, Font);
        const TRect ink = Draw("HHHH", {dtEnabled}, box).BoundsOf(clBlue);
        EXPECT_EQ(ink.Intersection(box), ink) << angle;
        EXPECT_NEAR(ink.Center().X, 40, 3) << angle;
        EXPECT_NEAR(ink.Center().Y, 40, 3) << angle;
        if (angle % 90 == 0) {
            EXPECT_EQ(ink.Height() > ink.Width(), angle != 180) << angle;
        }
    }
}

TEST_F(TextDrawing, SurvivesExtremeTracing) {
    for (const int tracing : {INT_MIN, -1, INT_MAX}) {
        Fx.SetTracing(tracing);
        const TRect box = RYXAlignTextRect(TRYXAlignment::agTopLeft, "A b c", &Fx, kArea, Font, {.WordBreak = true});
        EXPECT_EQ(Draw("A b c", {dtEnabled, dtClip}, box, DT_WORDBREAK, kArea).Part({75, 0, 80, 80}).Count(clBlue), 0);
    }
}

TEST_F(TextDrawing, TellsTrueTypeFromRasterFonts) {
    TCanvas canvas;
    EXPECT_FALSE(RYXIsTrueTypeFontCheck(canvas));
    canvas.Font().SetName("Arial");
    EXPECT_TRUE(RYXIsTrueTypeFontCheck(canvas));
}

}  // namespace
}  // namespace ryx::test
