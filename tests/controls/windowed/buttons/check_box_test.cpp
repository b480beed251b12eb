/*
 * Checks the check box: its state changes by mouse, keyboard and code, the events they fire, and
 * its painting. The fixture logs OnChange and OnClick, so a test can compare the order of events
 * as one string. The painting tests mostly give each glyph cell a colour of its own and read back
 * which colour shows, which tells the chosen cell without comparing pictures.
 */
#include <ryx/controls/windowed/buttons/check_box.h>

#include <ryx/foundation/containers/image_list.h>
#include <ryx/platform/ui/edit.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TCheckBoxState;

/// A check box that shows another value in its copies, as one bound to a field does.
class TFieldBox : public TRYXCustomCheckBox {
    RYX_CLASS(TFieldBox, TRYXCustomCheckBox)
    static void Describe(TClassBuilder<TFieldBox>&);

public:
    using TRYXCustomCheckBox::TRYXCustomCheckBox;

protected:
    // This differs from the unchecked State of a new box, so a painted copy can be told from the
    // control itself.
    TCheckBoxState GetFieldState() const override { return cbChecked; }
};

void TFieldBox::Describe(TClassBuilder<TFieldBox>&) {}

class CheckBox : public TFormTest {
protected:
    CheckBox() {
        Box.SetCaption("&Wrap");
        Box.OnChange = Log.Handler("change");
        Box.OnClick = Log.Handler("click");
    }

    /// A strip of 2 x `cells` glyph cells of 2 x 2 pixels, one colour each.
    void UseStrip(std::string_view colours) {
        std::string row;
        // Each letter becomes two pixels and the row is used twice: "RG" gives "RRGG RRGG", which
        // is a strip of 4 x 2 pixels.
        for (const char colour : colours) row += std::string(2, colour);
        TRYXImageListItem& item = List.Items(List.Add());
        item.SetWidth(static_cast<int>(row.size()));
        item.SetHeight(2);
        item.Add(BitmapOf(row + " " + row));
        // Without transparency each colour of the strip is painted as it is and can be looked up.
        Box.SetGlyphTransparent(false);
        Box.SetImageList(&List);
    }

    /// The colour of the glyph, which lies left of the caption.
    TColor GlyphColour() {
        const TSnapshot shown(Box);
        // The search covers the six leftmost columns, before the caption, and takes the first
        // pixel that is not the silver background. It returns silver if there is none.
        for (int x = 0; x < 6; ++x) {
            for (int y = 0; y < shown.Height(); ++y) {
                if (shown.At(x, y) != clSilver) return shown.At(x, y);
            }
        }
        return clSilver;
    }

    TRYXImageList& List = Make<TRYXImageList>();
    TRYXCheckBox& Box = Make<TRYXCheckBox>(Bounds(10, 10, 100, 17));
};

TEST_F(CheckBox, StartsUncheckedAsATabStopWithItsBuiltInGlyphs) {
    EXPECT_EQ(Box.State(), cbUnchecked);
    EXPECT_TRUE(Box.TabStop());
    EXPECT_EQ(Box.GlyphSize(), 13);
    EXPECT_EQ(Box.GlyphNumber(), 3);
    EXPECT_FALSE(Box.GlyphTransparent());
    EXPECT_EQ(Box.GlyphTransparentColor(), clOlive);
    EXPECT_EQ(Box.Alignment().Spacing(), 4);
    // This one is made without bounds, so it shows the default size.
    auto& fresh = Make<TRYXCheckBox>();
    EXPECT_EQ(fresh.Width(), 105);
    EXPECT_EQ(fresh.Height(), 17);
    EXPECT_FALSE(fresh.ControlStyle().Contains(TControlStyleFlag::csDoubleClicks));
}

TEST_F(CheckBox, ClicksGoRoundTheStatesThatItAllows) {
    const struct {
        bool AllowGrayed;
        TCheckBoxState Start;
        std::vector<TCheckBoxState> Expected;
    } cases[] = {
        {false, cbUnchecked, {cbChecked, cbUnchecked, cbChecked}},
        {true, cbUnchecked, {cbGrayed, cbChecked, cbUnchecked}},
        {false, cbGrayed, {cbChecked, cbUnchecked, cbChecked}},
    };
    for (const auto& each : cases) {
        Box.SetAllowGrayed(each.AllowGrayed);
        Box.SetState(each.Start);
        Log.Take();
        std::vector<TCheckBoxState> states;
        for (int i = 0; i < 3; ++i) {
            Click(Box);
            states.push_back(Box.State());
        }
        EXPECT_EQ(states, each.Expected) << each.AllowGrayed << EnumName(each.Start);
        EXPECT_EQ(Log.Take(), "change, click, change, click, change, click");
    }
    EXPECT_FALSE(Box.ControlStyle().Contains(TControlStyleFlag::csDoubleClicks));
}

TEST_F(CheckBox, SpaceAndTheAcceleratorToggleItButCodeFiresNothing) {
    auto& other = Make<TEdit>(Bounds(10, 40, 80, 20));
    other.SetFocus();
    // Alt with 'W' matches the "&Wrap" of the caption.
    TypeKeys({VK_MENU, 'W'});
    EXPECT_TRUE(Box.Focused());
    EXPECT_EQ(Box.State(), cbChecked);
    TypeKey(VK_SPACE);
    EXPECT_EQ(Box.State(), cbUnchecked);
    // Both keys fire the change alone. A mouse click would add "click" after it.
    EXPECT_EQ(Log.Take(), "change, change");

    Box.SetChecked(true);
    Box.SetState(cbGrayed);
    EXPECT_FALSE(Box.GetChecked());
    Box.SetChecked(false);  // it is not checked already
    EXPECT_EQ(Box.State(), cbGrayed);
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(CheckBox, ReadOnlyKeepsTheStateYetAClickStillClicks) {
    Box.SetReadOnly(true);
    Click(Box);
    TypeKey(VK_SPACE);
    TypeKeys({VK_MENU, 'W'});
    EXPECT_EQ(Box.State(), cbUnchecked);
    // The one entry comes from the mouse; the space bar and the accelerator leave no trace.
    EXPECT_EQ(Log.Take(), "click");
}

TEST_F(CheckBox, APressThatTheFocusCannotFollowIsNoClick) {
    auto& edit = Make<TEdit>(Bounds(10, 40, 80, 20));
    edit.SetFocus();
    // The exception in OnExit keeps the focus in the edit control, so the press on the box cannot
    // take it.
    edit.OnExit = [](TObject*) { throw Exception("stay"); };
    EXPECT_EQ(ReportedErrors([this] { Click(Box); }), "stay");
    EXPECT_TRUE(edit.Focused());
    EXPECT_EQ(Box.State(), cbUnchecked);
    EXPECT_EQ(Log.Take(), "");
    // With the handler still in place the next click would fail in the same way.
    edit.OnExit = {};
    Click(Box);
    EXPECT_TRUE(Box.Focused());
    EXPECT_EQ(Box.State(), cbChecked);
}

TEST_F(CheckBox, AStripOfTheListGivesTheCellsOfItsStates) {
    // Unchecked, checked and grayed, each enabled and then disabled.
    UseStrip("RGBYMC");
    EXPECT_EQ(GlyphColour(), clRed);
    Box.SetState(cbChecked);
    EXPECT_EQ(GlyphColour(), clBlue);
    Box.SetState(cbGrayed);
    EXPECT_EQ(GlyphColour(), clFuchsia);
    Box.SetEnabled(false);
    EXPECT_EQ(GlyphColour(), clAqua);
}

TEST_F(CheckBox, AStateBeyondTheStripsShowsItsLastOne) {
    Box.SetGlyphNumber(2);
    UseStrip("RGBY");
    // Grayed would need a third pair of cells, but the strip has two. The box shows the last pair,
    // whose enabled cell is blue.
    Box.SetState(cbGrayed);
    EXPECT_EQ(GlyphColour(), clBlue);
    // A number below 1 is raised to 1. The grayed box then falls back to the first cell, red.
    Box.SetGlyphNumber(0);
    EXPECT_EQ(Box.GlyphNumber(), 1);
    EXPECT_EQ(GlyphColour(), clRed);

    // The box has to let go of the list when that is freed, and paints its built-in glyph again.
    List.Free();
    EXPECT_GT(TSnapshot(Box).Part({0, 0, 15, 17}).Count(clWhite), 80);  // the built-in box
}

TEST_F(CheckBox, ACopyOfItShowsTheStateThatItsDescendantGives) {
    auto& field = Make<TFieldBox>(Bounds(10, 40, 100, 17));
    field.SetGlyphTransparent(false);
    TRYXImageListItem& item = List.Items(List.Add());
    item.SetWidth(8);
    item.SetHeight(2);
    item.Add(BitmapOf("RRGGBBYY RRGGBBYY"));
    field.SetGlyphNumber(2);
    field.SetImageList(&List);
    const TSnapshot own(field);
    // While this flag is set, painting asks GetFieldState instead of the stored state, so the
    // checked cell, blue, replaces red. State itself stays unchecked.
    field.SetControlState(TControlStateFlag::csPaintCopy, true);
    // The snapshot needs a fresh paint to show the effect of the flag.
    field.Invalidate();
    const TSnapshot copy(field);
    field.SetControlState(TControlStateFlag::csPaintCopy, false);
    EXPECT_EQ(field.State(), cbUnchecked);
    EXPECT_GT(own.Count(clRed), 0);
    EXPECT_EQ(copy.Count(clRed), 0);
    EXPECT_GT(copy.Count(clBlue), 0);
}

TEST_F(CheckBox, TheFocusFrameSurroundsWhatItsStyleSays) {
    Box.SetUseFocusColor(true);
    Box.SetFocusColor(clRed);
    Box.SetColor(clSilver);
    Box.SetFocus();
    const TRect whole(Box.ClientRect().Size());
    // The built-in glyph is 13 pixels wide, so a frame that begins beyond 13 leaves the glyph out.
    EXPECT_GT(TSnapshot(Box).BoundsOf(clRed).Left, 13);  // around the caption only

    Box.SetFocusStyle(TRYXGlyphTextFocusStyle::fcControl);
    EXPECT_EQ(TSnapshot(Box).BoundsOf(clRed), whole);
    Box.SetFocusStyle(TRYXGlyphTextFocusStyle::fcNone);
    EXPECT_EQ(TSnapshot(Box).Count(clRed), 0);

    // A change while it has no focus shows at the next focus.
    Box.SetFocusStyle(TRYXGlyphTextFocusStyle::fcControl);
    auto& edit = Make<TEdit>(Bounds(10, 40, 80, 20));
    edit.SetFocus();
    EXPECT_EQ(TSnapshot(Box).Count(clRed), 0);
    Box.SetFocus();
    EXPECT_EQ(TSnapshot(Box).BoundsOf(clRed), whole);
}

TEST_F(CheckBox, AutoSizeMeasuresANewCaptionOnlyAtTheNextChange) {
    Box.SetCaption("Wide enough caption");
    Box.SetAutoSize(true);
    const int wide = Box.Width();
    // The width has to hold the glyph of 13, the spacing of 4 and at least 60 pixels of text.
    EXPECT_GT(wide, 13 + 4 + 60);
    Box.SetCaption("X");
    EXPECT_EQ(Box.Width(), wide);
    // The shorter caption alone left the width as it was. This change of the 3D font makes the box
    // measure again.
    Box.Font3D().SetTracing(1);
    EXPECT_LT(Box.Width(), wide / 2);
}

TEST_F(CheckBox, ThroughABitmapItPaintsAsDirectly) {
    Box.SetState(cbChecked);
    const TSnapshot direct(Box);
    Box.SetUseBitmap(true);
    // A new paint is forced here, or the snapshot might compare the direct painting with itself.
    Box.Invalidate();
    EXPECT_EQ(TSnapshot(Box), direct);
}

}  // namespace
}  // namespace ryx::test
