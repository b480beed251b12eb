/*
 * Checks the test helpers against a live form, since other tests rest on them. Input helpers send
 * mouse and keys, handlers write to the shared `Log`, and `Log.Take()` is compared as one
 * comma-separated string, so the order of events counts too. Helpers that ought to fail a test are
 * run inside `EXPECT_NONFATAL_FAILURE`, which turns the expected failure into a pass.
 */
#include "support/test_bed.h"

#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/label.h>
#include <ryx/platform/ui/panel.h>

#include <gtest/gtest-spi.h>

namespace ryx::test {
namespace {

using TestBed = TFormTest;

TEST_F(TestBed, TheMouseReachesAControlAndOnlyADoubleClickIsOne) {
    auto& panel = Make<TPanel>(Bounds(30, 20, 40, 40));
    panel.OnMouseDown = [&](TObject*, TMouseButton button, TShiftState, int x, int y) {
        Log.Add((button == TMouseButton::mbLeft ? "left " : "right ") + std::to_string(x) + " " + std::to_string(y));
    };
    panel.OnClick = Log.Handler("click");
    panel.OnDblClick = Log.Handler("double");

    Click(panel);
    Click(panel);
    RightClick(panel, TPoint(3, 4));
    // A click without a point lands in the middle: the panel is 40 by 40, hence 20 20 in its own
    // coordinates. Two clicks in a row must not add "double".
    EXPECT_EQ(Log.Take(), "left 20 20, click, left 20 20, click, right 3 4");

    panel.OnMouseDown = nullptr;
    DoubleClick(panel);
    // The panel is 40 wide, so a drag to x = 100 lets go outside it and must add no click.
    Drag(panel, {5, 5}, {100, 5});
    EXPECT_EQ(Log.Take(), "click, double");
}

TEST_F(TestBed, KeysReachTheFocusedWindow) {
    std::string typed;
    Form().OnKeyPress = [&](TObject*, char& key) { typed += key; };
    TypeText("aB 1!\xE9");
    EXPECT_EQ(typed, "aB 1!\xE9");

    Form().OnKeyDown = [&](TObject*, WORD& key, TShiftState shift) {
        if (key == VK_LEFT) Log.Add(shift == TShiftState{TShiftKey::ssCtrl} ? "control left" : "left");
    };
    TypeKeys({VK_CONTROL, VK_LEFT});
    // A plain "left" here shows that `TypeKeys` let go of Control again.
    TypeKey(VK_LEFT);
    EXPECT_EQ(Log.Take(), "control left, left");
}

TEST_F(TestBed, ASnapshotShowsWhatIsOnTheScreen) {
    auto& panel = Make<TPanel>(Bounds(1, 1, 5, 4));
    auto& label = Make<TLabel>(panel, {});
    label.SetAutoSize(false);
    label.SetBounds(1, 1, 2, 2);
    label.SetColor(clRed);

    EXPECT_TRUE(LooksLike(label, "RR RR"));
    EXPECT_TRUE(LooksLike(panel, "WWWWs WRR.s WRR.s sssss"));
    // The panel is at 1, 1 in the form and the label at 1, 1 in the panel, so the 2 by 2 red area
    // runs from 2, 2 to 4, 4.
    EXPECT_EQ(TSnapshot(Form()).BoundsOf(clRed), TRect(2, 2, 4, 4));
    EXPECT_EQ(TSnapshot::OfScreen(TRect(Form().ClientOrigin(), {400, 300})), TSnapshot(Form()));
}

TEST_F(TestBed, ModalWindowsAreAnsweredInTurn) {
    const auto dialog = Create<TForm>();
    // The answers are set up before any window opens, because `MessageBox` and `ShowModal` return
    // only once their window has closed. They are used in the order they were made.
    TModalAnswer first(IDNO);
    TModalAnswer second(mrRetry);
    TModalAnswer third([](HWND) { TypeKey(VK_ESCAPE); });

    EXPECT_EQ(Application().MessageBox("Sure?", "Question", MB_YESNO), IDNO);
    EXPECT_EQ(dialog->ShowModal(), mrRetry);
    EXPECT_EQ(Application().MessageBox("", "", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(first.Caption() + ": " + first.Text(), "Question: Sure?");

    // The temporary ends with its own statement, before a window could open for it.
    EXPECT_NONFATAL_FAILURE(TModalAnswer{IDOK}, "No modal window opened");
}

TEST_F(TestBed, AModalCloserPressesItsButtonInEachAndMindsNone) {
    {
        const TModalCloser answerer(IDOK);
        EXPECT_EQ(Application().MessageBox("First?", "", MB_OKCANCEL), IDOK);
        EXPECT_EQ(Application().MessageBox("Second?", "", MB_OKCANCEL), IDOK);
    }
    // None that opens is no failure.
    const TModalCloser none(IDOK);
}

TEST_F(TestBed, APopupMenuIsAnsweredWithKeys) {
    const HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, 1, "&One");
    AppendMenuA(menu, MF_STRING, 2, "&Two");
    // T is the mnemonic of "&Two". With `TPM_RETURNCMD` the call returns the chosen item's
    // identifier, here 2.
    TModalAnswer answer([](HWND) { TypeKey('T'); });

    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 200, 200, 0, Form().Handle(), nullptr), 2);
    DestroyMenu(menu);
}

TEST_F(TestBed, AnExceptionInAHandlerFailsTheTestUnlessItIsExpected) {
    Form().OnClick = [] { throw Exception("Oops"); };

    EXPECT_EQ(ReportedErrors([&] { Click(Form()); }), "Oops");
    EXPECT_NONFATAL_FAILURE(Click(Form()), "Oops");
}

TEST_F(TestBed, PumpUntilLetsHeldTimersRun) {
    // A lambda passed as a timer procedure can't capture, so the flag is static. It is cleared
    // first because a static keeps its value when the test is repeated in one process.
    static bool fired;
    fired = false;
    SetTimer(Form().Handle(), 1, 30, [](HWND, UINT, UINT_PTR, DWORD) { fired = true; });

    EXPECT_TRUE(PumpUntil([] { return fired; }));
}

TEST_F(TestBed, AFormSurvivesTheRoundTrip) {
    auto& label = Make<TLabel>();
    label.SetName("Greeting");
    label.SetCaption("Hello");

    // The name has to be set before the trip, as the label is looked up by it in the result.
    EXPECT_EQ(RoundTrip(Form())->Component<TLabel>("Greeting").Caption(), "Hello");
}

}  // namespace
}  // namespace ryx::test
