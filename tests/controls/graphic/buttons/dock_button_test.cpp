#include <ryx/controls/graphic/buttons/dock_button.h>

#include <ryx/controls/graphic/labels/dock_label.h>

#include <ryx/platform/ui/edit.h>
#include <ryx/platform/ui/panel.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

class DockButtonTest : public TFormTest {
protected:
    DockButtonTest() {
        Button.SetParent(&Panel);
        Button.SetControl(&Edit);
    }

    void ExpectDocked() {
        Edit.SetTop(Edit.Top() + 5);
        EXPECT_EQ(Button.BoundsRect().TopLeft(), TPoint(111, Edit.Top()));
        EXPECT_TRUE(Button.Showing());
    }

    TPanel& Panel = Make<TPanel>(Bounds(0, 0, 300, 200));
    TEdit& Edit = Make<TEdit>(Panel, Bounds(10, 10, 100, 21));
    TRYXDockButton& Button = Make<TRYXDockButton>();
};

TEST_F(DockButtonTest, ButtonAndControlMoveEachOther) {
    EXPECT_EQ(Button.BoundsRect(), Bounds(111, 10, 22, 21));
    ExpectDocked();
    Button.SetBounds(200, 50, 22, 21);
    EXPECT_EQ(Edit.BoundsRect(), Bounds(99, 50, 100, 21));

    Button.SetControl(&Button);
    EXPECT_EQ(Button.Control(), &Edit);
}

TEST_F(DockButtonTest, TakesTheFocusItselfAndIsDisabledWithTheControl) {
    Button.OnClick = Log.Handler("click");
    Edit.SetFocus();
    Click(Button);
    EXPECT_TRUE(Button.Focused());
    Edit.SetEnabled(false);
    Click(Button);
    EXPECT_EQ(Log.Take(), "click");
}

TEST_F(DockButtonTest, StaysDockedThroughNewWindows) {
    for (TWinControl* remade : std::initializer_list<TWinControl*>{&Edit, &Button, &Panel}) {
        SCOPED_TRACE(remade->ClassName());
        remade->RecreateWnd();
        Pump();
        ExpectDocked();
    }

    Edit.Hide();
    EXPECT_FALSE(Button.Visible());
    Edit.RecreateWnd();
    Pump();
    Edit.Show();
    ExpectDocked();
}

TEST_F(DockButtonTest, ALabelOnTheSameControlMayLetGoFirstOrLast) {
    auto& label = Make<TRYXDockLabel>(Panel, Bounds(0, 0, 40, 15));
    label.SetFocusControl(&Edit);
    const auto labelFollows = [&, offset = label.Top() - Edit.Top()] { return label.Top() - Edit.Top() == offset; };

    Button.SetDocked(false);
    Edit.SetTop(40);
    EXPECT_TRUE(labelFollows());
    Button.SetDocked(true);
    ExpectDocked();

    label.SetFocusControl(nullptr);
    ExpectDocked();
    label.SetFocusControl(&Edit);
    Button.Free();
    Edit.SetTop(70);
    EXPECT_TRUE(labelFollows());
}

TEST_F(DockButtonTest, OutlivesItsControl) {
    Button.OnClick = Log.Handler("click");
    Edit.Free();
    Pump();
    EXPECT_EQ(Button.Control(), nullptr);
    Click(Button);
    EXPECT_EQ(Log.Take(), "click");
}

TEST_F(DockButtonTest, FromAFormFileItStaysPutUntilTheControlMoves) {
    const auto form = Create<TForm>();
    ReadFormText(R"(
        object Main: TForm
          object Browse: TRYXDockButton
            Left = 150
            Top = 60
            Control = Path
            AdjustSize = False
          end
          object Path: TEdit
            Width = 100
          end
        end)",
                 *form);
    auto& button = dynamic_cast<TRYXDockButton&>(*form->FindComponent("Browse"));
    form->Show();
    Pump();
    EXPECT_EQ(button.BoundsRect(), Bounds(150, 60, 22, 22));
    EXPECT_EQ(button.Caption(), "");
    EXPECT_FALSE(button.Glyph().Empty());

    button.Control()->SetTop(30);
    EXPECT_EQ(button.BoundsRect(), Bounds(101, 30, 22, 22));
}

}  // namespace
}  // namespace ryx::test
