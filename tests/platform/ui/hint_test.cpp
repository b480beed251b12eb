#include <ryx/platform/ui/hint_window.h>

#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/panel.h>
#include <ryx/platform/ui/screen.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

class TOwnHintWindow : public THintWindow {
    RYX_CLASS(TOwnHintWindow, THintWindow)
    static void Describe(TClassBuilder<TOwnHintWindow>&);

public:
    using THintWindow::THintWindow;
};

void TOwnHintWindow::Describe(TClassBuilder<TOwnHintWindow>&) {}

/// The text of the hint on the screen; empty when there is none.
std::string ShownHint(const char* windowClass = "THintWindow") {
    HWND window = FindWindowA(windowClass, nullptr);
    return IsWindowVisible(window) ? FindControl(window)->Caption() : "";
}

class HintTest : public TFormTest {
protected:
    HintTest() {
        Form().SetShowHint(true);
        First.SetHint("first|The first one");
        Second.SetHint("second");
    }

    static void RestOn(TControl& control) {
        MoveMouse(control);
        AdvanceTime(500);
    }

    TPanel& First = Make<TPanel>(Bounds(10, 10, 50, 20));
    TPanel& Second = Make<TPanel>(Bounds(10, 100, 50, 20));
};

TEST_F(HintTest, ComesAndGoesAfterThePauses) {
    MoveMouse(First);
    EXPECT_EQ(Application().Hint(), "The first one");
    AdvanceTime(499);
    EXPECT_EQ(ShownHint(), "");
    AdvanceTime(1);
    EXPECT_EQ(ShownHint(), "first");
    EXPECT_TRUE(Form().Active());

    MoveMouse(Second);
    AdvanceTime(50);
    AdvanceTime(2499);
    EXPECT_EQ(ShownHint(), "second");
    AdvanceTime(1);
    EXPECT_EQ(ShownHint(), "");
    EXPECT_EQ(RunningTimerCount(), 0);
}

TEST_F(HintTest, EndsEarly) {
    const std::function<void()> ways[] = {
        [] { TypeKey(VK_SHIFT); },
        [this] { Click(First); },
        [this] { MoveMouse(Form()); },
        [] { Application().HideHint(); },
        [this] { First.Free(), Application().WakeUp(), Pump(); },
    };
    for (const auto& end : ways) {
        MoveMouse(Form());
        RestOn(First);
        EXPECT_EQ(ShownHint(), "first");
        end();
        EXPECT_EQ(ShownHint(), "");
    }
}

TEST_F(HintTest, NeedsTheConsentOfTheControlAndTheApplication) {
    First.SetShowHint(false);
    RestOn(First);
    EXPECT_EQ(ShownHint(), "");
    Application().SetShowHint(false);
    RestOn(Second);
    EXPECT_EQ(ShownHint(), "");
    EXPECT_EQ(Application().Hint(), "second");
}

TEST_F(HintTest, AHandlerCanChangeOrRefuseItAndTheClassCanBeReplaced) {
    HintWindowClass() = &TOwnHintWindow::Class();
    Application().OnShowHint = [this](std::string& text, bool& canShow, THintInfo& info) {
        text += "!";
        canShow = info.HintControl == &First;
        info.HintColor = clLime;
        info.HintPos = {Screen().Width() - 1, 600};
    };
    RestOn(First);
    ASSERT_EQ(ShownHint("TOwnHintWindow"), "first!");
    Pump();
    TWinControl& window = *FindControl(FindWindowA("TOwnHintWindow", nullptr));
    EXPECT_EQ(window.BoundsRect().Right, Screen().Width());
    const TSnapshot picture(TClientDC(window.Handle()), window.ClientRect());
    EXPECT_EQ(picture.At(0, 0), clLime);
    EXPECT_GT(picture.Count(clBlack), 0);

    RestOn(Second);
    EXPECT_EQ(ShownHint("TOwnHintWindow"), "");
}

}  // namespace
}  // namespace ryx::test
