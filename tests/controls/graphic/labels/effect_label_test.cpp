/*
 * Tests of labels with a bevel, turned text and room left for a status bar. Sizes and positions
 * are mostly compared with a measurement taken from the same label before the change, so the tests
 * depend little on the metrics of the font. Turned text is set in a font that can be scaled,
 * because a raster font and an angle exclude each other.
 */
#include <ryx/controls/graphic/labels/effect_label.h>

#include <ryx/controls/graphic/labels/glyph_label.h>
#include <ryx/controls/graphic/labels/information_label.h>
#include <ryx/foundation/controls/ryx_panel.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using EffectLabel = TFormTest;

TEST_F(EffectLabel, ABevelMakesRoomForItselfAndShowsWithoutText) {
    auto& label = Make<TRYXLabel>();
    label.SetCaption("Text");
    const TSize plain = label.BoundsRect().Size();
    label.Bevel().SetStyleOuter(TRYXBevelStyle::bvRaised);
    // The bevel takes one pixel on each side, which the automatic size adds.
    EXPECT_EQ(label.BoundsRect().Size(), (TSize{plain.Width + 2, plain.Height + 2}));

    label.SetAutoSize(false);
    label.SetCaption("");
    label.SetSize(4, 4);
    // Light edges lie above and to the left, dark ones below and to the right. The question marks
    // stand at the two corners where they meet.
    EXPECT_TRUE(LooksLike(label, "WWW? W..s W..s ?sss"));
}

TEST_F(EffectLabel, TurnedTextStandsUprightAndIsAligned) {
    auto& label = Make<TRYXLabel>();
    label.SetCaption("HHHHHH");
    label.Font().SetName("Arial");
    label.Font().SetSize(14);
    const TSize level = label.BoundsRect().Size();
    label.FontFx().SetAngle(90);
    // A quarter turn swaps width and height; rounding may cost a pixel.
    EXPECT_NEAR(label.Width(), level.Height, 1);
    EXPECT_NEAR(label.Height(), level.Width, 1);
    const TSize ink = TSnapshot(label).BoundsOf(clBlack).Size();
    // The ink must run along the full height, which text that stayed level in the turned box would
    // not do.
    EXPECT_GT(ink.Height, level.Width - 10);

    label.SetAutoSize(false);
    label.SetSize(150, 150);
    label.SetAlignment(TRYXAlignment::agCenter);
    const TRect centered = TSnapshot(label).BoundsOf(clBlack);
    // An unchanged ink size shows that centring moved the text without clipping it.
    EXPECT_EQ(centered.Size(), ink);
    EXPECT_NEAR(centered.Center().X, 75, 3);
    EXPECT_NEAR(centered.Center().Y, 75, 3);
}

TEST_F(EffectLabel, TextStaysInsideTheBevel) {
    auto& label = Make<TRYXLabel>();
    label.SetAutoSize(false);
    label.SetSize(40, 40);
    label.Bevel().SetBorderInnerWidth(10);
    label.SetCaption("HHHHHHHHHH");
    label.SetAlignment(TRYXAlignment::agCenter);
    label.FontFx().SetAngle(90);
    label.Font().SetSize(14);
    const TRect ink = TSnapshot(label).BoundsOf(clBlack);
    // Without this check a label that draws nothing would pass the next one.
    EXPECT_FALSE(ink.Empty());
    // A border of 10 leaves the square from 10 to 30, too short for ten letters of this size. If
    // clipping leaves no ink outside, the intersection equals the ink itself.
    EXPECT_EQ(ink.Intersection({10, 10, 30, 30}), ink);
}

TEST_F(EffectLabel, AnAngleAndARasterFontExcludeEachOther) {
    auto& label = Make<TRYXLabel>();
    label.FontFx().SetAngle(90);
    // Setting an angle replaces the font by one that can be turned. In the other direction the
    // font wins, and the angle falls back to 0.
    EXPECT_EQ(label.Font().Name(), "Arial");
    EXPECT_EQ(label.FontFx().Angle(), 90);
    label.Font().SetName("MS Sans Serif");
    EXPECT_EQ(label.FontFx().Angle(), 0);
}

constexpr int kControlGap = 7;

class TSpacedBar : public TRYXCustomStatusBar {
public:
    using TRYXCustomStatusBar::TRYXCustomStatusBar;
    int GetControlGap() const override { return kControlGap; }
};

TEST_F(EffectLabel, LabelsOnAStatusBarLeaveItsGapOnTheLeft) {
    auto& bar = Make<TSpacedBar>(Bounds(0, 100, 400, 30));
    for (const TClass* type : {&TRYXLabel::Class(), &TRYXGlyphLabel::Class(), &TRYXInformationLabel::Class()}) {
        // The class is known only at run time, so the result is cast without a check; each class
        // in the list must derive from TRYXBaseLabel.
        auto& label = static_cast<TRYXBaseLabel&>(Form().Make(*type));
        label.SetParent(&Form());
        label.SetCaption("Text");
        const int width = label.Width();
        // The ink is measured within the label, so the comparison below shows the shift inside it
        // and not the label's place on the bar.
        const TRect ink = TSnapshot(label).BoundsOf(clBlack);

        label.SetParent(&bar);
        label.CorrectBounds();
        EXPECT_EQ(label.Width(), width + kControlGap);
        // The label grows by the gap of 7 and its text moves right by the same amount, so the gap
        // lies on the left.
        EXPECT_EQ(TSnapshot(label).BoundsOf(clBlack), ink.Moved(kControlGap, 0));
        label.Free();
    }
}

}  // namespace
}  // namespace ryx::test
