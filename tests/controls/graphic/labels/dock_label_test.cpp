/*
 * Tests of a label that docks to the side of another control, follows its bounds and state, and
 * hands it the focus when pressed. The fixture docks a 40 by 15 label to the left of an edit at
 * (100, 50) that is 80 by 21, with the default gap of one pixel, so the label's left edge is 100 -
 * 40 - 1 = 59. Further tests move either partner, free them in different orders, and read both
 * from form text, where the label may come before its control.
 */
#include <ryx/controls/graphic/labels/dock_label.h>

#include <ryx/platform/ui/edit.h>
#include <ryx/platform/ui/panel.h>

#include "support/test_bed.h"

#include <climits>

namespace ryx::test {
namespace {

using enum TRYXDockPosition;

class DockLabel : public TFormTest {
protected:
    TRYXDockLabel& AddDocked(TWinControl& control) {
        auto& label = Make<TRYXDockLabel>(Bounds(0, 0, 40, 15));
        // Setting the focus control docks the label at once, which replaces the position it was
        // made with.
        label.SetFocusControl(&control);
        return label;
    }

    TEdit& Edit = Make<TEdit>(Bounds(100, 50, 80, 21));
    // Members are initialised in the order of their declaration, so the edit must stand above the
    // label that docks to it.
    TRYXDockLabel& Label = AddDocked(Edit);
};

TEST_F(DockLabel, StandsOnEachSide) {
    // With a margin of 3 the left side gives 100 - 40 - 3 = 57 and the top 50 - 15 - 3 = 32. When
    // adjusted, the label takes the edit's height beside it, and its width above or below it.
    const struct {
        TRYXDockPosition Position;
        TRect Own, Adjusted;
    } cases[] = {
        {dpLeft, Bounds(57, 50, 40, 15), Bounds(57, 50, 40, 21)},
        {dpRight, Bounds(183, 50, 40, 15), Bounds(183, 50, 40, 21)},
        {dpTop, Bounds(100, 32, 40, 15), Bounds(100, 32, 80, 15)},
        {dpBottom, Bounds(100, 74, 40, 15), Bounds(100, 74, 80, 15)},
    };
    Label.SetMargin(3);
    for (const auto& [position, own, adjusted] : cases) {
        Label.SetAdjustDockedSize(false);
        // The adjusted size would remain after the option is switched off, so the original size is
        // restored before the next side.
        Label.SetSize(40, 15);
        Label.SetPosition(position);
        EXPECT_EQ(Label.BoundsRect(), own) << EnumName(position);
        Label.SetAdjustDockedSize(true);
        EXPECT_EQ(Label.BoundsRect(), adjusted) << EnumName(position);
    }
    Label.SetMargin(INT_MAX);
    // Adding this margin to the lower edge at 71 would overflow an int; the position ends at the
    // largest coordinate instead.
    EXPECT_EQ(Label.Top(), kMaxCoordinate);
}

TEST_F(DockLabel, FollowsItsControlWhileDocked) {
    Edit.SetBounds(150, 70, 80, 21);
    // 150 - 40 - 1 = 109.
    EXPECT_EQ(Label.BoundsRect(), Bounds(109, 70, 40, 15));
    Edit.SetEnabled(false);
    EXPECT_FALSE(Label.Enabled());
    Edit.Hide();
    EXPECT_FALSE(Label.Visible());
    Edit.Show();
    EXPECT_TRUE(Label.Visible());

    // While undocked the label ignores changes of its control, both in place and in state. Docking
    // again brings the position up to date: 200 - 40 - 1 = 159.
    Label.SetDocked(false);
    Edit.SetLeft(200);
    Edit.SetEnabled(true);
    EXPECT_EQ(Label.Left(), 109);
    EXPECT_FALSE(Label.Enabled());
    Label.SetDocked(true);
    EXPECT_EQ(Label.Left(), 159);
}

TEST_F(DockLabel, TakesItsControlAlongOnlyWhenAskedTo) {
    Label.SetLeft(20);
    EXPECT_EQ(Edit.Left(), 100);
    // Switching the option on moves the edit immediately to where the label already stands: 20 +
    // 40 + 1 = 61.
    Label.SetReflectOwnChanges(true);
    EXPECT_EQ(Edit.Left(), 61);

    Label.SetPosition(dpBottom);
    Label.SetAdjustDockedSize(true);
    Label.SetBounds(10, 100, 120, 15);
    // The label is below, so the edit ends one pixel above it: 100 - 21 - 1 = 78. With the size
    // adjustment on it takes over the width of 120 too.
    EXPECT_EQ(Edit.BoundsRect(), Bounds(10, 78, 120, 21));
}

TEST_F(DockLabel, DocksAgainWhenAsked) {
    Label.SetLeft(5);
    // Moving the label away does not undock it. That is why DockControl can bring it back here,
    // but does nothing once Docked is off.
    EXPECT_TRUE(Label.HasControl());
    Label.DockControl();
    EXPECT_EQ(Label.Left(), 59);

    Label.SetDocked(false);
    Label.SetLeft(5);
    EXPECT_FALSE(Label.HasControl());
    Label.DockControl();
    EXPECT_EQ(Label.Left(), 5);
}

TEST_F(DockLabel, LeavesAnAlignedControlAlone) {
    Label.SetReflectOwnChanges(true);
    Edit.SetAlign(TAlign::alTop);
    // An aligned control is placed by its parent, so the label stays where it was, and moving the
    // label leaves the edit alone as well.
    EXPECT_EQ(Label.BoundsRect(), Bounds(59, 50, 40, 15));
    Label.SetLeft(5);
    EXPECT_EQ(Edit.BoundsRect(), Bounds(0, 0, 400, 21));
}

TEST_F(DockLabel, GrowsAwayFromItsControl) {
    Label.SetAdjustDockedSize(true);
    Label.SetAutoSize(true);
    Label.SetCaption("A long caption");
    // The automatic width is that of the text plus 2. The right edge stays at 99, one pixel short
    // of the edit, and the left edge gives way.
    const int width = Form().Canvas().TextWidth("A long caption") + 2;
    EXPECT_EQ(Label.BoundsRect(), Bounds(99 - width, 50, width, 21));
}

TEST_F(DockLabel, APressFocusesTheControl) {
    // Another control has the focus first, so the press has something to change.
    Make<TEdit>(Bounds(100, 100, 80, 21)).SetFocus();
    Click(Label);
    EXPECT_TRUE(Edit.Focused());
}

TEST_F(DockLabel, APressForADisabledControlFailsInSilence) {
    auto& other = Make<TEdit>(Bounds(100, 100, 80, 21));
    other.SetFocus();
    Edit.SetEnabled(false);
    // Disabling the edit disabled the label too. It is enabled again by hand, or the click would
    // not reach it.
    Label.SetEnabled(true);
    Label.OnMouseDown = Log.Handler("down");
    Click(Label);
    EXPECT_EQ(Log.Take(), "down");
    EXPECT_TRUE(other.Focused());
}

TEST_F(DockLabel, TwoOnOneControlMayGoInEitherOrder) {
    auto& second = AddDocked(Edit);
    Label.Free();
    // The edit now moves with one label gone and later with none, so it must have dropped each of
    // them when it was freed.
    Edit.SetTop(120);
    EXPECT_EQ(second.Top(), 120);
    second.Free();
    Edit.SetTop(140);
    EXPECT_EQ(Edit.Top(), 140);
}

TEST_F(DockLabel, ForgetsAControlThatLosesItsWindowOrIsFreed) {
    // Recreating the window of the control ends the link, though the control itself lives on.
    Edit.RecreateWnd();
    EXPECT_EQ(Label.FocusControl(), nullptr);

    auto windowless = Create<TEdit>();
    Label.SetFocusControl(windowless.get());
    EXPECT_EQ(Label.FocusControl(), windowless.get());
    windowless.reset();
    EXPECT_EQ(Label.FocusControl(), nullptr);
    // A press without a control must pass without effect.
    Click(Label);
}

TEST(DockLabelOnAHiddenForm, DocksBeforeThereAreWindows) {
    auto form = Create<TForm>();
    auto& edit = form->Make<TEdit>();
    // Making a component on the form does not give it a parent, so that is done by hand. The form
    // is never shown, and docking has to work from the bounds alone.
    edit.SetParent(form.get());
    auto& label = form->Make<TRYXDockLabel>();
    label.SetParent(form.get());
    label.SetFocusControl(&edit);
    edit.SetTop(70);
    EXPECT_EQ(label.Top(), 70);
}

TEST_F(DockLabel, StillFocusesItsControlOnAFormThatIsPutInsideAnother) {
    // Read while it stands alone, the page has its windows already when it moves inside.
    auto& page = Form().Make<TForm>();
    ReadFormText(R"(object Page: TForm
        BorderStyle = bsNone
        object Card: TPanel
          Width = 300
          Height = 150
          object Other: TEdit
            Left = 100
            Top = 100
          end
          object Label: TRYXDockLabel
            Width = 40
            Height = 15
            Caption = '&Name'
            FocusControl = Edit
          end
          object Edit: TEdit
            Left = 100
            Top = 50
          end
        end
      end)",
                 page);
    auto& edit = page.Component<TEdit>("Edit");
    auto& other = page.Component<TEdit>("Other");
    auto& label = page.Component<TRYXDockLabel>("Label");
    // Windows that exist already are what this test is about; without them the move into the other
    // form would prove nothing.
    ASSERT_TRUE(edit.HandleAllocated());
    page.SetParent(&Form());
    page.SetBounds(0, 0, 350, 200);
    page.SetVisible(true);

    other.SetFocus();
    Click(label);
    EXPECT_TRUE(edit.Focused());
    other.SetFocus();
    // The ampersand in the caption makes Alt+N the shortcut for the label, which passes the focus
    // on just like a click.
    TypeKeys({VK_MENU, 'N'});
    EXPECT_TRUE(edit.Focused());
    edit.SetTop(80);
    EXPECT_EQ(label.BoundsRect(), Bounds(59, 80, 40, 15));
}

TEST_F(DockLabel, DocksOnceItsFormFileIsRead) {
    auto form = Create<TForm>();
    ReadFormText(R"(object Form: TForm
        object Label: TRYXDockLabel
          Width = 40
          Height = 15
          FocusControl = Edit
          AdjustSize = True
        end
        object Edit: TEdit
          Left = 100
          Top = 50
          Height = 21
        end
      end)",
                 *form);
    // The label is read before the edit it names, so it can dock only when that one and its bounds
    // are known: 100 - 40 - 1 = 59, with the edit's height of 21.
    EXPECT_EQ(form->Component<TRYXDockLabel>("Label").BoundsRect(), Bounds(59, 50, 40, 21));
}

}  // namespace
}  // namespace ryx::test
