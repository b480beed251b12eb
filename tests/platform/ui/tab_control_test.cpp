/*
 * Checks the tab control against the system's tab window beneath it. The tests change the control
 * through its properties, clicks or keys and then ask the window for its tabs, selection and
 * styles, so that both sides must agree. The events are checked through the log, which shows that
 * a choice by the user raises them and a change from code does not.
 */
#include <ryx/platform/ui/tab_control.h>

#include <ryx/platform/ui/button.h>
#include <ryx/platform/ui/common_controls.h>
#include <ryx/platform/ui/edit.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TTabPosition;

class TabControlTest : public TFormTest {
protected:
    TTabControl& Tabs = Make<TTabControl>(Bounds(10, 40, 300, 150));

    // Tabs is initialised before this body runs, so its lines can be set here.
    TabControlTest() { Tabs.Tabs().SetLines({"one", "two", "three"}); }

    /// The middle of a tab, in the control's client coordinates.
    TPoint TabAt(int index) {
        RECT rect{};
        // The window itself is asked for the rectangle, so a click hits the tab whatever the font
        // or tab width.
        SendMessageA(Tabs.Handle(), TCM_GETITEMRECT, index, ToParam(&rect));
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    /// The window's tabs, with the selected one in brackets.
    std::string Shown() {
        std::string shown;
        HWND window = Tabs.Handle();
        const auto selected = SendMessageA(window, TCM_GETCURSEL, 0, 0);
        for (int i = 0; i < SendMessageA(window, TCM_GETITEMCOUNT, 0, 0); ++i) {
            // The buffer limits a name to 31 characters and the closing zero, which is enough for
            // the short names used here.
            std::array<char, 32> text{};
            TCITEMA item{};
            item.mask = TCIF_TEXT;
            item.pszText = text.data();
            item.cchTextMax = text.size();
            SendMessageA(window, TCM_GETITEMA, i, ToParam(&item));
            shown +=
                std::string(i > 0 ? ", " : "") + (i == selected ? "[" : "") + text.data() + (i == selected ? "]" : "");
        }
        return shown;
    }
};

TEST_F(TabControlTest, TheUserSelectsATabUnlessOnChangingRefuses) {
    Tabs.OnChange = [this] { Log.Add("change " + std::to_string(Tabs.TabIndex())); };
    bool allow = true;
    // OnChanging comes before the change and so still sees the old index; OnChange sees the new
    // one.
    Tabs.OnChanging = [&](TObject*, bool& allowChange) {
        Log.Add("changing " + std::to_string(Tabs.TabIndex()));
        allowChange = allow;
    };
    Click(Tabs, TabAt(1));
    EXPECT_EQ(Log.Take(), "changing -1, change 1");

    // The click and the arrow key are each asked about once and refused, so the index stays at 1
    // and no change follows.
    allow = false;
    Click(Tabs, TabAt(2));
    TypeKey(VK_LEFT);
    EXPECT_EQ(Log.Take(), "changing 1, changing 1");
    EXPECT_EQ(Shown(), "one, [two], three");

    allow = true;
    TypeKey(VK_RIGHT);
    EXPECT_EQ(Log.Take(), "changing 1, change 2");

    Tabs.SetTabIndex(0);
    EXPECT_EQ(Shown(), "[one], two, three");
    // 3 lies past the last tab, index 2, and leaves no tab selected. Neither call from code raises
    // an event.
    Tabs.SetTabIndex(3);
    EXPECT_EQ(Tabs.TabIndex(), -1);
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(TabControlTest, TheWindowFollowsTheTabsAndKeepsThemWhenMadeAgain) {
    Tabs.SetTabIndex(2);
    // The lines go from one, two, three to two, three, one, then gain four and lose two, which
    // leaves three, one, four. The selection ends at index 2 again, so it is now on four and not
    // on the tab that was selected first.
    Tabs.Tabs().Move(0, 2);
    Tabs.Tabs().Add("four");
    Tabs.Tabs().Delete(0);
    EXPECT_EQ(Shown(), "three, one, [four]");

    // The new style must not cost the tabs or the selection.
    Tabs.SetMultiLine(true);
    EXPECT_NE(GetWindowLongA(Tabs.Handle(), GWL_STYLE) & TCS_MULTILINE, 0);
    EXPECT_EQ(Shown(), "three, one, [four]");

    // Deleting the selected tab selects no other in its place.
    Tabs.Tabs().Delete(2);
    EXPECT_EQ(Tabs.TabIndex(), -1);
    EXPECT_EQ(Shown(), "three, one");
}

TEST_F(TabControlTest, ItsStylesShapeTheTabsAndTheAreaInside) {
    const struct {
        // A lambda that captures nothing converts to a plain function pointer, so each case can
        // hold its change as data.
        void (*change)(TTabControl&);
        DWORD style;
    } cases[] = {
        {[](TTabControl& tabs) { tabs.SetHotTrack(true); }, TCS_HOTTRACK},
        {[](TTabControl& tabs) { tabs.SetScrollOpposite(true); }, TCS_SCROLLOPPOSITE},
        {[](TTabControl& tabs) { tabs.SetTabPosition(tpBottom); }, TCS_BOTTOM},
        {[](TTabControl& tabs) { tabs.SetTabPosition(tpLeft); }, TCS_VERTICAL | TCS_MULTILINE},
        {[](TTabControl& tabs) { tabs.SetTabPosition(tpRight); }, TCS_VERTICAL | TCS_MULTILINE | TCS_BOTTOM},
        {[](TTabControl& tabs) { tabs.SetTabWidth(70); }, TCS_FIXEDWIDTH},
    };
    const DWORD styles = TCS_HOTTRACK | TCS_SCROLLOPPOSITE | TCS_BOTTOM | TCS_VERTICAL | TCS_MULTILINE | TCS_FIXEDWIDTH;
    for (const auto& test : cases) {
        // Each case gets a control of its own, so the styles of one do not add to those of the
        // next.
        auto& tabs = Make<TTabControl>(Bounds(10, 10, 300, 150));
        tabs.Tabs().SetLines({"a", "b"});
        test.change(tabs);
        // The mask holds the styles of all cases, so the comparison also fails when a change sets
        // one that it should not. Tabs at the left or right, for instance, bring TCS_MULTILINE
        // with them.
        EXPECT_EQ(GetWindowLongA(tabs.Handle(), GWL_STYLE) & styles, test.style);
        tabs.Free();
    }

    // A page that fills the area lies inside the frame, below the tabs, and moves with them.
    auto& page = Make<TEdit>(Tabs, Bounds(0, 0, 10, 10));
    page.SetAlign(TAlign::alClient);
    Tabs.SetTabHeight(30);
    Tabs.SetTabWidth(60);
    RECT tab{};
    SendMessageA(Tabs.Handle(), TCM_GETITEMRECT, 1, ToParam(&tab));
    EXPECT_EQ(TRect(tab).Size(), TSize(60, 30));
    const TRect inside = Tabs.DisplayRect();
    // The tabs are 30 high and the frame adds to that, so the inner area starts below 30.
    EXPECT_GT(inside.Top, 30);
    EXPECT_LT(inside.Bottom, 150);
    EXPECT_EQ(page.BoundsRect(), inside);

    Tabs.SetTabPosition(tpBottom);
    // With the tabs at the bottom the area begins nearer the top, and the aligned page must follow
    // it without a further call.
    EXPECT_LT(Tabs.DisplayRect().Top, inside.Top);
    EXPECT_EQ(page.BoundsRect(), Tabs.DisplayRect());
}

TEST_F(TabControlTest, TabAndClicksMoveTheFocusThroughIt) {
    auto& edit = Make<TEdit>(Bounds(10, 10, 80, 21));
    // The edit is made after the tab control but has to come before it in the walk, so it is moved
    // to the front of the tab order.
    edit.SetTabOrder(0);
    auto& button = Make<TButton>(Bounds(10, 200, 75, 25));
    for (auto [control, name] :
         {std::pair<TWinControl*, std::string>{&edit, "edit"}, {&Tabs, "tabs"}, {&button, "button"}}) {
        control->OnEnter = Log.Handler("enter " + name);
        control->OnExit = Log.Handler("exit " + name);
    }
    Tabs.OnChange = Log.Handler("change");
    // The setup moves the focus and may log events, so the log is emptied after it.
    Tabs.SetTabIndex(0);
    edit.SetFocus();
    Log.Take();

    TypeKey(VK_TAB);
    EXPECT_EQ(Log.Take(), "exit edit, enter tabs");
    EXPECT_TRUE(Tabs.Focused());
    // The arrow changes the tab inside the control; the Tab key is what leaves it.
    TypeKey(VK_RIGHT);
    TypeKey(VK_TAB);
    EXPECT_EQ(Log.Take(), "change, exit tabs, enter button");

    Click(Tabs, TabAt(2));
    // A click first brings the focus in and then changes the tab, in that order.
    EXPECT_EQ(Log.Take(), "exit button, enter tabs, change");
    EXPECT_EQ(Form().ActiveControl(), &Tabs);
    TypeKeys({VK_SHIFT, VK_TAB});
    EXPECT_EQ(Log.Take(), "exit tabs, enter edit");
}

TEST_F(TabControlTest, ReadsItsTabsAndTheSelectedOneFromAFormFile) {
    const auto form = Create<TForm>();
    ReadFormText(R"(object Main: TForm
  object Pages: TTabControl
    Tabs.Strings = (
      'first'
      'second')
    TabIndex = 1
    TabPosition = tpBottom
  end
end)",
                 *form);
    // The form is written and read once more, so the checks cover both directions.
    const auto copy = RoundTrip(*form);
    auto& tabs = dynamic_cast<TTabControl&>(*copy->FindComponent("Pages"));
    EXPECT_EQ(tabs.Tabs().Lines(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(tabs.TabIndex(), 1);
    EXPECT_EQ(SendMessageA(tabs.Handle(), TCM_GETCURSEL, 0, 0), 1);
    EXPECT_TRUE(GetWindowLongA(tabs.Handle(), GWL_STYLE) & TCS_BOTTOM);
}

}  // namespace
}  // namespace ryx::test
