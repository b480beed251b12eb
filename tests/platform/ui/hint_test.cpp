/*
 * Follows a hint from the pointer coming to rest on a control until its window disappears. The
 * fixture gives two panels their hints, the tests move the mouse and the clock, and ShownHint
 * looks for the window by its class name. The application has a hint text of its own, which
 * changes without any pause and does not need the window. The two derived window classes show that
 * the class can be exchanged, even for one that shows itself without the help of its base.
 */
#include <ryx/platform/ui/hint_window.h>

#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/menu.h>
#include <ryx/platform/ui/mouse.h>
#include <ryx/platform/ui/panel.h>
#include <ryx/platform/ui/screen.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

// It adds no behaviour. What counts is its own window class name, by which the tests can tell it
// from the standard hint window.
class TOwnHintWindow : public THintWindow {
    RYX_CLASS(TOwnHintWindow, THintWindow)
    static void Describe(TClassBuilder<TOwnHintWindow>&);

public:
    using THintWindow::THintWindow;
};

void TOwnHintWindow::Describe(TClassBuilder<TOwnHintWindow>&) {}

/// Shows itself without the help of its base, in a style of its own, and says when it paints.
class TSelfShownHintWindow : public THintWindow {
    RYX_CLASS(TSelfShownHintWindow, THintWindow)
    static void Describe(TClassBuilder<TSelfShownHintWindow>&);

public:
    using THintWindow::THintWindow;

    void ActivateHint(const TRect& rect, const std::string& text) override {
        // The base is not called, so the text must be set here. ShownHint reads it from the
        // caption.
        SetCaption(text);
        // SWP_NOACTIVATE leaves the focus and the active form as they are while the hint appears
        // above the other windows.
        SetWindowPos(Handle(), HWND_TOPMOST, rect.Left, rect.Top, rect.Width() + 10, rect.Height(),
                     SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }

    // The counter is static because the application makes the window and the test has no object to
    // ask. It keeps its value between tests, so it is set to 0 before use.
    inline static int Paints = 0;

protected:
    void CreateParams(TCreateParams& params) const override {
        Inherited::CreateParams(params);
        // The style is replaced and not extended, so nothing that the base has chosen is left in
        // it.
        params.Style = WS_POPUP | WS_DISABLED;
    }

    void Paint() override {
        ++Paints;
        Inherited::Paint();
    }
};

void TSelfShownHintWindow::Describe(TClassBuilder<TSelfShownHintWindow>&) {}

/// The text of the hint on the screen; empty when there is none.
std::string ShownHint(const char* windowClass = "THintWindow") {
    HWND window = FindWindowA(windowClass, nullptr);
    // FindWindowA returns null when there is no such window. IsWindowVisible is false for that, so
    // FindControl is not reached.
    return IsWindowVisible(window) ? FindControl(window)->Caption() : "";
}

class HintTest : public TFormTest {
protected:
    // The panels are declared further down, but members are initialized before this body runs, so
    // their hints can be set here.
    HintTest() {
        Form().SetShowHint(true);
        // The part before the bar goes into the hint window, the part after it becomes the
        // application's hint. A text without a bar, such as "second", serves for both.
        First.SetHint("first|The first one");
        Second.SetHint("second");
    }

    static void RestOn(TControl& control) {
        MoveMouse(control);
        // A pause of 500 is just enough for the hint to appear; at 499 there is none yet.
        AdvanceTime(500);
    }

    TPanel& First = Make<TPanel>(Bounds(10, 10, 50, 20));
    TPanel& Second = Make<TPanel>(Bounds(10, 100, 50, 20));
};

TEST_F(HintTest, ComesAndGoesAfterThePauses) {
    MoveMouse(First);
    // The long text is there at once, before the pause for the window has begun to run out.
    EXPECT_EQ(Application().Hint(), "The first one");
    AdvanceTime(499);
    EXPECT_EQ(ShownHint(), "");
    AdvanceTime(1);
    EXPECT_EQ(ShownHint(), "first");
    EXPECT_TRUE(Form().Active());

    MoveMouse(Second);
    // With a hint already on the screen the next control needs a pause of just 50. The new hint
    // then stays for 2500: it is still there after 2499 and goes with the next step.
    AdvanceTime(50);
    AdvanceTime(2499);
    EXPECT_EQ(ShownHint(), "second");
    AdvanceTime(1);
    EXPECT_EQ(ShownHint(), "");
    // Once the hint has ended by itself, no timer may go on running.
    EXPECT_EQ(RunningTimerCount(), 0);
}

TEST_F(HintTest, EndsEarly) {
    std::vector<std::function<void()>> ways = {
        [] { TypeKey(VK_SHIFT); },     [this] { Click(First); },         [] { TurnWheel(WHEEL_DELTA); },
        [this] { MoveMouse(Form()); }, [] { Application().HideHint(); },
    };
    // The test bed has neither a tilting wheel nor side buttons, so their messages are posted.
    for (const UINT msg : {WM_MOUSEHWHEEL, WM_XBUTTONDOWN, WM_XBUTTONUP, WM_XBUTTONDBLCLK, WM_NCXBUTTONDOWN,
                           WM_NCXBUTTONUP, WM_NCXBUTTONDBLCLK}) {
        // The comma keeps both calls in one statement: the message is posted to the panel and then
        // handled by Pump.
        ways.emplace_back([this, msg] { PostMessageA(First.Handle(), msg, MAKEWPARAM(0, XBUTTON1), 0), Pump(); });
    }
    // It has to stand at the end because the loop uses the panel again for each way. WakeUp gives
    // the application an occasion to notice that the control is gone.
    ways.emplace_back([this] { First.Free(), Application().WakeUp(), Pump(); });  // The last: the control goes.
    for (const auto& end : ways) {
        // The pointer leaves the panel first, so that coming back starts a new rest. Otherwise a
        // hint that has just ended would not appear again.
        MoveMouse(Form());
        RestOn(First);
        EXPECT_EQ(ShownHint(), "first");
        end();
        EXPECT_EQ(ShownHint(), "");
    }
}

TEST_F(HintTest, TheApplicationsHintComesBackAfterAMenuAndFollowsTheControls) {
    auto& menu = Make<TPopupMenu>();
    menu.AddItem("item").SetHint("item|Does it");
    MoveMouse(First);
    // The handler is set after the pointer has reached the panel, so that first change is not in
    // the log.
    Application().OnHint = [this] { Log.Add("'" + Application().Hint() + "'"); };
    {
        // Popup does not return while the menu is open, so the keys must be arranged beforehand.
        // Down selects the item and shows its hint, and Escape closes the menu and empties the
        // text.
        const TModalAnswer answer([](HWND) { TypeKeys({VK_DOWN, VK_ESCAPE}); });
        // The menu opens away from the pointer, so the keys alone decide which item is selected.
        const TPoint away = TMouse::Position() + TPoint(200, 200);
        menu.Popup(away.X, away.Y);
    }
    Application().WakeUp(), Pump();
    First.SetHint("first|Changed");
    Application().WakeUp(), Pump();
    // Nothing has changed since the last round, so this one must not add an entry to the log.
    Application().WakeUp(), Pump();
    Application().OnHint = nullptr;
    EXPECT_EQ(Log.Take(), "'Does it', '', 'The first one', 'Changed'");
}

TEST_F(HintTest, NeedsTheConsentOfTheControlAndTheApplication) {
    First.SetShowHint(false);
    RestOn(First);
    EXPECT_EQ(ShownHint(), "");
    Application().SetShowHint(false);
    RestOn(Second);
    EXPECT_EQ(ShownHint(), "");
    // Turning hints off for the application holds back the window, but the long text still follows
    // the pointer.
    EXPECT_EQ(Application().Hint(), "second");
}

TEST_F(HintTest, AHandlerCanChangeOrRefuseItAndTheClassCanBeReplaced) {
    HintWindowClass() = &TOwnHintWindow::Class();
    Application().OnShowHint = [this](std::string& text, bool& canShow, THintInfo& info) {
        text += "!";
        // The handler agrees for the first panel alone. The rest on the second one at the end must
        // therefore show nothing.
        canShow = info.HintControl == &First;
        info.HintColor = clLime;
        // One pixel from the right edge there is no room for the hint, so the window must be moved
        // left until its right side meets the edge of the screen.
        info.HintPos = {Screen().Width() - 1, 600};
    };
    RestOn(First);
    ASSERT_EQ(ShownHint("TOwnHintWindow"), "first!");
    Pump();
    TWinControl& window = *FindControl(FindWindowA("TOwnHintWindow", nullptr));
    EXPECT_EQ(window.BoundsRect().Right, Screen().Width());
    const TSnapshot picture(TClientDC(window.Handle()), window.ClientRect());
    EXPECT_EQ(picture.At(0, 0), clLime);
    // The black pixels are those of the text on the lime background.
    EXPECT_GT(picture.Count(clBlack), 0);

    RestOn(Second);
    EXPECT_EQ(ShownHint("TOwnHintWindow"), "");
}

TEST_F(HintTest, HasTheApplicationsColour) {
    Application().SetHintColor(clYellow);
    RestOn(First);
    Pump();
    HWND window = FindWindowA("THintWindow", nullptr);
    ASSERT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(TSnapshot(TClientDC(window), {0, 0, 1, 1}).At(0, 0), clYellow);
}

TEST_F(HintTest, TogglingShowHintTakesUpAnotherClassAndItCanBeGivenBack) {
    const TClass* saved = HintWindowClass();
    HintWindowClass() = &TOwnHintWindow::Class();
    EXPECT_EQ(HintWindowClass(), &TOwnHintWindow::Class());
    // Switching hints off and on makes the application drop its present window and take the class
    // that is set now. The check for the old class name shows that no window of it remains.
    Application().SetShowHint(false);
    Application().SetShowHint(true);
    RestOn(First);
    EXPECT_EQ(ShownHint("TOwnHintWindow"), "first");
    EXPECT_EQ(FindWindowA("THintWindow", nullptr), nullptr);

    // The pointer leaves the first panel before the class is given back, so its hint has ended by
    // then.
    MoveMouse(Form());
    HintWindowClass() = saved;
    EXPECT_EQ(HintWindowClass(), &THintWindow::Class());
    Application().SetShowHint(false);
    Application().SetShowHint(true);
    RestOn(Second);
    EXPECT_EQ(ShownHint(), "second");
    EXPECT_EQ(FindWindowA("TOwnHintWindow", nullptr), nullptr);
}

TEST_F(HintTest, ADescendantMayShowAndStyleItselfAndStillGoes) {
    HintWindowClass() = &TSelfShownHintWindow::Class();
    TSelfShownHintWindow::Paints = 0;
    RestOn(First);
    HWND window = FindWindowA("TSelfShownHintWindow", nullptr);
    ASSERT_EQ(ShownHint("TSelfShownHintWindow"), "first");
    // Windows adds the clipping of siblings to every top-level window.
    const auto style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    // The visible bit and the one Windows adds are masked out. What remains must be exactly the
    // style from CreateParams.
    EXPECT_EQ(style & ~(WS_VISIBLE | WS_CLIPSIBLINGS), WS_POPUP | WS_DISABLED);
    Pump();
    EXPECT_GT(TSelfShownHintWindow::Paints, 0);

    AdvanceTime(2500);
    EXPECT_EQ(ShownHint("TSelfShownHintWindow"), "");
    // The pointer has not moved, so the hint that has run out must stay away. Moving to the other
    // panel starts a new one.
    AdvanceTime(2500);
    EXPECT_EQ(ShownHint("TSelfShownHintWindow"), "");  // Not shown again while the pointer rests.

    MoveMouse(Second);
    AdvanceTime(500);
    ASSERT_EQ(ShownHint("TSelfShownHintWindow"), "second");
    // The window showed itself, but hiding it is still up to the application and must work all the
    // same.
    Application().HideHint();
    EXPECT_EQ(ShownHint("TSelfShownHintWindow"), "");
}

TEST_F(HintTest, ReleasingTheHandleKeepsTheWindowForTheNextHint) {
    auto window = Create<THintWindow>();
    const TRect rect = window->CalcHintRect(200, "note").Moved({100, 100});
    window->ActivateHint(rect, "note");
    // The handle is noted now, since after the release the object no longer has it and the test
    // could not check that the window is really destroyed.
    HWND first = window->Handle();
    EXPECT_TRUE(IsWindowVisible(first));
    window->ReleaseHandle();
    EXPECT_FALSE(IsWindow(first));
    EXPECT_FALSE(window->HandleAllocated());
    // The object outlives its window: activating it again makes a new one with the new text.
    window->ActivateHint(rect, "again");
    EXPECT_TRUE(IsWindowVisible(window->Handle()));
    EXPECT_EQ(window->Caption(), "again");
}

}  // namespace
}  // namespace ryx::test
