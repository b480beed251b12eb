/*
 * Drives a push button through mouse, keyboard, timer, menu, image list and form file, and checks
 * its state, its pixels and the order of its events. The fixture sets an edit beside the button as
 * a second place for focus and pointer. Handlers write to a shared log that is emptied when taken,
 * so an expectation sees what was logged since the last take. Tests that open a real menu set up
 * the answer before the click, because an open menu holds up the calling code until it closes.
 */
#include <ryx/controls/graphic/buttons/push_button.h>

#include <ryx/foundation/containers/bitmap_list.h>
#include <ryx/platform/ui/edit.h>
#include <ryx/platform/ui/menu.h>

#include "noting_menu.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXButtonState;

class PushButtonTest : public TFormTest {
protected:
    PushButtonTest() {
        // The edit has the focus at the start, so a dark frame or an answered key cannot come from
        // the button being focused.
        Edit.SetFocus();
        Button.OnClick = Log.Handler("click");
    }

    TEdit& Edit = Make<TEdit>(Bounds(10, 100, 100, 21));
    TRYXButton& Button = Make<TRYXButton>(Bounds(10, 10, 40, 30));
};

TEST_F(PushButtonTest, SinksWithItsGlyphAndClicksOnRelease) {
    Button.SetColor(clYellow);
    Button.SetGlyph(BitmapOf("MMMM MRRM MRRM MMMM"));
    EXPECT_EQ(TSnapshot(Button).At(8, 8), clYellow);
    // The 4 by 4 glyph is centred on 40 by 30 at (18, 13), and its red core begins one pixel
    // further in, at (19, 14). Pressing moves it by one pixel both ways.
    EXPECT_EQ(TSnapshot(Button).BoundsOf(clRed), Bounds(19, 14, 2, 2));

    PressMouse(Button);
    EXPECT_EQ(TSnapshot(Button).BoundsOf(clRed), Bounds(20, 15, 2, 2));
    EXPECT_EQ(Button.State(), bsDown);
    EXPECT_EQ(Log.Take(), "");
    ReleaseMouse();
    EXPECT_EQ(Log.Take(), "click");
    EXPECT_EQ(Button.State(), bsUp);
    EXPECT_TRUE(Button.Focused());

    // Both halves of a double click count, so two clicks are logged.
    DoubleClick(Button);
    EXPECT_EQ(Log.Take(), "click, click");
}

TEST_F(PushButtonTest, AnswersTheKeyboardAsAWindowsButton) {
    Button.SetCaption("&Go");
    TypeKey(VK_RETURN);
    TypeKey(VK_ESCAPE);
    EXPECT_EQ(Log.Take(), "");

    Button.SetDefault(true);
    Button.SetCancel(true);
    TypeKey(VK_RETURN);
    TypeKey(VK_ESCAPE);
    TypeKeys({VK_MENU, 'G'});
    EXPECT_EQ(Log.Take(), "click, click, click");

    Button.SetModalResult(mrYes);
    // Tab takes the focus from the edit to the button, which the space key needs. Space sinks the
    // button when pressed and clicks it when let go, like the mouse.
    TypeKey(VK_TAB);
    PressKey(VK_SPACE);
    EXPECT_EQ(Button.State(), bsDown);
    ReleaseKey(VK_SPACE);
    EXPECT_EQ(Log.Take(), "click");
    EXPECT_EQ(Form().ModalResult(), mrYes);
}

TEST_F(PushButtonTest, HasADarkFrameWhileEnterWouldClickIt) {
    const auto edge = [&] { return TSnapshot(Button).At(0, 10); };
    EXPECT_EQ(edge(), clWhite);
    Button.SetFocus();
    EXPECT_EQ(edge(), clBlack);
    Edit.SetFocus();
    EXPECT_EQ(edge(), clWhite);
    Button.SetDefault(true);
    EXPECT_EQ(edge(), clBlack);
}

TEST_F(PushButtonTest, ShowsEachChangeOfItsLook) {
    // The changes add up from row to row, and the picture to compare with is taken afresh before
    // each one. Order matters: wrapping and font colour have something to act on because the first
    // row has set a caption of two words.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"caption", [&] { Button.SetCaption("One two"); }},
        {"wrapping", [&] { Button.SetMultiLine(true); }},
        {"font", [&] { Button.Font().SetColor(clRed); }},
        {"style", [&] { Button.SetStyle(TRYXNormalButtonStyle::nbsWin31); }},
        {"glyph", [&] { Button.SetGlyphKind(TRYXGlyphKind::gkFolder); }},
        {"enabled", [&] { Button.SetEnabled(false); }},
    };
    for (const auto& [name, change] : changes) {
        const TSnapshot before(Button);
        change();
        EXPECT_NE(TSnapshot(Button), before) << name;
    }
    EXPECT_EQ(Button.State(), bsDisabledUp);
}

TEST_F(PushButtonTest, IsEnteredOnlyWhileUpButAlwaysExited) {
    Button.OnMouseEnter = Log.Handler("enter");
    Button.OnMouseExit = Log.Handler("exit");
    MoveMouse(Button);
    MoveMouseAway();
    EXPECT_EQ(Log.Take(), "enter, exit");

    Button.SetEnabled(false);
    Pump();
    MoveMouse(Button);
    MoveMouseAway();
    EXPECT_EQ(Log.Take(), "exit");
}

TEST_F(PushButtonTest, IsNotEnteredWhenThePointerComesBackWhileItIsHeld) {
    Button.OnMouseEnter = Log.Handler("enter");
    Button.OnMouseExit = Log.Handler("exit");
    Button.SetGlyph(BitmapOf("MMMM MRRM MRRM MMMM"));
    const TRect up = Bounds(19, 14, 2, 2);
    const TRect down = Bounds(20, 15, 2, 2);

    PressMouse(Button);
    EXPECT_EQ(Log.Take(), "enter");
    MoveMouse(Edit);
    EXPECT_EQ(Log.Take(), "exit");
    EXPECT_EQ(Button.State(), bsUp);
    EXPECT_EQ(TSnapshot(Button).BoundsOf(clRed), up);

    MoveMouse(Button);
    // Coming back with the mouse still held sinks the button again but logs no enter, although the
    // exit was logged. Handlers must not count on the two events coming in pairs.
    EXPECT_EQ(Log.Take(), "");
    EXPECT_EQ(Button.State(), bsDown);
    EXPECT_EQ(TSnapshot(Button).BoundsOf(clRed), down);

    ReleaseMouse();
    EXPECT_EQ(Log.Take(), "click");
    MoveMouseAway();
    MoveMouse(Button);
    EXPECT_EQ(Log.Take(), "exit, enter");
}

TEST_F(PushButtonTest, RepeatsWhileHeldUnderThePointerAndClicksOnceMoreOnRelease) {
    Button.SetRepeatedClick(true);
    Button.SetRepeatingInterval(200);
    PressMouse(Button);
    AdvanceTime(150);
    EXPECT_EQ(Log.Take(), "");
    // 150 and 250 make 400 ms since the press, which covers the repeats at 200 and 400.
    AdvanceTime(250);
    EXPECT_EQ(Log.Take(), "click, click");

    MoveMouse(Edit);
    AdvanceTime(400);
    EXPECT_EQ(Log.Take(), "");
    MoveMouse(Button);
    AdvanceTime(200);
    EXPECT_EQ(Log.Take(), "click");

    // The release adds its own click, and the 400 ms after it bring no more, so the repeating has
    // ended with the press.
    ReleaseMouse();
    AdvanceTime(400);
    EXPECT_EQ(Log.Take(), "click");
}

TEST_F(PushButtonTest, AHandlerThatEndsThePressEndsTheRepeating) {
    const std::pair<const char*, std::function<void(TRYXButton&)>> endings[] = {
        {"switched off", [](TRYXButton& button) { button.SetRepeatedClick(false); }},
        {"disabled", [](TRYXButton& button) { button.SetEnabled(false); }},
        {"mouse taken", [](TRYXButton&) { ReleaseCapture(); }},
        {"freed", [](TRYXButton& button) { button.Free(); }},
    };
    int top = 0;
    for (const auto& [name, end] : endings) {
        // Rows sit 30 pixels apart with a height of 25, so the buttons of earlier passes do not
        // cover the new one.
        auto& button = Make<TRYXButton>(Bounds(200, top += 30, 40, 25));
        button.SetRepeatedClick(true);
        int clicks = 0;
        // The handler refers to the counter and the button of this pass. No click may reach it
        // once the pass is over, and in the last row the button is already gone when the handler
        // returns.
        button.OnClick = [&] {
            ++clicks;
            end(button);
        };
        PressMouse(button);
        AdvanceTime(500);
        EXPECT_EQ(clicks, 1) << name;
        ResetInput();
    }
}

TEST_F(PushButtonTest, OpensItsMenuAfterTheClickAndStaysDownMeanwhile) {
    auto& menu = Make<TPopupMenu>();
    menu.AddItem("&Open", Log.Handler("open"));
    Button.SetDropDownMenu(&menu);
    Button.SetModalResult(mrOk);
    Button.OnDropDown = Log.Handler("drop");

    // The answer runs while the menu is open, in the middle of the click below, which is the one
    // moment when the button can be seen held down by its menu.
    const TModalAnswer answer([&](HWND) {
        EXPECT_EQ(Button.State(), bsDown);
        TypeKey('O');
    });
    Click(Button);
    EXPECT_EQ(Log.Take(), "click, drop, open");
    EXPECT_EQ(Button.State(), bsUp);
    // With a menu attached the click leaves the form's modal result alone. Once the menu is freed,
    // the button has forgotten it and the same click sets mrOk.
    EXPECT_EQ(Form().ModalResult(), mrNone);

    menu.Free();
    Click(Button);
    EXPECT_EQ(Log.Take(), "click");
    EXPECT_EQ(Form().ModalResult(), mrOk);
}

TEST_F(PushButtonTest, ADefaultButtonKeepsItsDarkFrameOnceItsMenuHasClosed) {
    auto& menu = Make<TPopupMenu>();
    menu.AddItem("&Open", Log.Handler("open"));
    Button.SetCaption("&More");
    Button.SetDropDownMenu(&menu);
    Button.SetDefault(true);
    const TSnapshot before(Button);
    EXPECT_EQ(before.At(0, 15), clBlack);

    const std::pair<const char*, std::function<void()>> openings[] = {
        {"click", [&] { Click(Button); }},
        {"enter", [] { TypeKey(VK_RETURN); }},
        {"accelerator",
         [] {
             TypeKeys({VK_MENU, 'M'});
         }},
    };
    for (const auto& [opening, open] : openings) {
        // The menu is closed once by Escape and once by choosing its item. int{'O'} gives both
        // list entries the same type, without which the list would not compile.
        for (const int key : {VK_ESCAPE, int{'O'}}) {
            // Back to the state of the first snapshot: Enter must reach the button as the default
            // one, not as the focused one.
            Edit.SetFocus();
            {
                const TModalAnswer answer([key](HWND) { TypeKey(key); });
                open();
            }
            Pump();
            EXPECT_EQ(Button.State(), bsUp) << opening;
            EXPECT_EQ(TSnapshot(Button), before) << opening;
        }
    }
}

TEST_F(PushButtonTest, TheMenuOpensBelowOrBesideAndTheButtonTakesTheFocus) {
    auto& menu = Make<TNotingMenu>();
    Button.SetDropDownMenu(&menu);
    Button.SetDropDownIndent(5);
    Button.DropDown();
    // The corner is noted in screen coordinates. Below the button it is the indent of 5 and the
    // height of 30; to the right it is the width of 40 and the indent.
    EXPECT_EQ(Button.ScreenToClient(menu.Corners.back()), TPoint(5, 30));
    EXPECT_TRUE(Button.Focused());

    Button.SetDropDownRight(true);
    // An exception from the handler passes through to the caller, yet the button must not stay
    // down after it.
    Button.OnDropDown = [] { throw Exception("no"); };
    EXPECT_THROW(Button.DropDown(), Exception);
    EXPECT_EQ(Button.State(), bsUp);
    Button.OnDropDown = nullptr;
    Button.DropDown();
    EXPECT_EQ(Button.ScreenToClient(menu.Corners.back()), TPoint(40, 5));
}

TEST_F(PushButtonTest, FollowsItsImageListUntilThatIsFreed) {
    auto& list = Make<TRYXBitmapList>();
    for (const char* picture : {"RM MM", "BM MM"}) list.Items(list.Add()).SetBitmap(BitmapOf(picture));
    Button.SetImageList(&list);
    EXPECT_EQ(TSnapshot(Button).Count(clRed), 1);
    Button.SetListIndex(1);
    EXPECT_EQ(TSnapshot(Button).Count(clBlue), 1);
    list.Free();
    EXPECT_EQ(TSnapshot(Button).Count(clBlue), 0);
}

TEST_F(PushButtonTest, ATurnedCaptionNeedsAScalableFontOfItsOwn) {
    // Turning the caption swaps in Arial and cuts the tie to the parent's font. Choosing a bitmap
    // font afterwards sets the angle back to 0, so the later setting wins.
    Button.FontFx().SetAngle(90);
    EXPECT_EQ(Button.Font().Name(), "Arial");
    EXPECT_FALSE(Button.ParentFont());
    Button.Font().SetName("MS Sans Serif");
    EXPECT_EQ(Button.FontFx().Angle(), 0);
}

TEST_F(PushButtonTest, LooksTheSameAfterAFormFile) {
    Button.OnClick = nullptr;
    // The copy of the form is searched by this name; without it the button could not be found
    // again.
    Button.SetName("Go");
    Button.SetColor(clWindow);
    Button.SetStyle(TRYXNormalButtonStyle::nbsWin31);
    Button.SetGlyph(BitmapOf("MMMM MRRM MRRM MMMM"));
    const TSnapshot before(Button);

    const auto copy = RoundTrip(Form());
    copy->Show();
    EXPECT_EQ(TSnapshot(dynamic_cast<TRYXButton&>(*copy->FindComponent("Go"))), before);
}

}  // namespace
}  // namespace ryx::test
