#include <ryx/controls/graphic/buttons/speed_button.h>

#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/menu.h>

#include "noting_menu.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXButtonState;

constexpr TPoint kOutside{100, 100};

class TCountingButton : public TRYXSpeedButton {
public:
    using TRYXSpeedButton::TRYXSpeedButton;

    int Paints = 0;

protected:
    void Paint() override {
        ++Paints;
        TRYXSpeedButton::Paint();
    }
};

/// A button whose face is its left half.
class THalfButton : public TRYXSpeedButton {
public:
    explicit THalfButton(const TInit& init) : TRYXSpeedButton(init) { SetAllowTransparency(true); }

protected:
    bool VerifyTransparency(int x, int) override { return x >= 0 && x < Width() / 2; }
};

class GraphicButtonTest : public TFormTest {
protected:
    template <class T = TRYXSpeedButton>
    T& AddButton(int left = 10) {
        auto& button = Make<T>(Bounds(left, 10, 40, 20));
        button.OnClick = Log.Handler("click");
        return button;
    }

    void LogMouse(TRYXBaseGraphicButton& button) {
        button.OnMouseEnter = Log.Handler("enter");
        button.OnMouseExit = Log.Handler("exit");
        button.OnMouseDown = Log.Handler("down");
        button.OnMouseUp = Log.Handler("up");
    }

    /// Whether any timer of the pool is running. The pool lets its own timer go at its next tick.
    static bool TimersRun() {
        AdvanceTime(100);
        return RunningTimerCount() > 0;
    }
};

TEST_F(GraphicButtonTest, AClickPassesThroughHotAndDown) {
    auto& button = AddButton();
    LogMouse(button);
    MoveMouse(button);
    EXPECT_EQ(button.State(), bsMouseOver);
    PressMouse();
    EXPECT_EQ(button.State(), bsDown);
    ReleaseMouse();
    EXPECT_EQ(button.State(), bsMouseOver);
    MoveMouse(button, kOutside);
    EXPECT_EQ(button.State(), bsUp);
    EXPECT_EQ(Log.Take(), "enter, down, up, click, exit");

    RightClick(button);
    EXPECT_EQ(Log.Take(), "enter, down, up");
}

TEST_F(GraphicButtonTest, APressClicksOnlyIfItEndsOnTheButton) {
    auto& button = AddButton();
    PressMouse(button);
    MoveMouse(button, kOutside);
    EXPECT_EQ(button.State(), bsUp);
    MoveMouse(button);
    EXPECT_EQ(button.State(), bsDown);
    MoveMouse(button, kOutside);
    ReleaseMouse();
    EXPECT_EQ(button.State(), bsUp);
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(GraphicButtonTest, AButtonWithAHotPictureStaysDownDuringItsClick) {
    auto& button = AddButton();
    TRYXButtonState during = bsUp;
    button.OnClick = [&] { during = button.State(); };
    Click(button);
    EXPECT_EQ(during, bsMouseOver);

    button.SetNumGlyphs(3);
    Click(button);
    EXPECT_EQ(during, bsDown);
    EXPECT_EQ(button.State(), bsMouseOver);
}

TEST_F(GraphicButtonTest, OnlyTheFaceAnswersTheMouse) {
    auto& button = AddButton<THalfButton>();
    LogMouse(button);
    Click(button, TPoint(30, 10));
    EXPECT_EQ(button.State(), bsUp);
    EXPECT_EQ(Log.Take(), "down, up");

    Click(button, TPoint(10, 10));
    EXPECT_EQ(button.State(), bsMouseOver);
    MoveMouse(button, TPoint(30, 10));
    EXPECT_EQ(button.State(), bsUp);
    EXPECT_EQ(Log.Take(), "enter, down, up, click, exit");
}

TEST_F(GraphicButtonTest, EachEntryIsOneEnterAndOneExit) {
    auto& cold = AddButton();
    cold.SetAllowMouseOver(false);
    auto& half = AddButton<THalfButton>(60);
    for (TRYXSpeedButton* button : std::initializer_list<TRYXSpeedButton*>{&cold, &half}) {
        LogMouse(*button);
        MoveMouse(*button, TPoint(5, 5));
        MoveMouse(*button, TPoint(10, 10));
        MoveMouse(*button, TPoint(30, 10));
        MoveMouseAway();
        EXPECT_EQ(Log.Take(), "enter, exit");
    }
}

TEST_F(GraphicButtonTest, NoticesAPointerThatLeftUnannounced) {
    auto& button = AddButton();
    button.Perform(CM_MOUSEENTER);
    ASSERT_EQ(button.State(), bsMouseOver);
    AdvanceTime(100);
    EXPECT_EQ(button.State(), bsUp);
    EXPECT_FALSE(TimersRun());
}

TEST_F(GraphicButtonTest, HoveringRepaintsOnlyAButtonWhoseLookChanges) {
    auto& raised = AddButton<TCountingButton>();
    auto& coloured = AddButton<TCountingButton>(50);
    coloured.SetEnterColorChange(true);
    Pump();
    raised.Paints = coloured.Paints = 0;

    MoveMouse(raised);
    MoveMouse(coloured);
    MoveMouseAway();
    EXPECT_EQ(raised.Paints, 0);
    EXPECT_EQ(coloured.Paints, 2);
}

TEST_F(GraphicButtonTest, RepeatsWhileHeldUnderThePointer) {
    auto& button = AddButton();
    button.SetRepeatedClick(true);
    PressMouse(button);
    EXPECT_EQ(Log.Take(), "click");
    AdvanceTime(200);
    EXPECT_EQ(Log.Take(), "click, click");

    MoveMouse(button, kOutside);
    AdvanceTime(200);
    EXPECT_EQ(Log.Take(), "");

    MoveMouse(button);
    AdvanceTime(100);
    ReleaseMouse();
    AdvanceTime(200);
    EXPECT_EQ(Log.Take(), "click");
}

TEST_F(GraphicButtonTest, RepeatingEndsWithWhateverEndsThePress) {
    using TEnding = void (*)(TRYXSpeedButton&);
    const std::pair<const char*, TEnding> endings[] = {
        {"switched off", [](TRYXSpeedButton& button) { button.SetRepeatedClick(false); }},
        {"disabled", [](TRYXSpeedButton& button) { button.SetEnabled(false); }},
        {"capture lost", [](TRYXSpeedButton&) { ReleaseCapture(); }},
        {"cancelled", [](TRYXSpeedButton& button) { button.Perform(WM_CANCELMODE); }},
        {"freed", [](TRYXSpeedButton& button) { button.Free(); }},
    };
    for (const auto& [name, end] : endings) {
        for (const int lastClick : {1, 2}) {
            SCOPED_TRACE(name);
            const TWeakPtr<TRYXSpeedButton> button = &AddButton();
            int clicks = 0;
            button->SetRepeatedClick(true);
            button->OnClick = [&, end = end] {
                if (++clicks == lastClick) end(*button);
            };
            PressMouse(*button);
            AdvanceTime(500);
            EXPECT_EQ(clicks, lastClick);
            ResetInput();
            EXPECT_FALSE(TimersRun());
            if (!button) continue;
            EXPECT_EQ(button->State(), button->Enabled() ? bsUp : bsDisabledUp);
            button->Free();
        }
    }
}

TEST_F(GraphicButtonTest, ARepeatThatRaisesIsTheLast) {
    auto& button = AddButton();
    button.SetRepeatedClick(true);
    PressMouse(button);
    button.OnClick = [] { throw Exception("Jammed"); };
    EXPECT_EQ(ReportedErrors([] { AdvanceTime(500); }), "Jammed");
}

TEST_F(GraphicButtonTest, OneButtonOfAGroupIsPressed) {
    auto& first = AddButton();
    auto& second = AddButton(60);
    auto& stranger = AddButton(110);
    first.SetPressed(true);
    EXPECT_FALSE(first.Pressed());

    first.SetGroupIndex(1);
    second.SetGroupIndex(1);
    stranger.SetGroupIndex(2);
    stranger.SetPressed(true);
    Click(first);
    Click(second);
    EXPECT_EQ(Log.Take(), "click, click");
    EXPECT_EQ(first.State(), bsUp);
    EXPECT_EQ(second.State(), bsOptionSet);
    EXPECT_TRUE(stranger.Pressed());

    Click(second);
    second.SetPressed(false);
    EXPECT_TRUE(second.Pressed());
    EXPECT_EQ(Log.Take(), "");

    first.SetAllowAllUp(true);
    Click(second);
    EXPECT_FALSE(second.Pressed());
    EXPECT_EQ(Log.Take(), "click");
}

TEST_F(GraphicButtonTest, APressedButtonKeepsItsLook) {
    auto& button = AddButton();
    button.SetGroupIndex(1);
    MoveMouse(button);
    button.SetPressed(true);
    MoveMouseAway();
    AdvanceTime(200);
    EXPECT_EQ(button.State(), bsOptionSet);

    button.SetEnabled(false);
    EXPECT_EQ(button.State(), bsDisabledDown);
    button.SetAllowAllUp(true);
    button.SetPressed(false);
    EXPECT_EQ(button.State(), bsDisabledUp);
    button.SetPressed(true);
    button.SetEnabled(true);
    EXPECT_EQ(button.State(), bsOptionSet);
}

TEST_F(GraphicButtonTest, OnlyAPressedButtonTakesDoubleClicks) {
    auto& button = AddButton();
    button.OnDblClick = Log.Handler("double");
    DoubleClick(button);
    EXPECT_EQ(Log.Take(), "click, click");
    button.SetGroupIndex(1);
    DoubleClick(button);
    EXPECT_EQ(Log.Take(), "click, double");
}

TEST_F(GraphicButtonTest, TheAcceleratorClicksOrToggles) {
    auto& button = AddButton();
    button.SetCaption("&Go");
    LogMouse(button);
    TypeKeys({VK_MENU, 'G'});
    EXPECT_EQ(Log.Take(), "enter, click, exit");
    AdvanceTime(100);
    EXPECT_EQ(button.State(), bsUp);

    button.SetGroupIndex(1);
    TypeKeys({VK_MENU, 'G'});
    TypeKeys({VK_MENU, 'G'});
    EXPECT_TRUE(button.Pressed());
    button.SetAllowAllUp(true);
    TypeKeys({VK_MENU, 'G'});
    EXPECT_FALSE(button.Pressed());
    EXPECT_EQ(Log.Take(), "click");

    button.SetEnabled(false);
    EXPECT_EQ(button.Perform(CM_DIALOGCHAR, 'g'), 0);
}

TEST_F(GraphicButtonTest, APressOpensTheMenuInsteadOfClicking) {
    auto& button = AddButton();
    auto& menu = Make<TPopupMenu>();
    menu.AddItem("&Open", Log.Handler("open"));
    button.SetDropDownMenu(&menu);
    button.OnDropDown = Log.Handler("drop");

    const TModalAnswer answer([&](HWND) {
        EXPECT_EQ(button.State(), bsDropDownOpen);
        TypeKey('O');
    });
    Click(button);
    EXPECT_EQ(Log.Take(), "drop, open");
    EXPECT_FALSE(button.MouseCapture());
    MoveMouseAway();
    EXPECT_EQ(button.State(), bsUp);
}

TEST_F(GraphicButtonTest, WithAnArrowOnlyTheArrowOpensTheMenu) {
    auto& button = AddButton();
    auto& menu = Make<TNotingMenu>();
    button.SetDropDownMenu(&menu);
    button.SetDropDownCombo(true);
    button.SetDropDownIndent(3);
    EXPECT_EQ(button.Width(), 52);

    Click(button, TPoint(39, 10));
    EXPECT_EQ(Log.Take(), "click");
    Click(button, TPoint(40, 10));
    button.SetDropDownRight(true);
    Click(button, TPoint(51, 10));
    EXPECT_EQ(Log.Take(), "");
    EXPECT_THAT(menu.Corners, testing::ElementsAre(button.ClientToScreen({3, 20}), button.ClientToScreen({52, 3})));

    button.OnDropDown = [&] { menu.Free(); };
    Click(button, TPoint(45, 10));
    Click(button, TPoint(45, 10));
    EXPECT_EQ(button.DropDownMenu(), nullptr);
    EXPECT_EQ(Log.Take(), "click");

    button.SetDropdownComboWidth(20);
    EXPECT_EQ(button.Width(), 60);
    button.SetDropDownCombo(false);
    EXPECT_EQ(button.Width(), 40);
}

TEST_F(GraphicButtonTest, APressedButtonIsPressedAgainAfterItsMenu) {
    auto& button = AddButton();
    button.SetDropDownMenu(&Make<TNotingMenu>());
    button.SetGroupIndex(1);
    button.SetPressed(true);
    button.DropDown();
    EXPECT_EQ(button.State(), bsOptionSet);
}

TEST_F(GraphicButtonTest, ADropDownThatRaisesLeavesTheButtonWorking) {
    auto& button = AddButton();
    button.SetDropDownMenu(&Make<TNotingMenu>());
    button.OnDropDown = [] { throw Exception("No items"); };
    EXPECT_EQ(ReportedErrors([&] { Click(button); }), "No items");
    EXPECT_FALSE(button.GetDroppedState());
    EXPECT_FALSE(button.MouseCapture());
}

TEST_F(GraphicButtonTest, LiesStillInAnMdiProgramThatIsNotActive) {
    auto frame = Create<TForm>();
    frame->SetFormStyle(TFormStyle::fsMDIForm);
    auto& button = frame->Make<TRYXSpeedButton>();
    SendMessageA(Application().Handle(), WM_ACTIVATEAPP, FALSE, 0);
    button.Perform(CM_MOUSEENTER);
    EXPECT_EQ(button.State(), bsUp);
    button.Perform(CM_MOUSELEAVE);
    SendMessageA(Application().Handle(), WM_ACTIVATEAPP, TRUE, 0);
    button.Perform(CM_MOUSEENTER);
    EXPECT_EQ(button.State(), bsMouseOver);

    // A menu closes when the user turns to another program, and the button must not stay open.
    auto& menu = frame->Make<TNotingMenu>();
    menu.WhileOpen = [] { SendMessageA(Application().Handle(), WM_ACTIVATEAPP, FALSE, 0); };
    button.SetDropDownMenu(&menu);
    button.DropDown();
    EXPECT_EQ(button.State(), bsUp);
    SendMessageA(Application().Handle(), WM_ACTIVATEAPP, TRUE, 0);
}

TEST_F(GraphicButtonTest, AnAngleAndARasterFontExcludeEachOther) {
    auto& button = AddButton();
    button.FontFx().SetAngle(90);
    EXPECT_EQ(button.Font().Name(), "Arial");
    button.Font().SetName("MS Sans Serif");
    EXPECT_EQ(button.FontFx().Angle(), 0);
}

}  // namespace
}  // namespace ryx::test
