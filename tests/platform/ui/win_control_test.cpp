/*
 * Checks the base class of windowed controls: focus and keys, window creation, message routing,
 * layout, painting and streaming. The probes from the shared header stand in for real controls;
 * their message callback runs after the inherited handling, so it can watch a message or replace
 * its result. In the focus tests the log holds "+name" for an enter and "-name" for an exit, and
 * its exact order is what is being tested. Reading the log empties it. Handlers that a test
 * replaces no longer write their entry, so a missing name in an expected string can be due to
 * that.
 */
#include <ryx/platform/ui/win_control.h>

#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/system/window_hook.h>
#include <ryx/platform/ui/edit.h>
#include <ryx/platform/ui/panel.h>

#include "platform/ui/probe.h"
#include "support/test_bed.h"

#include <array>

namespace ryx::test {
namespace {

class WinControlTest : public TFormTest {
protected:
    // Makes a control that Tab can reach and that logs its enters and exits. The name goes just
    // into the log; the control's own name stays unset.
    TWindowProbe& AddStop(const std::string& name, TWinControl& parent) {
        auto& probe = Make<TWindowProbe>(parent, Bounds(0, 0, 50, 50));
        probe.SetTabStop(true);
        probe.OnEnter = Log.Handler("+" + name);
        probe.OnExit = Log.Handler("-" + name);
        return probe;
    }
};

// With c moved to index 1 the order is a, c, box. The box is no stop itself, but b inside it is,
// so the walk enters the box and then b. The disabled control is passed over, and the third Tab
// wraps round to a. Backwards from a the walk enters b again, through the box.
TEST_F(WinControlTest, TabWalksTheTabOrderAndEntersParentsFirst) {
    auto& a = AddStop("a", Form());
    auto& box = AddStop("box", Form());
    box.SetTabStop(false);
    AddStop("b", box);
    AddStop("disabled", box).SetEnabled(false);
    AddStop("c", Form()).SetTabOrder(1);
    a.SetFocus();
    for (int i = 0; i < 3; ++i) TypeKey(VK_TAB);
    EXPECT_EQ(Log.Take(), "+a, -a, +c, -c, +box, +b, -b, -box, +a");
    TypeKeys({VK_SHIFT, VK_TAB});
    EXPECT_EQ(Log.Take(), "-a, +box, +b");
}

TEST_F(WinControlTest, ArrowsWalkTheGroupRoundAndStayInIt) {
    AddStop("before", Form());
    auto& group = Make<TPanel>(Bounds(0, 0, 200, 60));
    auto& a = AddStop("a", group);
    AddStop("b", group);
    AddStop("c", group);
    AddStop("after", Form());
    a.SetFocus();
    // Down and Right go forward, Up and Left go back: from a to b, c, round to a, back to c and
    // then b. The stops before and after the group are not touched.
    for (int key : {VK_DOWN, VK_RIGHT, VK_DOWN, VK_UP, VK_LEFT}) TypeKey(key);
    EXPECT_EQ(Log.Take(), "+a, -a, +b, -b, +c, -c, +a, -a, +c, -c, +b");
}

TEST_F(WinControlTest, KeysThatTheFocusedControlLeavesReachGraphicControls) {
    auto& a = AddStop("a", Form());
    a.OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
        if (key == VK_RETURN) Log.Add("a's enter");
    };
    a.OnKeyPress = Log.Handler("a's char");
    auto& box = Make<TPanel>(Bounds(0, 0, 100, 100));
    auto& dot = Make<TGraphicProbe>(box, Bounds(0, 0, 10, 10));
    // The control with the focus is a, yet the dot hears the keys first, though it has no window.
    // It claims Enter and q by setting the result, so a sees neither. It leaves r, which then
    // reaches a as a character.
    dot.OnMessage = [this](TMessage& message) {
        if (message.Msg == CM_DIALOGKEY && message.WParam == VK_RETURN) Log.Add("dot's enter");
        if (message.Msg == CM_DIALOGCHAR) Log.Add(std::string("dot's ") + static_cast<char>(message.WParam));
        // This line sets the result for each message that passes; the next one puts it right for a
        // dialog key.
        message.Result = message.Msg == CM_DIALOGCHAR && message.WParam == 'q';
        if (message.Msg == CM_DIALOGKEY) message.Result = message.WParam == VK_RETURN;
    };
    a.SetFocus();
    Log.Take();
    TypeKey(VK_RETURN);
    TypeText("qr");
    EXPECT_EQ(Log.Take(), "dot's enter, dot's q, dot's r, a's char");
}

TEST_F(WinControlTest, AnEnterHandlerMayMoveTheFocusOnOrRaise) {
    auto& a = AddStop("a", Form());
    auto& b = AddStop("b", Form());
    auto& c = AddStop("c", Form());
    a.SetFocus();
    // The focus moves on while b is still being entered. b counts as entered, so it is left in the
    // usual way before c is entered.
    b.OnEnter = [this, &c] {
        Log.Add("+b");
        c.SetFocus();
    };
    TypeKey(VK_TAB);
    EXPECT_TRUE(c.Focused());
    EXPECT_EQ(Form().ActiveControl(), &c);
    EXPECT_EQ(Log.Take(), "+a, -a, +b, -b, +c");

    // From c, the last stop, Tab wraps round to a. The error is reported, but a keeps the focus
    // and counts as entered: the next Tab logs "-a". The "+a" is missing because this handler took
    // the place of the logging one.
    a.OnEnter = [] { throw Exception("Not ready"); };
    EXPECT_EQ(ReportedErrors([] { TypeKey(VK_TAB); }), "Not ready");
    EXPECT_TRUE(a.Focused());
    TypeKey(VK_TAB);
    EXPECT_EQ(Log.Take(), "-c, -a, +b, -b, +c");
}

TEST_F(WinControlTest, SelectFirstPrefersATabStopAndTakesOnlyWhatCanBeFocused) {
    auto& group = Make<TPanel>(Bounds(0, 0, 200, 60));
    auto& plain = AddStop("plain", group);
    // Made first and able to take the focus, but not a tab stop, so SelectFirst has to pass it
    // over while a real stop is there.
    plain.SetTabStop(false);
    AddStop("disabled", group).SetEnabled(false);
    auto& stop = AddStop("stop", group);
    AddStop("outside", Form()).SetFocus();
    group.SelectFirst();
    EXPECT_TRUE(stop.Focused());

    // With the stop hidden, SelectFirst falls back on a control that is no tab stop but can be
    // focused.
    stop.Hide();
    EXPECT_FALSE(stop.CanFocus());
    group.SelectFirst();
    EXPECT_TRUE(plain.Focused());

    // A disabled parent bars its children too, and focusing one of them raises an error instead of
    // doing nothing.
    group.SetEnabled(false);
    EXPECT_FALSE(plain.CanFocus());
    EXPECT_THROW(plain.SetFocus(), EInvalidOperation);
}

TEST_F(WinControlTest, AControlThatWantsTabKeepsIt) {
    auto& greedy = AddStop("greedy", Form());
    AddStop("other", Form());
    // The probe calls this after the inherited handling, so the result set here is the one the
    // form gets. The key then arrives in OnKeyDown, and the focus stays.
    greedy.OnMessage = [](TMessage& message) {
        if (message.Msg == WM_GETDLGCODE) message.Result = DLGC_WANTTAB;
    };
    greedy.OnKeyDown = Log.Handler("key");
    greedy.SetFocus();
    TypeKey(VK_TAB);
    EXPECT_EQ(Log.Take(), "+greedy, key");
}

/// Keeps the arrows from its form.
class TArrowTaker : public TWindowProbe {
public:
    using TWindowProbe::TWindowProbe;

protected:
    // Adds the arrows to the answer of the window class and keeps what that already wants.
    LRESULT WantedKeys(WPARAM, LRESULT classWants) override { return classWants | DLGC_WANTARROWS; }
};

TEST_F(WinControlTest, AControlSaysWhichKeysItKeepsFromItsForm) {
    auto& taker = Make<TArrowTaker>(Bounds(0, 0, 50, 50));
    taker.SetTabStop(true);
    taker.OnKeyDown = Log.Handler("key");
    auto& other = AddStop("other", Form());
    taker.SetFocus();
    TypeKey(VK_RIGHT);
    EXPECT_TRUE(taker.Focused());
    EXPECT_EQ(Log.Take(), "key");
    // Tab is not among the wanted keys, so the form still uses it to move on.
    TypeKey(VK_TAB);
    EXPECT_TRUE(other.Focused());
    EXPECT_EQ(Log.Take(), "+other");
}

TEST_F(WinControlTest, AnExitHandlerCanKeepTheFocus) {
    auto& a = AddStop("a", Form());
    auto& b = AddStop("b", Form());
    a.SetFocus();
    // The exit ends without an error, so a counts as left and is entered again, which gives the
    // second "+a". There is no "-a" because this handler replaced the logging one, and b is not
    // entered.
    a.OnExit = [&a] { a.SetFocus(); };
    ::SetFocus(b.Handle());
    EXPECT_TRUE(a.Focused());
    EXPECT_EQ(Form().ActiveControl(), &a);
    EXPECT_EQ(Log.Take(), "+a, +a");
}

TEST_F(WinControlTest, AnExitThatRaisesKeepsTheFocusAndReachesTheApplication) {
    auto& a = AddStop("a", Form());
    auto& b = AddStop("b", Form());
    a.SetFocus();
    // An exit that raises is not complete: a keeps the focus and is not entered again, so the log
    // holds a single "+a". The move by the system call and the one by Tab must end the same way.
    a.OnExit = [] { throw Exception("Not valid"); };
    EXPECT_EQ(ReportedErrors([&] { ::SetFocus(b.Handle()); }), "Not valid");
    EXPECT_TRUE(a.Focused());
    EXPECT_EQ(Form().ActiveControl(), &a);
    EXPECT_EQ(ReportedErrors([] { TypeKey(VK_TAB); }), "Not valid");
    EXPECT_TRUE(a.Focused());
    EXPECT_EQ(Log.Take(), "+a");

    a.OnExit = Log.Handler("-a");
    TypeKey(VK_TAB);
    EXPECT_TRUE(b.Focused());
    EXPECT_EQ(Log.Take(), "-a, +b");
}

TEST_F(WinControlTest, AnExitThatEndsWellMayGiveTheFocusToOneOfItsOwnControls) {
    auto& box = AddStop("box", Form());
    auto& a = AddStop("a", box);
    auto& b = AddStop("b", box);
    auto& after = AddStop("after", Form());
    a.SetFocus();
    // Leaving for the control after the box first leaves a and then the box. The handler then
    // picks b inside the box, so the box is entered again ahead of b, and the control after it is
    // not entered.
    box.OnExit = [this, &b] {
        Log.Add("-box");
        b.SetFocus();
    };
    ::SetFocus(after.Handle());
    EXPECT_TRUE(b.Focused());
    EXPECT_EQ(Log.Take(), "+box, +a, -a, -box, +box, +b");

    box.OnExit = Log.Handler("-box");
    ::SetFocus(after.Handle());
    EXPECT_EQ(Log.Take(), "-b, -box, +after") << "the control inside was entered, so it is left";
}

TEST_F(WinControlTest, AnExitThatRaisesMayKeepTheFocusOnOneOfItsOwnControls) {
    auto& box = AddStop("box", Form());
    auto& a = AddStop("a", box);
    auto& b = AddStop("b", box);
    auto& after = AddStop("after", Form());
    a.SetFocus();
    // The same move, but the error leaves the exit of the box undone. The box therefore stays
    // entered and logs no second "+box"; inside it a has been left and b is entered.
    box.OnExit = [&b] {
        b.SetFocus();
        throw Exception("Not valid");
    };
    EXPECT_EQ(ReportedErrors([&] { ::SetFocus(after.Handle()); }), "Not valid");
    EXPECT_TRUE(b.Focused());
    EXPECT_EQ(Form().ActiveControl(), &b);
    EXPECT_EQ(Log.Take(), "+box, +a, -a, +b");

    // The box is still entered: leaving it once more asks it again.
    box.OnExit = Log.Handler("-box");
    ::SetFocus(after.Handle());
    EXPECT_TRUE(after.Focused());
    EXPECT_EQ(Log.Take(), "-b, -box, +after");
}

TEST_F(WinControlTest, AHiddenOrFreedControlGivesTheFocusUp) {
    auto& a = AddStop("a", Form());
    a.SetFocus();
    a.Hide();
    EXPECT_EQ(Log.Take(), "+a, -a");
    // A hidden control refuses the focus with an error.
    EXPECT_THROW(a.SetFocus(), EInvalidOperation);

    a.Show();
    a.SetFocus();
    // With its one control gone, the form takes the focus itself.
    a.Free();
    EXPECT_TRUE(Form().Focused());
}

TEST_F(WinControlTest, KeysPassThePreviewingFormAndMayBeChanged) {
    auto& a = AddStop("a", Form());
    a.SetFocus();
    Form().SetKeyPreview(true);
    // The form sees the character first. It turns x into zero, which swallows it, and y into an
    // exclamation mark, which is what a gets.
    Form().OnKeyPress = [](TObject*, char& key) { key = key == 'x' ? '\0' : '!'; };
    a.OnKeyPress = [this](TObject*, char& key) { Log.Add(std::string(1, key)); };
    TypeText("xy");
    EXPECT_EQ(Log.Take(), "+a, !");
}

TEST_F(WinControlTest, TheWindowGetsTheKeysAsTheHandlersLeaveThem) {
    auto& edit = Make<TEdit>(Bounds(0, 0, 100, 20));
    edit.SetFocus();
    // Typing axc gives bc, since a becomes b and x is dropped. Home is turned into End and Left is
    // dropped, so the caret stays behind the c, and the last a, again made a b, gives bcb. Had
    // Home or Left got through, the text would read bbc.
    edit.OnKeyPress = [](TObject*, char& key) {
        if (key == 'a') key = 'b';
        if (key == 'x') key = '\0';
    };
    edit.OnKeyDown = [](TObject*, WORD& key, TShiftState) {
        if (key == VK_HOME) key = VK_END;
        if (key == VK_LEFT) key = 0;
    };
    TypeText("axc");
    TypeKey(VK_HOME);
    TypeKey(VK_LEFT);
    TypeText("a");
    std::array<char, 16> text{};
    GetWindowTextA(edit.Handle(), text.data(), static_cast<int>(text.size()));
    EXPECT_STREQ(text.data(), "bcb");
}

TEST_F(WinControlTest, ANewWindowKeepsItsChildrenTheFocusAndItsPlaceInTheStack) {
    auto& box = AddStop("box", Form());
    auto& inner = AddStop("inner", box);
    auto& front = AddStop("front", Form());
    inner.SetFocus();
    Log.Take();
    HWND before = box.Handle();
    // Only the window is made anew. The control inside has the focus again without an enter or
    // exit in the log, and the box goes back beneath the front control instead of on top of it.
    box.RecreateWnd();
    EXPECT_NE(box.ExistingHandle(), before);
    EXPECT_TRUE(inner.Focused());
    EXPECT_EQ(GetTopWindow(Form().Handle()), front.Handle());
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(WinControlTest, RecreationGoesThroughItsMessageWhichAReplacedProcedureMayHoldBack) {
    auto& probe = Make<TWindowProbe>(Bounds(0, 0, 10, 10));
    HWND before = probe.Handle();
    // The present procedure is kept so that the replacement can pass the other messages on and the
    // test can put it back.
    const TWndMethod inner = probe.WindowProc();
    probe.SetWindowProc([&](TMessage& message) {
        if (message.Msg != CM_RECREATEWND) inner(message);
    });
    // The message is held back, so the window stays the same. With the old procedure back, the
    // same call makes a new one.
    probe.RecreateWnd();
    EXPECT_EQ(probe.ExistingHandle(), before);
    probe.SetWindowProc(inner);
    probe.RecreateWnd();
    EXPECT_NE(probe.ExistingHandle(), before);
}

/// A procedure put on a window from outside, which counts what passes it.
int gSubclassed = 0;
// A window procedure is a plain function without a context, so the counter and the next procedure
// have to be globals.
WNDPROC gSubclassedNext = nullptr;
LRESULT CALLBACK CountingProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == CM_TEXTCHANGED) ++gSubclassed;
    return CallWindowProcA(gSubclassedNext, window, msg, wParam, lParam);
}

TEST_F(WinControlTest, PerformGoesPastAProcedurePutOnTheWindow) {
    auto& probe = Make<TWindowProbe>(Bounds(0, 0, 10, 10));
    probe.OnMessage = [this](TMessage& message) {
        if (message.Msg == CM_TEXTCHANGED) Log.Add("text");
    };
    gSubclassed = 0;
    // SetWindowLongPtrA returns the procedure it replaces, and the counting one must call that for
    // the window to go on working.
    gSubclassedNext = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(probe.Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingProcedure)));
    // Perform hands the message straight to the control, while SendMessageA goes through the
    // window and so through the counting procedure. The control hears both, the counter just one.
    probe.Perform(CM_TEXTCHANGED);
    SendMessageA(probe.Handle(), CM_TEXTCHANGED, 0, 0);
    // Puts the old procedure back before the test ends and the window goes.
    SetWindowLongPtrA(probe.Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gSubclassedNext));
    EXPECT_EQ(gSubclassed, 1);
    EXPECT_EQ(Log.Take(), "text, text");
}

TEST_F(WinControlTest, AHookSeesRealMessagesWithTheBoundsAlreadyCurrent) {
    auto& probe = Make<TWindowProbe>(Bounds(0, 0, 10, 10));
    // The optional lets the handler name the hook that it belongs to: the variable exists before
    // the hook is built in it.
    std::optional<TWindowHook> hook;
    hook.emplace(probe.Handle(), [&](TMessage& message) {
        // The message is passed on before the log is written, so what is logged are the control's
        // bounds after the usual handling.
        hook->CallNext(message);
        if (message.Msg == WM_MOVE) Log.Add(Format("move %d", probe.Left()));
        if (message.Msg == WM_SIZE) Log.Add(Format("size %d", probe.Width()));
        if (message.Msg == WM_ENABLE) Log.Add("enable");
        if (message.Msg == WM_SHOWWINDOW) Log.Add("show");
    });
    probe.SetLeft(5);
    probe.SetWidth(30);
    // The width is 30 already, so no second size message is sent.
    probe.SetWidth(30);
    probe.SetEnabled(false);
    probe.Hide();
    EXPECT_EQ(Log.Take(), "move 5, size 30, enable, show");
}

TEST_F(WinControlTest, NeedsAParentOrAForeignWindow) {
    // Created without a parent, so there is no window to place its own in, and asking for the
    // handle raises an error.
    const auto probe = Create<TWindowProbe>();
    EXPECT_THROW(probe->Handle(), EInvalidOperation);
    // Without a window there is nothing to make again, and the call must pass without an error.
    probe->RecreateWnd();
    // A bare window handle will do as parent; no parent control is needed.
    probe->SetParentWindow(Form().Handle());
    EXPECT_EQ(GetParent(probe->ExistingHandle()), Form().Handle());
    EXPECT_TRUE(probe->Showing());
}

TEST_F(WinControlTest, TheTabOrderOfAFormFileHoldsWhateverTheOrderOfItsControls) {
    ReadFormText(R"(
        object Form: TForm
          object A: TPanel TabOrder = 2 end
          object B: TPanel TabOrder = 1 end
          object C: TPanel TabOrder = 0 end
        end)",
                 Form());
    // A is read first, when it has no neighbours, so its 2 can hold only once B and C are there.
    // Applied one by one as they are read, the numbers would push each other about.
    EXPECT_EQ(Form().Component<TPanel>("A").TabOrder(), 2);
    EXPECT_EQ(Form().Component<TPanel>("B").TabOrder(), 1);
}

TEST_F(WinControlTest, TheLayoutTakesInWhatResizeHandlersChange) {
    auto& box = Make<TWindowProbe>(Bounds(0, 0, 100, 100));
    auto& bar = Make<TPanel>(box, Bounds(0, 0, 10, 10));
    auto& rest = Make<TPanel>(box, Bounds(0, 0, 10, 10));
    bar.SetAlign(TAlign::alTop);
    rest.SetAlign(TAlign::alClient);

    // The client panel is resized, and its handler then makes the bar above it higher. The layout
    // has to run again so that the panel starts at 30.
    rest.OnResize = [&bar] { bar.SetHeight(30); };
    box.SetWidth(110);
    EXPECT_EQ(rest.BoundsRect(), TRect(0, 30, 110, 100));

    // Hiding the bar frees its strip, so the panel must reach up to 0.
    rest.OnResize = [&bar] { bar.Hide(); };
    box.SetWidth(120);
    EXPECT_EQ(rest.BoundsRect(), TRect(0, 0, 120, 100));

    // Here the handler changes the parent that is being laid out, and the panel must end up with
    // the new height of 150.
    rest.OnResize = [&box] { box.SetHeight(150); };
    box.SetWidth(130);
    EXPECT_EQ(rest.BoundsRect(), TRect(0, 0, 130, 150));

    // This handler asks for a new layout whenever it runs, so the layout must give up at some
    // point. The box starts at 150, and a height below 200 means fewer than 50 rounds.
    rest.OnResize = [&box] { box.SetHeight(box.Height() + 1); };
    box.SetWidth(140);
    EXPECT_LT(box.Height(), 200);
}

TEST_F(WinControlTest, PaintsItselfAndItsGraphicControlsOntoADeviceContextThatItIsGiven) {
    auto& box = Make<TWindowProbe>(Bounds(0, 0, 20, 20));
    box.SetColor(clBlue);
    auto& dot = Make<TGraphicProbe>(box, Bounds(5, 5, 10, 10));
    dot.SetColor(clRed);
    box.Hide();  // a copy is painted from the state, not from the screen
    // A bitmap compatible with the screen has its colours; one made to match a fresh memory
    // context would be monochrome.
    const TWindowDC screen(nullptr);
    const TOwnedBitmap bitmap(CreateCompatibleBitmap(screen, 20, 20));
    const TMemoryDC dc(bitmap);
    // The device context travels in the WParam, and the box paints onto it instead of its window.
    box.Perform(WM_PAINT, ToParam(static_cast<HDC>(dc)));
    const TSnapshot copy(dc, {0, 0, 20, 20});
    // The dot covers 5 to 15 but fills 50 pixels beyond its edges. Blue at 1 and at 16 shows that
    // its painting is clipped to its bounds.
    EXPECT_EQ(copy.At(1, 1), clBlue);
    EXPECT_EQ(copy.At(7, 7), clRed);
    EXPECT_EQ(copy.At(16, 16), clBlue);
}

TEST_F(WinControlTest, APlainWindowErasesItsLastGraphicControl) {
    // A plain windowed control, not a probe, so nothing but its background can cover the place of
    // the dot.
    auto& box = Make<TWinControl>(Bounds(0, 0, 10, 10));
    box.SetColor(clBlue);
    auto& dot = Make<TGraphicProbe>(box, Bounds(0, 0, 10, 10));
    dot.SetColor(clRed);
    Pump();
    // The first pump has painted the dot. Once it is freed, no graphic control is left, and the
    // parent must still erase the spot in its own colour.
    dot.Free();
    Pump();
    EXPECT_EQ(TColor{GetPixel(TClientDC(box.Handle()), 5, 5)}, clBlue);
}

/// Draws a red frame of its own, 3 pixels wide at the left and top and 5 at the right and bottom, inside a border.
class TFramedProbe : public TWindowProbe {
public:
    using TWindowProbe::TWindowProbe;

    // A field and not a constant, so that a test can change the frame while the window exists.
    int Margin = 3;
    using TWindowProbe::FrameChanged;

protected:
    void CreateParams(TCreateParams& params) const override {
        TWindowProbe::CreateParams(params);
        params.Style |= WS_BORDER;
    }
    // The margins add to the border that the system draws: the default of 3 gives 3 at the left
    // and top and 5 at the right and bottom.
    TRect NonClientMargins() const override { return {Margin, Margin, Margin + 2, Margin + 2}; }
    void PaintNonClient(HDC dc, const TRect& window) override {
        // One pixel less on each side leaves the system's border standing.
        const RECT inside = window.Inflated(-1, -1);
        // The temporary brush lives until the end of the statement and so outlasts the call that
        // uses it.
        FillRect(dc, &inside, TOwnedBrush(CreateSolidBrush(ColorToRGB(clRed))));
    }
};

TEST_F(WinControlTest, AControlDrawsAFrameOfItsOwnOutsideItsClientArea) {
    auto& framed = Make<TFramedProbe>(Bounds(10, 10, 50, 40));
    framed.SetColor(clBlue);
    // The border takes 1 pixel on each side, the frame 3 and 5.
    const TRect expected(0, 0, 50 - 2 - 8, 40 - 2 - 8);
    EXPECT_EQ(framed.ClientRect(), expected);  // before there is a window
    framed.HandleNeeded();
    Pump();
    EXPECT_EQ(framed.ClientRect(), expected);
    // The border's 1 pixel and the frame's 3 put the client area 4 pixels in from the corner.
    EXPECT_EQ(framed.ClientOrigin() - framed.Parent()->ClientToScreen(framed.BoundsRect().TopLeft()), TPoint(4, 4));

    const TSnapshot window = TSnapshot::OfFrame(framed);
    ASSERT_EQ(window.Size(), TSize(50, 40));
    EXPECT_EQ(window.At(0, 0), clBlack);
    EXPECT_EQ(window.At(1, 1), clRed);
    // The last pixel inside the border of a window of 50 by 40, so the frame reaches right up to
    // it.
    EXPECT_EQ(window.At(48, 38), clRed);
    EXPECT_EQ(window.At(4, 4), clBlue);

    // A margin of 0 still leaves 2 at the right and bottom, so the client area is 50 - 2 - 2 = 46
    // wide and 40 - 2 - 2 = 36 high. FrameChanged is what makes the window ask for its margins
    // again.
    framed.Margin = 0;
    framed.FrameChanged();
    EXPECT_EQ(framed.ClientRect(), TRect(0, 0, 46, 36));
}

TEST_F(WinControlTest, FontNoticesArePerformedPostedOrComeFromTheSystem) {
    auto& box = Make<TWindowProbe>(Bounds(0, 0, 50, 50));
    auto& dot = Make<TGraphicProbe>(box, Bounds(0, 0, 10, 10));
    box.OnMessage = [this](TMessage& message) {
        if (message.Msg == CM_FONTCHANGED) Log.Add("box font");
        if (message.Msg == CM_FONTCHANGE) Log.Add("box fonts");
    };
    dot.OnMessage = [this](TMessage& message) {
        if (message.Msg == CM_FONTCHANGE) Log.Add("dot fonts");
    };
    // A posted notice waits in the queue, so the log is still empty until the messages are pumped.
    PostMessageA(box.Handle(), CM_FONTCHANGED, 0, 0);
    EXPECT_EQ(Log.Take(), "");
    Pump();
    EXPECT_EQ(Log.Take(), "box font");

    // The system's fonts have changed: each control hears it, the children first.
    SendMessageA(Form().Handle(), WM_FONTCHANGE, 0, 0);
    EXPECT_EQ(Log.Take(), "dot fonts, box fonts");

    // A parent may hand on a font of its choice, which only a control that follows its parent's takes.
    TFont given;
    given.SetSize(30);
    dot.Perform(CM_PARENTFONTCHANGED, 1, ToParam<const TFont>(&given));
    EXPECT_EQ(dot.Font().Size(), 30);
    EXPECT_TRUE(dot.ParentFont());
    // Setting a size of its own ends the following of the parent's font, so the second offer of 30
    // is ignored. The offers went to the dot alone, and the box keeps the form's size.
    dot.Font().SetSize(9);
    dot.Perform(CM_PARENTFONTCHANGED, 1, ToParam<const TFont>(&given));
    EXPECT_EQ(dot.Font().Size(), 9);
    EXPECT_EQ(box.Font().Size(), Form().Font().Size());
}

/// Takes `WM_SIZE` wholly, in place of the inherited handling.
class TSizeTaker : public TWindowProbe {
public:
    using TWindowProbe::TWindowProbe;
    std::function<void()> OnSize;

protected:
    void Dispatch(TMessage& message) override {
        // For WM_SIZE the inherited handling is left out altogether, so neither the base class nor
        // the probe's callback sees it.
        if (message.Msg != WM_SIZE) return TWindowProbe::Dispatch(message);
        if (OnSize) OnSize();
    }
};

TEST_F(WinControlTest, AControlThatTakesTheSizeWhollyStillKnowsItsBounds) {
    auto& taker = Make<TSizeTaker>(Bounds(0, 0, 20, 20));
    taker.HandleNeeded();
    taker.OnSize = [&] { Log.Add(Format("size %d %d", taker.Width(), taker.ClientWidth())); };
    // One change comes from the control and one from the system behind its back. In both the new
    // width must be known by the time the message arrives, without help from the inherited
    // handling.
    taker.SetWidth(30);
    SetWindowPos(taker.Handle(), nullptr, 5, 0, 40, 20, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(Log.Take(), "size 30 30, size 40 40");
    EXPECT_EQ(taker.BoundsRect(), Bounds(5, 0, 40, 20));
}

TEST_F(WinControlTest, AWindowHearsOfAPressOnAChildWindow) {
    auto& box = Make<TWindowProbe>(Bounds(0, 0, 100, 100));
    auto& child = Make<TWindowProbe>(box, Bounds(10, 20, 30, 30));
    box.OnMessage = [this](TMessage& message) {
        // The low word of WParam names the event, and the point is in the parent's coordinates: 10
        // + 2 and 20 + 3 for a press at 2,3 in the child.
        if (message.Msg == WM_PARENTNOTIFY && LOWORD(message.WParam) == WM_LBUTTONDOWN)
            Log.Add(Format("press %d,%d", message.Point().X, message.Point().Y));
    };
    Click(child, TPoint{2, 3});
    EXPECT_EQ(Log.Take(), "press 12,23");
}

/// An owner-drawn list of the system, which hears what its parent is asked about it.
class TOwnerDrawnList : public TWinControl {
public:
    using TWinControl::TWinControl;
    std::function<void(const std::string&)> Heard;

protected:
    void CreateParams(TCreateParams& params) const override {
        TWinControl::CreateParams(params);
        params.SystemClass = "LISTBOX";
        // The fixed owner-drawn style makes the list ask for one item height as it is created.
        // With LBS_HASSTRINGS it still keeps the text of its items.
        params.Style |= LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_VISIBLE;
    }
    void Dispatch(TMessage& message) override {
        // The system puts these questions to the parent's window. They arrive here because the
        // parent hands them on, and the answer goes back through the structure that LParam points
        // to.
        if (message.Msg == CN_MEASUREITEM) {
            FromParam<MEASUREITEMSTRUCT*>(message.LParam)->itemHeight = 17;
            Heard("measure");
        } else if (message.Msg == CN_DRAWITEM) {
            Heard("draw " + std::to_string(FromParam<const DRAWITEMSTRUCT*>(message.LParam)->itemID));
        } else {
            TWinControl::Dispatch(message);
        }
    }
};

TEST_F(WinControlTest, AParentHandsOnWhatItIsAskedAboutAChild) {
    const auto list = Create<TOwnerDrawnList>();
    // Set before the window is made, because the list is measured during creation and calling an
    // empty std::function throws.
    list->Heard = [this](const std::string& what) { Log.Add(what); };
    list->SetBounds(0, 0, 100, 100);
    list->SetParent(&Form());
    list->HandleNeeded();
    EXPECT_EQ(Log.Take(), "measure");
    EXPECT_EQ(SendMessageA(list->Handle(), LB_GETITEMHEIGHT, 0, 0), 17);
    SendMessageA(list->Handle(), LB_ADDSTRING, 0, ToParam("one"));
    list->Repaint();
    EXPECT_EQ(Log.Take(), "draw 0");
}

TEST_F(WinControlTest, KnowsTheWindowOfItsOutermostParent) {
    auto& panel = Make<TPanel>(Bounds(0, 0, 50, 50));
    auto& inner = Make<TWindowProbe>(panel, Bounds(0, 0, 10, 10));
    EXPECT_EQ(inner.GetTopParentHandle(), Form().Handle());

    // Without a parent control the climb ends at the panel with the foreign parent, and its answer
    // is that foreign window, not the panel's own handle.
    const auto loose = Create<TPanel>();
    auto& held = Make<TWindowProbe>(*loose, Bounds(0, 0, 10, 10));
    loose->SetParentWindow(panel.Handle());
    EXPECT_EQ(held.GetTopParentHandle(), panel.Handle());
}

/// Publishes the input method's properties, as the editors do.
class TImeControl : public TCustomControl {
    RYX_CLASS(TImeControl, TCustomControl)
    static void Describe(TClassBuilder<TImeControl>&);

public:
    using TCustomControl::TCustomControl;
};

void TImeControl::Describe(TClassBuilder<TImeControl>& control) {
    // Publishing makes the two properties part of the form file.
    control.Publish("ImeMode", "ImeName");
}

TEST_F(WinControlTest, AFormFileKeepsWhatTheInputMethodIsToDo) {
    auto& control = Make<TImeControl>(Bounds(0, 0, 10, 10));
    control.SetName("Control");
    const std::string defaults = FormText(Form());
    // Values left at their defaults are not written, so neither name may occur in the text.
    EXPECT_EQ(defaults.find("ImeMode"), std::string::npos);
    EXPECT_EQ(defaults.find("ImeName"), std::string::npos);
    control.SetImeMode(TImeMode::imDisable);
    control.SetImeName("Input");
    const auto copy = RoundTrip(Form());
    EXPECT_EQ(copy->Component<TImeControl>("Control").ImeMode(), TImeMode::imDisable);
    EXPECT_EQ(copy->Component<TImeControl>("Control").ImeName(), "Input");
    EXPECT_NE(FormText(Form()).find("ImeMode = imDisable"), std::string::npos);
}

/// Paints from a setter, as controls do that show a new value at once.
class TPaintingSetter : public TCustomControl {
    RYX_CLASS(TPaintingSetter, TCustomControl)
    static void Describe(TClassBuilder<TPaintingSetter>&);

public:
    using TCustomControl::TCustomControl;

    int Level() const { return level_; }
    void SetLevel(int level) {
        level_ = level;
        // Paints at once instead of invalidating, so Paint can run while there is no window.
        Paint();
    }

    int Measured = 0;
    bool HadWindow = false;

protected:
    void Paint() override {
        // Noted before the canvas is touched, so it tells whether there was a window when painting
        // began.
        HadWindow = HandleAllocated();
        Measured = Canvas().TextWidth("Level");
        Canvas().Brush().Set(clRed);
        Canvas().FillRect(ClientRect());
    }

private:
    int level_ = 0;
};

void TPaintingSetter::Describe(TClassBuilder<TPaintingSetter>& control) {
    control.Property("Level", &TPaintingSetter::Level, &TPaintingSetter::SetLevel).Default(0);
}

TEST_F(WinControlTest, PaintingWithoutAParentOrWhileLoadingMeasuresAndMakesNoWindow) {
    // The expected width is measured with GDI directly, in the form's font and without a window of
    // the control.
    const TMemoryDC screen;
    const TSelectedObject font(screen, Form().Font().Handle());
    SIZE expected{};
    GetTextExtentPoint32A(screen, "Level", 5, &expected);

    const auto loose = Create<TPaintingSetter>();
    // Setting the level paints, and the canvas must measure the text without making a window,
    // which would need a parent.
    loose->SetLevel(1);
    EXPECT_FALSE(loose->HandleAllocated());
    EXPECT_EQ(loose->Measured, expected.cx);

    // The reader finds the class by the name in the file, so it has to be registered first.
    RegisterClasses<TPaintingSetter>();
    ReadFormText(R"(
        object Form: TForm
          object Setter: TPaintingSetter Width = 40 Height = 20 Level = 2 end
        end)",
                 Form());
    const auto& read = Form().Component<TPaintingSetter>("Setter");
    // Level was set while the form was being read. That painted and measured the text, but there
    // was no window yet.
    EXPECT_FALSE(read.HadWindow);
    EXPECT_EQ(read.Measured, expected.cx);
}

}  // namespace
}  // namespace ryx::test
