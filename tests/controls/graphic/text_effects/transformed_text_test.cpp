#include <ryx/controls/graphic/text_effects/transformed_text.h>

#include <ryx/platform/graphics/gdi.h>

#include "support/test_bed.h"

#include <climits>
#include <vector>

namespace ryx::test {
namespace {

using enum TRYXPerspective;
using enum TRYXThreeDStyle;
using enum TRYXTransLabelAttributes;
using enum TRYXTransLabelTypes;

using TNumbers = std::vector<int>;

constexpr TRect kArea(20, 10, 180, 130);

class TransformedText : public testing::Test {
protected:
    TransformedText() {
        Font.SetName("Arial");
        Font.SetSize(24);
        Font.SetColor(clRed);
        Fx.SetLightColor(clYellow);
        Fx.SetShadowColor(clBlue);
    }

    TSize Extent(std::string_view text) {
        TBitmap scratch(TSize{1, 1});
        scratch.Canvas().Font().Assign(Font);
        return scratch.Canvas().TextExtent(text);
    }

    /// Something of each letter, with the pen at the origin.
    template <class Pick>
    TNumbers Each(std::string_view text, Pick pick) {
        TBitmap scratch(TSize{1, 1});
        TNumbers picked;
        for (int number = 1; number <= std::ssize(text); ++number)
            picked.push_back(pick(CalcPosAndSize(scratch.Canvas(), Font, Fx, text, Transform, number, {})));
        return picked;
    }

    TNumbers Xs(std::string_view text) {
        return Each(text, [](const TRYXPlacedLetter& letter) { return letter.Origin.X; });
    }
    TNumbers Ys(std::string_view text) {
        return Each(text, [](const TRYXPlacedLetter& letter) { return letter.Origin.Y; });
    }
    TNumbers Tilts(std::string_view text) {
        return Each(text, [](const TRYXPlacedLetter& letter) { return letter.Font.lfEscapement; });
    }
    TNumbers Points(std::string_view text) {
        return Each(text, [](const TRYXPlacedLetter& letter) { return MulDiv(letter.Font.lfHeight, -72, 96); });
    }

    TSize Measured(std::string_view text) {
        TBitmap scratch(TSize{1, 1});
        return CalcSize(scratch.Canvas(), Font, Fx, text, Transform).Size();
    }

    static TBitmap Paper() { return TBitmap(TSize{200, 150}); }

    TSnapshot Drawn(std::string_view text) {
        TBitmap paper = Paper();
        SpecialTextOut(paper.Canvas(), kArea, Font, Fx, text, Transform);
        return paper;
    }

    struct TCopy {
        TPoint Offset;
        TColor Color = clRed;
    };

    /// Level letters drawn by hand, `advance` apart. `shift` is from where plain text starts.
    TSnapshot Level(std::string_view text, int advance, TPoint shift = {},
                    const std::vector<TCopy>& copies = std::vector<TCopy>(1)) {
        TBitmap paper = Paper();
        TCanvas& canvas = paper.Canvas();
        canvas.Font().Assign(Font);
        canvas.Brush().SetStyle(TBrushStyle::bsClear);
        SetTextAlign(canvas.Handle(), TA_BASELINE);
        TPoint pen = TPoint(kArea.Left, kArea.Bottom - Extent(text).Height / 4) + shift;
        for (const char& letter : text) {
            for (const TCopy& copy : copies) {
                canvas.Font().SetColor(copy.Color);
                canvas.TextOut(pen.X + copy.Offset.X, pen.Y + copy.Offset.Y, {&letter, 1});
            }
            pen.X += advance;
        }
        return paper;
    }

    TFont Font;
    TRYXFxCaption Fx;
    TRYXTextTransform Transform{.Type = tmNone, .Attributes = {}, .Factor = 100};
};

TEST_F(TransformedText, EachFigureSizesAndLiftsItsLetters) {
    const TNumbers same(6, 24);
    const TNumbers shrinking{24, 21, 18, 15, 12, 9};
    const TNumbers growing{9, 12, 15, 18, 21, 24};
    const TNumbers bulging{8, 16, 24, 16, 8, 0};
    const TNumbers level(5, 0);
    const TNumbers arch{0, -7, -10, -7, 0};
    const TNumbers sag{0, 7, 10, 7, 0};
    const struct {
        TRYXTransLabelTypes Type;
        TNumbers PointsOfSix;
        TNumbers YsOfFive;
    } figures[] = {
        {tmWave, same, {-8, -9, -1, 8, 10}},
        {tmNone, same, level},
        {tmHalfcircle, same, arch},
        {tmArrow, same, {-100, -200, -200, -100, 0}},
        {tmSpeaker, shrinking, {0, -2, -3, -5, -7}},
        {tmInvSpeaker, growing, {-7, -5, -3, -2, 0}},
        {tmFly, {24, 20, 16, 16, 20, 24}, {0, -2, -5, -2, 0}},
        {tmChair, {30, 28, 24, 24, 28, 30}, level},
        {tmStairs, shrinking, level},
        {tmInvStairs, growing, level},
        {tmBuckled, {16, 18, 20, 20, 18, 16}, level},
        {tmEnterprise, bulging, arch},
        {tmLNoseUp, growing, sag},
        {tmLNoseDown, growing, arch},
        {tmRNoseUp, shrinking, sag},
        {tmRNoseDown, shrinking, arch},
        {tmCube, {8, 13, 19, 19, 13, 8}, {-8, -5, -1, -5, -8}},
        {tmHalfmoon, bulging, sag},
    };
    for (const auto& figure : figures) {
        SCOPED_TRACE(static_cast<int>(figure.Type));
        Transform.Type = figure.Type;
        EXPECT_EQ(Points("abcdef"), figure.PointsOfSix);
        EXPECT_EQ(Ys("abcde"), figure.YsOfFive);
        EXPECT_EQ(Xs("abcde"), level);
    }
}

TEST_F(TransformedText, AFontWithAPositiveHeightFormsTheSameFigure) {
    Font.SetSize(-24);
    Transform.Type = tmFly;
    EXPECT_EQ(Points("abcdef"), (TNumbers{-24, -20, -16, -16, -20, -24}));
    EXPECT_EQ(Ys("abcde"), (TNumbers{0, -2, -5, -2, 0}));
}

TEST_F(TransformedText, TheAttributesChooseTheTilt) {
    Transform.Type = tmHalfcircle;
    Transform.Toggle = -20;
    Fx.SetAngle(30);
    EXPECT_EQ(Tilts("abc"), (TNumbers{0, 0, 0}));
    Transform.Attributes = {taToggled};
    EXPECT_EQ(Tilts("abc"), (TNumbers{-200, -200, -200}));
    Transform.Attributes = {taAutoToggled};
    EXPECT_EQ(Tilts("abc"), (TNumbers{400, 300, 200}));
    Transform.Attributes = {taAutoToggled, taToggled};
    Transform.Type = tmWave;
    EXPECT_EQ(Tilts("abc"), (TNumbers{154, 58, 1}));
}

TEST_F(TransformedText, ATiltedLetterMovesForward) {
    Transform.Attributes = {taToggled};
    for (const int toggle : {30, -30}) {
        Transform.Toggle = toggle;
        TBitmap paper = Paper();
        const TRYXPlacedLetter letter = CalcPosAndSize(paper.Canvas(), Font, Fx, "ab", Transform, 1, {100, 50});
        EXPECT_EQ(letter.Origin, TPoint(100 + (letter.Size.Height + 2) / 5, 50));
    }
}

TEST_F(TransformedText, AnArchTurnsWithTheTextAndAnArrowDoesNot) {
    Fx.SetAngle(90);
    Transform.Attributes = {taAutoToggled};
    Transform.Type = tmHalfcircle;
    EXPECT_EQ(Xs("abc"), (TNumbers{0, -10, 0}));
    Transform.Type = tmArrow;
    EXPECT_EQ(Xs("abcd"), (TNumbers{0, 0, 0, 0}));
    EXPECT_EQ(Ys("abcd"), (TNumbers{-100, -200, -100, 0}));
}

TEST_F(TransformedText, LevelTextStandsInTheBottomLeftCorner) {
    const int advance = Extent("7").Width;
    EXPECT_EQ(Drawn("742"), Level("742", advance));

    Transform.Invert = true;
    Fx.SetTracing(6);
    EXPECT_EQ(Drawn("742"), Level("247", advance + 6));
}

TEST_F(TransformedText, ASagIsLiftedByItsDepth) {
    Transform.Type = tmHalfcircle;
    EXPECT_EQ(Drawn("77"), Level("77", Extent("7").Width));
    Transform.Type = tmRNoseUp;
    EXPECT_EQ(Drawn("7 "), Level("7 ", Extent("7").Width, {0, -10}));
}

TEST_F(TransformedText, EqualLettersTakeTheRoomOfTheWidestInTwoFiguresOnly) {
    Transform.Attributes = {taEqualLetters};
    EXPECT_EQ(Drawn("iWi"), Level("iWi", Extent("W").Width));
    Transform.Attributes = {taEqualLetters, taPerspective};
    Transform.Type = tmWave;
    EXPECT_EQ(Measured("iWi").Width, 3 * Extent("W").Width);
    Transform.Type = tmHalfcircle;
    EXPECT_EQ(Measured("iWi").Width, Extent("W").Width + 2 * Extent("i").Width + 3 * 5);
}

TEST_F(TransformedText, EffectsLieUnderEachLetter) {
    Fx.SetLightDepth(1);
    Fx.SetShadowDepth(4);
    const std::vector<TCopy> sunken{{{-5, -5}, clBlue}, {{1, 1}, clYellow}, {}};
    const std::vector<TCopy> raised{{{3, 3}, clBlue}, {{-1, -1}, clYellow}, {}};
    const struct {
        TRYXThreeDStyle Style;
        TPoint Shift;
        std::vector<TCopy> Copies;
    } effects[] = {
        {tdSunken, {}, {{{1, 1}, clYellow}, {}}},
        {tdRaised, {}, {{{-1, -1}, clYellow}, {}}},
        {tdSunkenShadow, {4, 0}, sunken},
        {tdRaisedShadow, {4, 0}, raised},
        {tdPColorSunken, {}, sunken},
        {tdPColorRaised, {}, raised},
        {tdShadow, {0, -4}, {{{4, 4}, clBlue}, {}}},
    };
    for (const auto& effect : effects) {
        Fx.SetStyle(effect.Style);
        EXPECT_TRUE(Drawn("74") == Level("74", Extent("7").Width, effect.Shift, effect.Copies))
            << static_cast<int>(effect.Style);
    }
}

TEST_F(TransformedText, PerspectiveExtrudesInBlackUnderTheEffect) {
    Transform.Attributes = {taPerspective};
    Transform.PerspectiveDepth = 2;
    Fx.SetStyle(tdSunken);
    const int advance = Extent("7").Width + 2;
    EXPECT_EQ(Drawn("74"),
              Level("74", advance, {0, -2}, {{{0, 1}, clBlack}, {{0, 2}, clBlack}, {{1, 1}, clYellow}, {}}));
    Transform.Perspective = tpFrog;
    EXPECT_EQ(Drawn("74"), Level("74", advance, {}, {{{0, -2}, clBlack}, {{0, -1}, clBlack}, {{1, 1}, clYellow}, {}}));
}

TEST_F(TransformedText, TurnedTextLiesInTheCornerAndWithinItsMeasuredSize) {
    Transform.Attributes = {taAutoToggled};
    for (int angle = 0; angle < 360; angle += 45) {
        SCOPED_TRACE(angle);
        Fx.SetAngle(angle);
        const TSize size = Measured("HHHH");
        const TRect room(kArea.Left, kArea.Bottom - size.Height, kArea.Left + size.Width, kArea.Bottom);
        const TRect ink = Drawn("HHHH").BoundsOf(clRed);
        EXPECT_EQ(ink.Intersection(room), ink);
        EXPECT_GT(std::max(ink.Width(), ink.Height()), 3 * Extent("H").Width);
    }
}

TEST_F(TransformedText, TheSizeCoversTheAdvanceAndTheLift) {
    const TSize digit = Extent("7");
    EXPECT_EQ(Measured(""), TSize());
    EXPECT_EQ(Measured("742"), (TSize{3 * digit.Width, digit.Height}));
    Transform.Type = tmHalfcircle;
    EXPECT_EQ(Measured("742"), (TSize{3 * digit.Width, digit.Height + 10}));
}

TEST_F(TransformedText, ASingleLetterIsMeasuredButNotDrawn) {
    Transform.Type = tmHalfcircle;
    EXPECT_EQ(Measured("7"), Extent("7"));
    EXPECT_EQ(Drawn("7"), TSnapshot(Paper()));
    EXPECT_EQ(Drawn(""), TSnapshot(Paper()));
}

TEST_F(TransformedText, OtherTextIsDrawnAsUsualAfterwards) {
    Fx.SetTracing(3);
    TBitmap paper = Paper();
    SpecialTextOut(paper.Canvas(), kArea, Font, Fx, "ab", Transform);
    EXPECT_EQ(GetTextAlign(paper.Canvas().Handle()), UINT{TA_TOP});
    EXPECT_EQ(GetTextCharacterExtra(paper.Canvas().Handle()), 0);
}

TEST_F(TransformedText, ExtremeMeasuresNeitherOverflowNorHang) {
    for (const int extreme : {INT_MIN, INT_MAX}) {
        Fx.SetTracing(extreme);
        Fx.SetAngle(40);
        for (const auto type : {tmWave, tmArrow, tmHalfmoon, tmCube}) {
            Transform = {type, {taPerspective, taToggled, taAutoToggled}, extreme, extreme, false, tpFrog, extreme};
            Drawn(std::string(300, 'x'));
            EXPECT_FALSE(Measured(std::string(300, 'x')).Empty());
        }
    }
}

TEST_F(TransformedText, AnEndlessExtrusionCrossesTheWholeSurface) {
    Transform.Attributes = {taPerspective};
    Transform.Perspective = tpFrog;
    Transform.PerspectiveDepth = INT_MAX;
    const TRect extrusion = Drawn("HH").BoundsOf(clBlack);
    EXPECT_FALSE(extrusion.Empty());
    EXPECT_EQ(extrusion.Top, 0);
}

}  // namespace
}  // namespace ryx::test
