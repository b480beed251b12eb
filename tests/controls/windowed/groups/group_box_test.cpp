/*
 * Checks a group box with a caption: its defaults, the space the caption takes from aligned
 * children, the drawing of frame and text, the rules by which the caption font follows other
 * fonts, form files and the accelerator key. The tests share the small box that the fixture makes,
 * change its properties and read the result back from properties, from child bounds or from the
 * pixels of a snapshot. A snapshot shows one moment, so it is taken again after a change.
 */
#include <ryx/controls/windowed/groups/group_box.h>

#include <ryx/controls/windowed/buttons/check_box.h>
#include <ryx/foundation/controls/panel_fill.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXGroupCaptionAlign;

class GroupBox : public TFormTest {
protected:
    // Giving the caption font a name or height of its own stops it following the box's font: a new
    // box starts with CaptionParentFont on, this one has it off. Tests that need the following
    // switch it on first.
    GroupBox() {
        Box.SetCaption("Frame");
        Box.CaptionFont().SetName("Arial");
        Box.CaptionFont().SetHeight(-14);
    }

    TRYXGroupBox& Box = Make<TRYXGroupBox>(Bounds(10, 10, 120, 80));
};

TEST_F(GroupBox, StartsAsAFramedContainerWithItsCaptionAtTheTopLeft) {
    auto& fresh = Make<TRYXGroupBox>();
    EXPECT_EQ(fresh.Width(), 185);
    EXPECT_EQ(fresh.Height(), 105);
    EXPECT_EQ(fresh.Alignment(), gcaTopLeft);
    EXPECT_EQ(fresh.CaptionOffset(), 8);
    EXPECT_TRUE(fresh.ShowAccelChar());
    EXPECT_TRUE(fresh.CaptionParentFont());
    EXPECT_EQ(fresh.Bevel().Mode(), TRYXBevelMode::bmStandard);
    EXPECT_EQ(fresh.Bevel().StandardStyle(), TRYXBorderStyle::lsFrameInset);
    EXPECT_TRUE(fresh.ControlStyle().Contains(TControlStyleFlag::csAcceptsControls));
    EXPECT_FALSE(fresh.ControlStyle().Contains(TControlStyleFlag::csOpaque));
}

TEST_F(GroupBox, ChildrenLieInsideTheFrameAndClearOfTheCaptionsEdge) {
    auto& child = Make<TRYXCheckBox>(Box, Bounds(0, 0, 10, 10));
    child.SetAlign(TAlign::alClient);
    const int band = Box.GetCaptionHeight();
    const int bevel = Box.BevelExt();
    // A band near zero would let the rectangles below come out right without the caption having
    // moved anything.
    ASSERT_GT(band, 10);
    // The first side in the alignment's name loses the band, the other sides lose only the bevel.
    // If the band were 16 and the bevel 2, gcaLeftCenter would leave 18, 2, 118, 78 of the 120 by
    // 80 box.
    const struct {
        TRYXGroupCaptionAlign Alignment;
        TRect Expected;
    } cases[] = {
        {gcaTopRight, {bevel, band + bevel, 120 - bevel, 80 - bevel}},
        {gcaLeftCenter, {band + bevel, bevel, 120 - bevel, 80 - bevel}},
        {gcaBottomLeft, {bevel, bevel, 120 - bevel, 80 - band - bevel}},
        {gcaRightBottom, {bevel, bevel, 120 - band - bevel, 80 - bevel}},
    };
    for (const auto& each : cases) {
        Box.SetAlignment(each.Alignment);
        EXPECT_EQ(child.BoundsRect(), each.Expected) << EnumName(each.Alignment);
    }
    // A caption of blanks shows no band, but the children keep their distance.
    Box.SetCaption("   ");
    EXPECT_EQ(child.BoundsRect(), cases[3].Expected);
}

TEST_F(GroupBox, TheFrameIsOpenUnderTheCaptionOnly) {
    Box.SetColor(clSilver);
    Box.CaptionFont().SetColor(clRed);
    const TSnapshot shown(Box);
    const TRect text = shown.BoundsOf(clRed);
    ASSERT_FALSE(text.Empty());
    EXPECT_GE(text.Left, 8);  // the offset
    // The frame's upper line runs through the middle of the band: a band of 16 puts it at row 7.
    const int frameTop = Box.GetCaptionHeight() / 2 - 1;
    EXPECT_EQ(shown.At(4, frameTop), clGray);
    EXPECT_EQ(shown.At(text.Left - 1, frameTop), clSilver);
    EXPECT_EQ(shown.At(text.Right + 4, frameTop), clGray);

    // Without a visible caption the line moves up to row 0 and closes, even where the text stood
    // before.
    Box.SetCaption(" ");
    EXPECT_EQ(TSnapshot(Box).At(text.Left + 2, 0), clGray);
}

TEST_F(GroupBox, ACentredCaptionIgnoresTheOffsetAndADisabledOneLooksDisabled) {
    Box.CaptionFont().SetColor(clRed);
    Box.SetAlignment(gcaTopCenter);
    const TRect centred = TSnapshot(Box).BoundsOf(clRed);
    Box.SetCaptionOffset(30);
    EXPECT_EQ(TSnapshot(Box).BoundsOf(clRed), centred);
    // Left plus Right is twice the text's centre, so in a box 120 wide it is 120, give or take one
    // pixel of centring.
    EXPECT_NEAR(centred.Left + centred.Right, 120, 2);

    Box.SetEnabled(false);
    EXPECT_EQ(TSnapshot(Box).Count(clRed), 0);
    Box.SetEnabled(true);
    EXPECT_GT(TSnapshot(Box).Count(clRed), 0);
}

TEST_F(GroupBox, TurningTheCaptionMakesItsFontOneThatTurns) {
    ASSERT_FALSE(Box.CaptionParentFont());
    Box.Font().SetName("MS Sans Serif");
    Box.SetCaptionParentFont(true);
    ASSERT_EQ(Box.CaptionFont().Name(), "MS Sans Serif");
    ASSERT_TRUE(Box.CaptionParentFont());

    // A caption at the side is drawn turned, which a bitmap font such as MS Sans Serif cannot do.
    // The box puts Arial in its place, and as that is a font of the caption's own, the following
    // ends. Turning back to the top keeps Arial.
    Box.SetAlignment(gcaLeftTop);
    EXPECT_EQ(Box.CaptionFont().Name(), "Arial");
    EXPECT_FALSE(Box.CaptionParentFont());
    Box.SetAlignment(gcaTopLeft);
    EXPECT_EQ(Box.CaptionFont().Name(), "Arial");
}

TEST_F(GroupBox, TheCaptionFontFollowsFontOnlyWhenTheParentsFontArrives) {
    Box.SetCaptionParentFont(true);
    EXPECT_EQ(Box.CaptionFont().Height(), Box.Font().Height());

    // A change to the box's own font alone does not reach the caption. The form's change does set
    // off the copy, but what is copied is the box's font, still -20 since its own height cut it
    // off from the form.
    Box.Font().SetHeight(-20);
    EXPECT_NE(Box.CaptionFont().Height(), -20);

    Form().Font().SetHeight(-17);
    EXPECT_EQ(Box.CaptionFont().Height(), -20);  // the box's own font, which no longer follows the form
    Box.SetParentFont(true);
    EXPECT_EQ(Box.CaptionFont().Height(), -17);
    EXPECT_TRUE(Box.CaptionParentFont());
}

TEST_F(GroupBox, AFormFileKeepsTheCaptionFontAndWhetherItFollows) {
    auto& following = Make<TRYXGroupBox>(Bounds(150, 10, 100, 60));
    following.SetName("Following");
    Form().Font().SetHeight(-15);
    ASSERT_EQ(following.CaptionFont().Height(), -15);
    Box.SetName("Own");
    const auto copy = RoundTrip(Form());
    auto& loaded = copy->Component<TRYXGroupBox>("Following");
    EXPECT_TRUE(loaded.CaptionParentFont());
    EXPECT_EQ(loaded.CaptionFont().Height(), -15);
    auto& own = copy->Component<TRYXGroupBox>("Own");
    EXPECT_FALSE(own.CaptionParentFont());
    EXPECT_EQ(own.CaptionFont().Name(), "Arial");
    EXPECT_EQ(own.CaptionFont().Height(), -14);
}

TEST_F(GroupBox, ALargerCaptionFontWidensTheBand) {
    auto& child = Make<TRYXCheckBox>(Box, Bounds(0, 0, 10, 10));
    child.SetAlign(TAlign::alTop);
    const int before = Box.GetCaptionHeight();
    Box.CaptionFont().SetHeight(-28);
    EXPECT_GT(Box.GetCaptionHeight(), before + 10);
    EXPECT_EQ(child.Top(), Box.GetCaptionHeight() + Box.BevelExt());
}

TEST_F(GroupBox, ItsAcceleratorFocusesTheFirstChildUnlessItCannotTakeTheFocus) {
    Box.SetCaption("&Options");
    auto& first = Make<TRYXCheckBox>(Box, Bounds(8, 20, 80, 17));
    auto& other = Make<TRYXCheckBox>(Bounds(200, 10, 80, 17));
    other.SetCaption("Other");
    other.SetFocus();
    TypeKeys({VK_MENU, 'O'});
    EXPECT_TRUE(first.Focused());
    EXPECT_EQ(first.State(), TCheckBoxState::cbUnchecked);

    other.SetFocus();
    // A child of a hidden box cannot take the focus, so the key leaves it where it is.
    Box.SetVisible(false);
    TypeKeys({VK_MENU, 'O'});
    EXPECT_TRUE(other.Focused());
}

TEST_F(GroupBox, ATransparentBoxShowsThePanelBehindItInTheCaptionsGap) {
    auto& panel = Make<TRYXPanelFill>(Bounds(150, 10, 200, 120));
    panel.FillObject().SetBitmap(BitmapOf("YY YY"));
    panel.FillObject().SetTileMode(TRYXTileMode::tmTile);
    panel.FillObject().SetStyle(TRYXFillStyle::sfBitmap);
    auto& box = Make<TRYXGroupBox>(panel, Bounds(10, 10, 150, 80));
    box.SetCaption("Frame");
    // Aqua would show wherever the box still painted its own background.
    box.SetColor(clAqua);
    box.SetTransparent(true);
    Pump();
    const TSnapshot shown(box);
    EXPECT_EQ(shown.At(8, 2), clYellow);
    EXPECT_EQ(shown.Count(clAqua), 0);
}

}  // namespace
}  // namespace ryx::test
