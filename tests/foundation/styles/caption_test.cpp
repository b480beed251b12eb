#include <ryx/foundation/styles/caption.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXAlignment;
using enum TRYXDrawTextStyle;
using enum TRYXThreeDStyle;

constexpr TRect kArea(10, 10, 70, 70);

TSnapshot Drawn(TRYXCaption& caption, std::string_view text, TRYXDrawTextStyles styles = {dtEnabled}) {
    TBitmap sheet(TSize{80, 80});
    caption.DrawCaption(sheet.Canvas(), text, kArea, styles, clYellow);
    return sheet;
}

TEST(CaptionEffects, AFullTurnIsStoredAsNone) {
    TEventLog log;
    TRYXFxCaption fx;
    fx.OnChange = log.Handler("change");
    fx.SetAngle(0);
    fx.SetPosXY(3, 4);
    EXPECT_EQ(log.Take(), "");
    fx.SetAngle(360);
    EXPECT_EQ(log.Take(), "change");
    EXPECT_EQ(fx.Angle(), 0);
}

TEST(CaptionEffects, AssignTakesWhatBothHaveAndAnnouncesOnce) {
    TRYXFxCaption source;
    source.SetStyle(tdShadow);
    source.SetTracing(4);
    source.SetAngle(90);
    source.SetPosXY(3, 4);

    TEventLog log;
    TRYXFxCaption copy;
    copy.OnChange = log.Handler("change");
    copy.Assign(source);
    copy.Assign(copy);
    EXPECT_EQ(log.Take(), "change");
    EXPECT_EQ(std::tuple(copy.Style(), copy.Tracing(), copy.Angle(), copy.PosX(), copy.PosY()),
              std::tuple(tdShadow, 4, 90, 3, 4));

    copy.Assign(TRYX3DCaption());
    EXPECT_EQ(std::tuple(copy.Style(), copy.Angle()), std::tuple(tdNone, 90));
    EXPECT_THROW(copy.Assign(TFont()), EConvertError);
}

TEST(Caption, AnAngleAndARasterFontExcludeEachOther) {
    TRYXCaption caption;
    caption.FontFx().SetAngle(45);
    EXPECT_EQ(caption.Font().Name(), "Arial");
    EXPECT_EQ(caption.FontFx().Angle(), 45);

    caption.SetFont(TFont());
    EXPECT_EQ(caption.Font().Name(), "MS Sans Serif");
    EXPECT_EQ(caption.FontFx().Angle(), 0);
}

TEST(Caption, AnnouncesItsPartsAndAnAssignmentOnce) {
    TEventLog log;
    TRYXCaption source("Own", "Arial", 14, clRed, log.Handler("source"));
    EXPECT_EQ(log.Take(), "");
    source.FontFx().SetAngle(30);
    source.Font().SetColor(clBlue);
    source.SetAlignment(agTopRight);
    source.SetMultiLine(true);
    EXPECT_EQ(log.Take(), "source, source, source, source");

    TRYXCaption copy;
    copy.OnChange = log.Handler("copy");
    copy.Assign(source);
    EXPECT_EQ(log.Take(), "copy");
    EXPECT_EQ(std::tuple(copy.Caption(), copy.Font().Size(), copy.FontFx().Angle(), copy.Alignment(), copy.MultiLine()),
              std::tuple("Own", 14, 30, agTopRight, true));
}

TEST(Caption, OnlyOneMadeWithATextFallsBackOnIt) {
    TRYXCaption plain;
    plain.SetCaption("Own");
    EXPECT_EQ(Drawn(plain, "").Count(clBlack), 0);

    TRYXCaption own("Own", "", 0, clBlack, {});
    EXPECT_EQ(Drawn(own, ""), Drawn(plain, "Own"));
    EXPECT_EQ(Drawn(own, "Other"), Drawn(plain, "Other"));
}

TEST(Caption, AnAmpersandUnderlinesOnlyOnRequest) {
    TRYXCaption caption;
    const TRect letter = Drawn(caption, "H").BoundsOf(clBlack);
    EXPECT_GT(Drawn(caption, "&H", {dtEnabled, dtAccelChar}).BoundsOf(clBlack).Bottom, letter.Bottom);
    EXPECT_EQ(Drawn(caption, "&H"), Drawn(caption, "&&H", {dtEnabled, dtAccelChar}));
}

TEST(Caption, SeveralLinesAreAlignedAsABlock) {
    TRYXCaption caption;
    caption.SetMultiLine(true);
    caption.SetAlignment(agTopLeft);
    const TRect top = Drawn(caption, "HHHH HHHH").BoundsOf(clBlack);
    EXPECT_GT(top.Height(), 13);

    // Two lines of 13 pixels and their margin leave 32 of the 60.
    caption.SetAlignment(agBottomLeft);
    EXPECT_EQ(Drawn(caption, "HHHH HHHH").BoundsOf(clBlack), top.Moved(0, 32));
    caption.SetAlignment(agCenterLeft);
    EXPECT_EQ(Drawn(caption, "HHHH HHHH").BoundsOf(clBlack), top.Moved(0, 16));
}

TEST(Caption, TurnedTextIsClippedToTheWholeRectangle) {
    TRYXCaption caption("HHHHHHHHHHHH", "Arial", 14, clBlack, {});
    caption.FontFx().SetAngle(90);
    EXPECT_LT(Drawn(caption, "").BoundsOf(clBlack).Top, kArea.Top);
    const TRect ink = Drawn(caption, "", {dtEnabled, dtClip}).BoundsOf(clBlack);
    EXPECT_GT(ink.Height(), 50);
    EXPECT_EQ(ink.Intersection(kArea), ink);
}

TEST(Caption, TheBackgroundColoursOnlyEmbossedText) {
    TRYXCaption caption;
    EXPECT_EQ(Drawn(caption, "H").Count(clYellow), 0);
    const int ink = Drawn(caption, "H").Count(clBlack);
    caption.FontFx().SetStyle(tdPColorRaised);
    EXPECT_EQ(Drawn(caption, "H").Count(clYellow), ink);
}

}  // namespace
}  // namespace ryx::test
