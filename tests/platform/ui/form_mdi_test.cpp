/*
 * Turns the form of the test bed into an MDI frame and checks how it, its client window and its
 * child forms behave together. The fixture's constructor sets the frame style before a test body
 * runs, and AddChild then supplies shown children that have an edit to focus. The tests act
 * through keys, clicks, messages and form methods, then compare the frame's own list and active
 * child with what Windows reports. Two tests set the form back to fsNormal first, because they
 * need it not to be a frame.
 */
#include <ryx/platform/ui/form.h>

#include <ryx/platform/system/window_hook.h>
#include <ryx/platform/ui/button.h>
#include <ryx/platform/ui/edit.h>
#include <ryx/platform/ui/menu.h>
#include <ryx/platform/ui/panel.h>
#include <ryx/platform/ui/screen.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TFormStyle;
using testing::ElementsAre;

class MDITest : public TFormTest {
protected:
    MDITest() { Form().SetFormStyle(fsMDIForm); }

    // The edit gives the child a control that can take the focus. Pump handles what showing the
    // child has posted, so that a test sees the settled state. The frame's form owns the child, so
    // the reference holds until the child is freed.
    TForm& AddChild() {
        auto& child = Form().Make<TForm>();
        child.SetFormStyle(fsMDIChild);
        child.Make<TEdit>().SetParent(&child);
        child.Show();
        Pump();
        return child;
    }

    TRect ClientArea() {
        RECT area{};
        GetWindowRect(Form().ClientHandle(), &area);
        // GetWindowRect answers in screen coordinates. Taking off the frame's client origin makes
        // them relative to the frame: a client window at screen y 161 in a frame whose origin is
        // at 131 has top 30.
        return TRect(area).Moved(-Form().ClientOrigin());
    }
};

TEST_F(MDITest, TheClientTakesWhatAlignedControlsLeave) {
    Make<TPanel>(Bounds(0, 0, 10, 30)).SetAlign(TAlign::alTop);
    Form().SetClientSize({500, 200});
    EXPECT_EQ(ClientArea(), TRect(0, 30, 500, 200));
}

TEST_F(MDITest, TheActiveChildFollowsTheFocusAndTheKeys) {
    TForm& first = AddChild();
    TForm& second = AddChild();
    EXPECT_THAT(Form().MDIChildren(), ElementsAre(&first, &second));
    EXPECT_EQ(GetParent(first.Handle()), Form().ClientHandle());
    EXPECT_EQ(Form().ActiveMDIChild(), &second);
    EXPECT_EQ(FindControl(GetFocus()), second.Controls()[0]);

    // The handlers are set after both children are shown, so the log holds just the switch that
    // the focus causes: the old child leaves before the new one enters.
    second.OnDeactivate = Log.Handler("second left");
    first.OnActivate = Log.Handler("first entered");
    first.ActiveControl()->SetFocus();
    EXPECT_EQ(Form().ActiveMDIChild(), &first);
    EXPECT_EQ(Log.Take(), "second left, first entered");

    TypeKeys({VK_CONTROL, VK_F6});
    EXPECT_EQ(Screen().ActiveForm(), &second);

    // A closed child with a minimize box is minimized by default, so caFree is needed for it to
    // drop out of the list.
    second.OnClose = [](TObject*, TCloseAction& action) { action = TCloseAction::caFree; };
    TypeKeys({VK_CONTROL, VK_F4});
    EXPECT_THAT(Form().MDIChildren(), ElementsAre(&first));
    EXPECT_EQ(Form().ActiveMDIChild(), &first);
    EXPECT_TRUE(first.Active());
}

TEST_F(MDITest, TilesAndCascades) {
    const TForm& first = AddChild();
    const TForm& second = AddChild();
    Form().Tile(TTileMode::tbVertical);
    EXPECT_EQ(first.Top(), second.Top());
    EXPECT_FALSE(first.BoundsRect().Intersects(second.BoundsRect()));
    Form().Cascade();
    EXPECT_NE(first.Top(), second.Top());
    EXPECT_TRUE(first.BoundsRect().Intersects(second.BoundsRect()));
}

TEST_F(MDITest, TheFramesMenuServesAMaximizedChild) {
    auto& bar = Make<TMainMenu>();
    TMenuItem& item = bar.AddItem("Run", Log.Handler("run"));
    Form().SetMenu(&bar);
    AddChild().SetWindowState(TWindowState::wsMaximized);
    // For a maximized child Windows puts the child's system menu at position 0 of the frame's bar
    // and its buttons at the end. That moves "Run" to position 1, and changing the item must
    // neither lose nor double those entries.
    const int entries = GetMenuItemCount(bar.Handle());
    item.SetShortCut(ShortCut(VK_F9));
    EXPECT_GT(entries, 1);
    EXPECT_EQ(GetMenuItemCount(bar.Handle()), entries);
    EXPECT_EQ(GetMenuItemID(bar.Handle(), 1), item.Command());
    TypeKey(VK_F9);
    EXPECT_EQ(Log.Take(), "run");
}

TEST_F(MDITest, ChildrenOutlastANewFrameWindowAndHaveASayInClosing) {
    TForm& child = AddChild();
    Form().RecreateWnd();
    EXPECT_TRUE(IsWindowVisible(child.ExistingHandle()));

    // The refusal of one child is enough to keep the whole frame open.
    child.OnCloseQuery = [](TObject*, bool& canClose) { canClose = false; };
    Form().Close();
    EXPECT_TRUE(Form().Visible());

    child.SetFormStyle(fsNormal);
    EXPECT_EQ(Form().ActiveMDIChild(), nullptr);
    EXPECT_EQ(GetAncestor(child.Handle(), GA_ROOT), child.Handle());
}

TEST_F(MDITest, AClosedChildShrinksOnlyWhereItCouldBeMinimized) {
    TForm& plain = AddChild();
    TForm& fixed = AddChild();
    fixed.SetBorderIcons({TBorderIcon::biSystemMenu});
    std::vector<TCloseAction> offered;
    for (TForm* child : {&plain, &fixed}) {
        // The handler leaves the action as it finds it, so the list holds the defaults: caMinimize
        // for the plain child and caNone for the one whose icons lack the minimize box.
        child->OnClose = [&offered](TObject*, TCloseAction& action) { offered.push_back(action); };
        child->Close();
    }
    EXPECT_THAT(offered, ElementsAre(TCloseAction::caMinimize, TCloseAction::caNone));
    EXPECT_TRUE(IsIconic(plain.Handle()));
    EXPECT_FALSE(IsIconic(fixed.Handle()));
    EXPECT_TRUE(fixed.Visible());
}

TEST_F(MDITest, AChildMayFreeItselfFromItsOwnHandlers) {
    TForm& first = AddChild();
    TForm& second = AddChild();
    TForm& third = AddChild();
    auto& button = third.Make<TButton>();
    button.SetParent(&third);
    button.SetBoundsRect(Bounds(5, 5, 60, 20));
    // Free runs here while the click of the form's own button is still on the stack.
    button.OnClick = [&third] { third.Free(); };
    first.OnActivate = [&first] { first.Free(); };

    Click(button);
    // First would free itself on being activated, so its presence shows that second took the place
    // of third.
    EXPECT_THAT(Form().MDIChildren(), ElementsAre(&first, &second));
    SendMessageA(Form().ClientHandle(), WM_MDIACTIVATE, ToParam(first.Handle()), 0);
    Pump();
    EXPECT_THAT(Form().MDIChildren(), ElementsAre(&second));
    EXPECT_EQ(Form().ActiveMDIChild(), &second);
}

TEST_F(MDITest, HooksSeeTheMessagesOfTheFrameAndOfItsClient) {
    AddChild();
    std::vector<UINT> client;
    std::vector<UINT> frame;
    const TWindowHook clientHook(Form().ClientHandle(), [&](TMessage& message) { client.push_back(message.Msg); });
    const TWindowHook frameHook(Form().Handle(), [&](TMessage& message) { frame.push_back(message.Msg); });
    Form().Cascade();
    SendMessageA(Form().Handle(), WM_NULL, 0, 0);
    EXPECT_NE(std::ranges::count(client, WM_MDICASCADE), 0);
    EXPECT_NE(std::ranges::count(frame, WM_NULL), 0);
}

TEST_F(MDITest, AChildOfNoOwnerLosesItsWindowWithItsFrame) {
    // With the fixture's form no longer a frame, the child without an owner can only end up in the
    // new one.
    Form().SetFormStyle(fsNormal);
    auto frame = Create<TForm>();
    frame->SetFormStyle(fsMDIForm);
    frame->Show();
    auto child = Create<TForm>();
    child->SetFormStyle(fsMDIChild);
    child->Show();
    EXPECT_EQ(GetParent(child->Handle()), frame->ClientHandle());
    // Windows destroys child windows with their parent, but the child object lives on in its own
    // pointer and has to notice that its handle is gone.
    frame.reset();
    EXPECT_FALSE(child->HandleAllocated());
}

TEST_F(MDITest, AChildNeedsAFrame) {
    Form().SetFormStyle(fsNormal);
    EXPECT_THROW(AddChild(), EInvalidOperation);
}

}  // namespace
}  // namespace ryx::test
