/*
 * Checks that a check box's own state, the state its window shows and the state its click handler
 * sees stay in step. AddBox logs the name of the state at each OnClick, while Shown asks the
 * window itself through BM_GETCHECK. Clicks, keys, program calls and a form file change the state
 * in turn, and the log tells which changes fired the event.
 */
#include <ryx/platform/ui/check_box.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TCheckBoxState;

class CheckBoxTest : public TFormTest {
protected:
    TCheckBox& AddBox(const std::string& caption) {
        auto& box = Make<TCheckBox>(Bounds(10, 10, 120, 17));
        box.SetCaption(caption);
        box.OnClick = [this, &box](TObject*) { Log.Add(std::string(StateName(box.State()))); };
        return box;
    }

    static std::string_view StateName(TCheckBoxState state) {
        constexpr std::string_view kNames[] = {"unchecked", "checked", "grayed"};
        // The value of the state is the index, so the names must keep the order 0 unchecked, 1
        // checked, 2 grayed.
        return kNames[static_cast<int>(state)];
    }

    /// What the window shows, which must always be `State`.
    static TCheckBoxState Shown(TCheckBox& box) {
        // The cast relies on the enum having the values of BST_UNCHECKED, BST_CHECKED and
        // BST_INDETERMINATE: 0, 1 and 2.
        return static_cast<TCheckBoxState>(SendMessageA(box.Handle(), BM_GETCHECK, 0, 0));
    }
};

TEST_F(CheckBoxTest, EachClickMovesToTheNextStateAndSaysSo) {
    struct TCase {
        bool AllowGrayed;
        std::string_view Clicks;
    };
    // From unchecked, a box that allows gray goes to grayed, then checked, then back; otherwise
    // two states just alternate.
    for (const TCase& c : {TCase{false, "checked, unchecked, checked"}, TCase{true, "grayed, checked, unchecked"}}) {
        SCOPED_TRACE(c.AllowGrayed);
        TCheckBox& box = AddBox("Box");
        box.SetAllowGrayed(c.AllowGrayed);
        for (int i = 0; i < 3; ++i) {
            Click(box);
            EXPECT_EQ(Shown(box), box.State());
        }
        EXPECT_EQ(Log.Take(), c.Clicks);
        box.Free();
    }
}

TEST_F(CheckBoxTest, SpaceItsAcceleratorAndEachClickOfADoubleClickToggleIt) {
    TCheckBox& box = AddBox("&Wrap");
    TypeKeys({VK_MENU, 'W'});
    EXPECT_TRUE(box.Focused());
    EXPECT_TRUE(box.Checked());
    TypeKey(VK_SPACE);
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(Shown(box), cbUnchecked);
    EXPECT_EQ(Log.Take(), "checked, unchecked");
    // Each click of a double click counts.
    DoubleClick(box);
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(Log.Take(), "checked, unchecked");

    box.SetEnabled(false);
    TypeKeys({VK_MENU, 'W'});
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(CheckBoxTest, TheProgramSetsTheStateOnTheWindowAndAChangeFiresOnClick) {
    TCheckBox& box = AddBox("Box");
    box.SetChecked(true);
    // The second call changes nothing and so adds no log entry.
    box.SetChecked(true);
    EXPECT_EQ(Shown(box), cbChecked);
    // Grayed is open to the program even where a click cannot reach it.
    box.SetState(cbGrayed);
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(Shown(box), cbGrayed);
    EXPECT_EQ(Log.Take(), "checked, grayed");

    // A new window, made for the caption's side, shows the state too.
    box.SetAlignment(TLeftRight::taLeftJustify);
    // The handle is asked for again, since one taken before the change would name the old window.
    EXPECT_TRUE(GetWindowLongA(box.Handle(), GWL_STYLE) & BS_LEFTTEXT);
    EXPECT_EQ(Shown(box), cbGrayed);
    // Gray is not allowed here, yet a click still leads out of it, to checked.
    Click(box);
    EXPECT_EQ(box.State(), cbChecked);
    EXPECT_EQ(Log.Take(), "checked");
}

TEST_F(CheckBoxTest, ComesFromAFormFileWithoutAClick) {
    ReadFormText(R"(
        object Form: TForm
          object Box: TCheckBox
            Caption = 'Box'
            AllowGrayed = True
            State = cbGrayed
          end
        end)",
                 Form());
    auto& box = Form().Component<TCheckBox>("Box");
    EXPECT_EQ(box.State(), cbGrayed);
    EXPECT_EQ(Shown(box), cbGrayed);
    EXPECT_TRUE(box.AllowGrayed());
    // The state is stored once.
    const std::string text = FormText(Form());
    EXPECT_NE(text.find("State = cbGrayed"), std::string::npos);
    // Checked follows from State, so storing both would give one fact two places in the file.
    EXPECT_EQ(text.find("Checked"), std::string::npos);
}

}  // namespace
}  // namespace ryx::test
