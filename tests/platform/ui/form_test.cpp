/*
 * Takes forms through their life with real windows: creation, showing, modal runs, closing,
 * freeing, and moves into and out of other controls. Handlers write to a shared log, and Take
 * returns its text and empties it, so a test can check the order of events stage by stage.
 * ShowModal blocks, so a test first sets up a TModalAnswer whose callback acts while the dialog
 * runs. Where a form may be freed during the test, a weak pointer tells whether it is still there,
 * and Pump gives delayed frees and posted messages their turn.
 */
#include <ryx/platform/ui/form.h>

#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/button.h>
#include <ryx/platform/ui/edit.h>
#include <ryx/platform/ui/mouse.h>
#include <ryx/platform/ui/panel.h>
#include <ryx/platform/ui/screen.h>
#include <ryx/platform/ui/tab_control.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TCloseAction;
using enum TFormBorderStyle;

// A form that is filled from an embedded file. Created records how many controls exist when it
// runs, which shows that the file was loaded by then, and Check can take back the result of the
// dialog.
class TLoginForm : public TForm {
    RYX_CLASS(TLoginForm, TForm)
    static void Describe(TClassBuilder<TLoginForm>&);

public:
    using TForm::TForm;

    std::size_t ControlsAtCreation = 0;

private:
    void Created() { ControlsAtCreation = Controls().size(); }
    void Check() {
        // Setting mrNone undoes the result that would end the dialog, so it stays open. With "ok"
        // in the edit the result is left alone and ShowModal returns it.
        if (Component<TEdit>("Password").Text() != "ok") SetModalResult(mrNone);
    }
};

void TLoginForm::Describe(TClassBuilder<TLoginForm>& form) {
    // Registration ties the methods to these strings, so a lookup by name depends on the strings
    // and not on the C++ names.
    form.Method("Created", &TLoginForm::Created);
    form.Method("Check", &TLoginForm::Check);
}

/// Tells when its memory goes.
class TMortal : public TComponent {
    RYX_CLASS(TMortal, TComponent)
    static void Describe(TClassBuilder<TMortal>&);

public:
    // The flag is kept by reference and written by the destructor, so it has to outlive the
    // component, even one whose deletion is delayed.
    TMortal(const TInit& init, bool& gone) : TComponent(init), gone_(gone) {}
    ~TMortal() override { gone_ = true; }

private:
    bool& gone_;
};

void TMortal::Describe(TClassBuilder<TMortal>&) {}

class TFailingForm : public TForm {
    RYX_CLASS(TFailingForm, TForm)
    static void Describe(TClassBuilder<TFailingForm>&);

public:
    explicit TFailingForm(const TInit& init) : TForm(init) {
        // Set in the constructor, the handler is in place before creation is finished and the
        // event fires. No caller could set it in time from outside.
        OnCreate = [] { throw Exception("create"); };
    }
};

void TFailingForm::Describe(TClassBuilder<TFailingForm>&) {}

class TPageForm : public TForm {
    RYX_CLASS(TPageForm, TForm)
    static void Describe(TClassBuilder<TPageForm>&);

public:
    using TForm::TForm;

    int Paints = 0;

protected:
    void Paint() override {
        ++Paints;
        // The base is still called so that the OnPaint handler gets its turn besides the counter.
        Inherited::Paint();
    }
};

void TPageForm::Describe(TClassBuilder<TPageForm>&) {}

class FormTest : public TFormTest {
protected:
    // The form of the test bed owns the new one, so a test need not free it.
    TForm& AddForm() { return Form().Make<TForm>(); }

    // A test may replace single handlers afterwards, as the modal test does with OnCloseQuery.
    void LogEvents(TForm& form) {
        form.OnShow = Log.Handler("show");
        form.OnActivate = Log.Handler("activate");
        form.OnCloseQuery = Log.Handler("query");
        form.OnClose = Log.Handler("close");
        form.OnHide = Log.Handler("hide");
        form.OnDestroy = Log.Handler("destroy");
    }
};

TEST_F(FormTest, EachBorderStyleHasItsFrameAndKnowsItBeforeItHasAWindow) {
    constexpr DWORD kBoxes = WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    // Each case holds the border style, the window style bits it must have and the extended bits.
    // The checks mask out other bits, so a zero means that none of the masked ones may be set.
    const std::tuple<TFormBorderStyle, DWORD, DWORD> cases[] = {
        {bsNone, 0, 0},
        {bsSingle, WS_CAPTION | kBoxes, 0},
        {bsSizeable, WS_CAPTION | WS_THICKFRAME | kBoxes, 0},
        {bsDialog, WS_CAPTION, WS_EX_DLGMODALFRAME},
        {bsToolWindow, WS_CAPTION, WS_EX_TOOLWINDOW},
        {bsSizeToolWin, WS_CAPTION | WS_THICKFRAME, WS_EX_TOOLWINDOW},
    };
    for (const auto& [border, style, exStyle] : cases) {
        SCOPED_TRACE(EnumName(border));
        TForm& form = AddForm();
        form.SetBorderStyle(border);
        // The size is set before the form is shown. For the client area to come out as 200 by 100,
        // the form must add the right frame for its border style by itself.
        form.SetClientSize({200, 100});
        form.Show();
        EXPECT_EQ(form.ClientRect(), TRect(0, 0, 200, 100));
        EXPECT_EQ(GetWindowLongA(form.Handle(), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME | kBoxes), style);
        EXPECT_EQ(GetWindowLongA(form.Handle(), GWL_EXSTYLE) & (WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW), exStyle);
    }
}

TEST_F(FormTest, FiresItsEventsInOrderAndIsNotShownAgainByANewWindow) {
    TForm& form = AddForm();
    LogEvents(form);
    form.Show();
    EXPECT_EQ(Log.Take(), "show, activate");
    // The new window that the border style brings may well be activated again, so this handler is
    // taken off. OnShow stays, and the empty log proves that it does not fire a second time.
    form.OnActivate = nullptr;
    form.SetBorderStyle(bsDialog);
    Pump();
    EXPECT_EQ(Log.Take(), "");
    EXPECT_TRUE(form.Active());
    // This is the message that the close box sends. It accounts for "query, close, hide", and Free
    // adds "destroy".
    SendMessageA(form.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    form.Free();
    EXPECT_EQ(Log.Take(), "query, close, hide, destroy");
}

TEST_F(FormTest, ClosesAsOnCloseSays) {
    const auto closedWith = [this](TCloseAction chosen) {
        // A weak pointer can be returned even when the form is gone: after caFree it is null,
        // which the last check relies on.
        const TWeakPtr<TForm> form = &AddForm();
        form->OnClose = [chosen](TObject*, TCloseAction& action) { action = chosen; };
        form->Show();
        form->Close();
        Pump();
        return form;
    };
    EXPECT_TRUE(closedWith(caNone)->Visible());
    EXPECT_FALSE(closedWith(caHide)->Visible());
    EXPECT_TRUE(IsIconic(closedWith(caMinimize)->Handle()));
    EXPECT_FALSE(closedWith(caFree));
}

TEST_F(FormTest, AModalFormDisablesTheOthersAndEndsWhenItMay) {
    TForm& dialog = AddForm();
    LogEvents(dialog);
    int queries = 0;
    dialog.OnCloseQuery = [&](TObject*, bool& canClose) {
        Log.Add("query " + std::to_string(dialog.ModalResult()));
        // The first query is refused and posts a WM_CLOSE, the second is granted. The first sees
        // mrYes, which is 6, and the close message turns the result into mrCancel, which is 2, so
        // ShowModal returns mrCancel in spite of the earlier answer.
        canClose = ++queries > 1;
        if (!canClose) PostMessageA(dialog.Handle(), WM_CLOSE, 0, 0);
    };
    const TModalAnswer answer([&](HWND) {
        EXPECT_FALSE(IsWindowEnabled(Form().Handle()));
        // The dialog is already running at this point, so a nested call must be refused and leave
        // the run as it was.
        EXPECT_THROW(dialog.ShowModal(), EInvalidOperation);
        dialog.SetModalResult(mrYes);
    });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_EQ(Log.Take(), "show, activate, query 6, query 2, close, hide");
    EXPECT_TRUE(IsWindowEnabled(Form().Handle()));
    EXPECT_TRUE(Form().Active());
}

TEST_F(FormTest, AModalFormLetsGoOfWhatWasMadeAndFreedWhileItRan) {
    TForm& dialog = AddForm();
    bool olderGone = false;
    bool newerGone = false;
    TMortal& older = Form().Make<TMortal>(olderGone);
    int queries = 0;
    dialog.OnCloseQuery = [&](TObject*, bool& canClose) {
        Log.Add(std::string(newerGone ? "newer gone" : "newer kept") + (olderGone ? " older gone" : " older kept"));
        // Refusing once sends the dialog through its message loop again. The first query comes
        // before the loop could delete anything, the second after it had the chance.
        canClose = ++queries > 1;
        if (!canClose) PostMessageA(dialog.Handle(), WM_CLOSE, 0, 0);
    };
    const TModalAnswer answer([&](HWND) {
        older.Free();
        // This one is made and freed within the modal run, so nothing outside the run can be using
        // it and it may go before the dialog ends.
        Form().Make<TMortal>(newerGone).Free();
        dialog.SetModalResult(mrOk);
    });
    dialog.ShowModal();
    // The one that was made before the form opened may have a method running further down the stack.
    EXPECT_EQ(Log.Take(), "newer kept older kept, newer gone older kept");
    EXPECT_FALSE(olderGone);
    // Back at the outer level, pumping deletes the component that had to wait during the modal
    // run.
    Pump();
    EXPECT_TRUE(olderGone);
}

TEST_F(FormTest, AModalFormEndsWhenItIsFreedOrTheApplicationEnds) {
    // Neither way sets a result, yet ShowModal must return mrCancel and enable the other form
    // again. In the first way the form is freed during its own ShowModal.
    const std::function<void(HWND)> ways[] = {[](HWND window) { FindControl(window)->Free(); },
                                              [](HWND) { Application().Terminate(); }};
    for (const auto& end : ways) {
        const TModalAnswer answer(end);
        EXPECT_EQ(AddForm().ShowModal(), mrCancel);
        EXPECT_TRUE(IsWindowEnabled(Form().Handle()));
    }
}

TEST_F(FormTest, MayBeFreedFromAnyOfItsHandlers) {
    // Each entry puts the same freeing handler into a different event. One of them belongs to a
    // control on the form, so there the form goes while its child is handling the focus.
    const std::function<void(TForm&, TEvent<void()>)> hooks[] = {
        [](TForm& form, const auto& free) { form.OnResize = free; },
        [](TForm& form, const auto& free) { form.OnShow = free; },
        [](TForm& form, const auto& free) { form.OnActivate = free; },
        [](TForm& form, const auto& free) { form.OnPaint = free; },
        [](TForm& form, const auto& free) { form.Component<TEdit>("Edit").OnEnter = free; },
        [](TForm& form, const auto& free) { form.OnCloseQuery = free; },
        [](TForm& form, const auto& free) { form.OnClose = free; },
        [](TForm& form, const auto& free) { form.OnHide = free; },
    };
    for (const auto& hook : hooks) {
        // The difference of the pointers is the index of the hook, which names the failing case.
        SCOPED_TRACE(&hook - hooks);
        const TWeakPtr<TForm> form = &AddForm();
        auto& edit = form->Make<TEdit>();
        edit.SetName("Edit");
        edit.SetParent(form);
        hook(*form, [&form] { form->Free(); });
        form->Show();
        Pump();
        // The hooks for closing and hiding need a Close to fire. A form that its hook has freed
        // already leaves the weak pointer null and skips this.
        if (form) form->Close();
        EXPECT_FALSE(form);
        // The one form left is that of the test bed, so the freed form has also been taken off the
        // screen's list.
        EXPECT_EQ(Screen().Forms().size(), 1U);
    }
}

TEST_F(FormTest, GoesOnAfterExceptionsInItsHandlers) {
    const auto failure = [](const char* text) { return [text] { throw Exception(text); }; };
    // The whole life lies in one function, so that destruction at its end happens while errors are
    // still being collected. That is how "destroy" gets into the list.
    const auto life = [&] {
        const auto form = Create<TFailingForm>();
        form->OnShow = failure("show");
        form->OnPaint = failure("paint");
        form->OnCloseQuery = failure("query");
        form->OnDestroy = failure("destroy");
        form->Show();
        Pump();
        SendMessageA(form->Handle(), WM_CLOSE, 0, 0);
        // The failing query counts as no consent: the form stays open after WM_CLOSE.
        EXPECT_TRUE(IsWindowVisible(form->Handle()));
    };
    EXPECT_EQ(ReportedErrors(life), "create, show, paint, query, destroy");
}

TEST_F(FormTest, LoadsItsEmbeddedFileScaledAndRunsAsADialog) {
    const auto login = Create<TLoginForm>();
    EXPECT_EQ(login->ControlsAtCreation, 3U);
    EXPECT_EQ(login->Component<TButton>("Ok").BoundsRect(), Bounds(20, 100, 150, 50));

    const TModalAnswer answer([&](HWND) {
        // The password does not hold "ok" yet, so Check sets the result back to mrNone and the
        // dialog goes on. Once the text is typed, the second Return ends it with mrOk.
        TypeKey(VK_RETURN);
        EXPECT_EQ(login->ModalResult(), mrNone);
        TypeText("ok");
        TypeKey(VK_RETURN);
    });
    EXPECT_EQ(login->ShowModal(), mrOk);
    EXPECT_EQ(login->ClientRect(), TRect(0, 0, 400, 160));
    // The form is centred on the screen: with a screen 1920 wide and a form 406 wide, Left would
    // be 757.
    EXPECT_EQ(login->Left(), (Screen().Width() - login->Width()) / 2);
}

TEST_F(FormTest, BoundsSetAfterThePositionWin) {
    TForm& form = AddForm();
    // The order matters: the bounds come after the position, so they must override the placing
    // that poDefault leaves to Windows.
    form.SetPosition(TPosition::poDefault);
    form.SetBounds(300, 310, 220, 130);
    form.Show();
    EXPECT_EQ(form.BoundsRect(), Bounds(300, 310, 220, 130));
}

TEST_F(FormTest, CanBeAChildControl) {
    auto& panel = Make<TPanel>(Bounds(10, 10, 200, 100));
    TForm& inner = AddForm();
    auto& edit = inner.Make<TEdit>();
    edit.SetParent(&inner);
    // The form is shown on its own first, so that it already has a top-level window when it
    // becomes a child.
    inner.Show();
    inner.SetParent(&panel);
    inner.SetAlign(TAlign::alClient);
    EXPECT_EQ(GetParent(inner.Handle()), panel.Handle());
    // Of the panel's 200 by 100 one pixel is lost at each edge, which leaves 198 by 98.
    EXPECT_EQ(inner.ClientRect(), TRect(0, 0, 198, 98));

    Click(edit);
    // A form inside another acts as a control: the outer form keeps the active control, and it
    // also remains the active form of the screen.
    EXPECT_EQ(Form().ActiveControl(), &edit);
    EXPECT_EQ(Screen().ActiveForm(), &Form());
    inner.Hide();
    EXPECT_FALSE(IsWindowVisible(edit.Handle()));
}

TEST_F(FormTest, AFormMadeFromItsClassServesAsABorderlessPage) {
    auto& tabs = Make<TTabControl>(Bounds(10, 10, 300, 200));
    tabs.Tabs().Add("page");
    // Make takes the class as a runtime value here and gives back a more general type. The cast to
    // a reference throws if an object of another class was made.
    auto& page = dynamic_cast<TPageForm&>(tabs.Make(TPageForm::Class()));
    page.OnPaint = Log.Handler("paint");
    page.SetBorderStyle(bsNone);
    page.SetParent(&tabs);
    page.SetAlign(TAlign::alClient);
    auto& edit = page.Make<TEdit>();
    edit.SetParent(&page);
    page.Show();
    EXPECT_EQ(page.BoundsRect(), tabs.DisplayRect());
    // Without a border the client area is as large as the whole page.
    EXPECT_EQ(page.ClientRect(), TRect(TPoint(), page.BoundsRect().Size()));

    page.Repaint();
    EXPECT_GT(page.Paints, 0);
    // The number of paints is left open, so just the first entry of the log is compared.
    EXPECT_EQ(Log.Take().substr(0, 5), "paint");

    tabs.SetFocus();
    // Tab has to lead from the tab control into the page and on to the edit, though the edit
    // belongs to another form.
    TypeKey(VK_TAB);
    EXPECT_TRUE(edit.Focused());
    EXPECT_EQ(Form().ActiveControl(), &edit);
    Click(tabs, TPoint(20, 10));
    EXPECT_EQ(Form().ActiveControl(), &tabs);

    // What a page that is shown does with the focus: its own active control takes it, or else the page.
    page.SetFocus();
    EXPECT_TRUE(page.Focused());
    EXPECT_EQ(Form().ActiveControl(), &page);
    page.SetActiveControl(&edit);
    page.ActiveControl()->SetFocus();
    EXPECT_TRUE(edit.Focused());
}

TEST_F(FormTest, ShowsItsOwnIconElseTheApplications) {
    const auto shown = [this] { return FromParam<HICON>(SendMessageA(Form().Handle(), WM_GETICON, ICON_BIG, 0)); };
    // Two different stock icons are used, so the handle that the window returns tells whose icon
    // is shown.
    Application().Icon().SetHandle(LoadIconA(nullptr, IDI_WARNING));
    Form().Icon().SetHandle(LoadIconA(nullptr, IDI_QUESTION));
    EXPECT_EQ(shown(), Form().Icon().Handle());
    EXPECT_FALSE(RoundTrip(Form())->Icon().Empty());
    // An empty icon makes the window fall back on that of the application.
    Form().Icon().Clear();
    EXPECT_EQ(shown(), Application().Icon().Handle());
}

TEST_F(FormTest, F1AsksForTheNearestHelpContext) {
    Application().OnHelp = [this](UINT, ULONG_PTR context, bool& callHelp) {
        Log.Add(std::to_string(context));
        // Turning callHelp off keeps real help from being opened.
        callHelp = false;
    };
    Form().SetHelpContext(7);
    // The edit has no help context of its own, so the search goes up to the form and finds 7.
    Make<TEdit>().SetFocus();
    TypeKey(VK_F1);
    EXPECT_EQ(Log.Take(), "7");
}

TEST_F(FormTest, AResultThatOnShowGivesClosesAModalFormInTheUsualWay) {
    TForm& form = AddForm();
    // The result is there before the dialog has waited for any input. It must not be lost, and
    // closing must still go through OnClose.
    form.OnShow = [&form] { form.SetModalResult(mrYes); };
    form.OnClose = Log.Handler("close");
    EXPECT_EQ(form.ShowModal(), mrYes);
    EXPECT_EQ(Log.Take(), "close");
}

TEST_F(FormTest, BehindAModalFormNothingIsHoveredAndItsCallersDeviceContextLasts) {
    TBitmap bitmap(TSize{1, 1});
    TForm& dialog = AddForm();
    dialog.SetBounds(600, 600, 200, 100);
    Application().OnIdle = [&](TObject*, bool& done) {
        // Leaving done false asks for further idle calls, so the handler does not depend on a new
        // message to be run.
        done = false;
        // The form under the pointer is disabled by the dialog, so moving onto it must not make it
        // or its controls hovered.
        MoveMouse(Form());
        EXPECT_EQ(Mouse().Hovered(), nullptr);
        dialog.Close();
    };
    Form().OnClick = [&] {
        HDC dc = bitmap.Canvas().Handle();
        dialog.ShowModal();
        // The device context was taken before the modal run. The idle work inside that run must
        // not release it, or this pixel would not reach the bitmap.
        SetPixelV(dc, 0, 0, ColorToRGB(clRed));
    };
    Click(Form());
    // The handler refers to local variables of the test, so it is taken off before they go.
    Application().OnIdle = nullptr;
    EXPECT_TRUE(LooksLike(bitmap, "R"));
}

TEST_F(FormTest, GetsTheFocusBackFromABorderlessFormThatGoes) {
    for (const bool freed : {false, true}) {
        TForm& splash = AddForm();
        splash.SetBorderStyle(bsNone);
        splash.Show();
        // Without controls the splash form holds the focus itself. Unless it really had the focus,
        // the check below would prove nothing.
        ASSERT_TRUE(splash.Focused());
        freed ? splash.Free() : splash.Hide();
        EXPECT_TRUE(Form().Focused()) << freed;
    }
}

TEST_F(FormTest, ComesBackWithTheBoundsItWasGivenWhileMinimized) {
    TForm& form = AddForm();
    form.Show();
    form.SetWindowState(TWindowState::wsMinimized);
    // The bounds must not bring the minimized form back. They are kept and used when it returns to
    // normal.
    form.SetBounds(30, 40, 250, 150);
    EXPECT_TRUE(IsIconic(form.Handle()));
    form.SetWindowState(TWindowState::wsNormal);
    EXPECT_EQ(form.BoundsRect(), Bounds(30, 40, 250, 150));
}

TEST_F(FormTest, ItsControlsKeepTheirWindowsWhenItMovesInsideAnotherAndOut) {
    auto& panel = Make<TPanel>(Bounds(10, 10, 200, 100));
    TForm& inner = AddForm();
    auto& box = inner.Make<TPanel>();
    box.SetParent(&inner);
    auto& edit = inner.Make<TEdit>();
    edit.SetParent(&box);
    edit.SetBounds(5, 6, 80, 21);
    // The edit sits two levels below the form that moves. Its window is made before the first
    // move, so the loop can tell whether the same one survives.
    HWND window = edit.Handle();
    // The stops are the outer form, a panel inside it and, with nullptr, the desktop.
    TWinControl* const hosts[] = {&Form(), &panel, nullptr};
    for (TWinControl* host : hosts) {
        inner.SetParent(host);
        inner.Show();
        EXPECT_EQ(edit.ExistingHandle(), window);
        EXPECT_EQ(GetParent(window), box.Handle());
        EXPECT_TRUE(IsWindowVisible(window));
        EXPECT_EQ(edit.BoundsRect(), Bounds(5, 6, 80, 21));
    }
    box.SetParent(&panel);
    EXPECT_EQ(edit.ExistingHandle(), window);
    // IsChild looks through every level, so it finds the edit although the box lies between it and
    // the panel.
    EXPECT_TRUE(IsChild(panel.Handle(), window));
    box.SetParent(nullptr);
    box.Free();
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(FormTest, StandsOnTheDesktopAgainWhenItLeavesItsParent) {
    TForm& form = AddForm();
    form.SetParent(&Form());
    form.Show();
    // No second Show follows: a visible form has to become a visible top-level window by itself.
    form.SetParent(nullptr);
    EXPECT_TRUE(IsWindowVisible(form.ExistingHandle()));
}

TEST_F(FormTest, OneThatServesAsAControlStoresWhatAControlStores) {
    using testing::HasSubstr;
    using testing::Not;
    TForm& form = AddForm();
    form.SetBounds(0, 0, 200, 100);
    form.SetPosition(TPosition::poScreenCenter);
    form.SetWindowState(TWindowState::wsMaximized);
    form.SetBorderStyle(TFormBorderStyle::bsDialog);
    form.Icon().SetHandle(LoadIconA(nullptr, IDI_QUESTION));
    const std::string asForm = FormText(form);
    EXPECT_THAT(asForm, HasSubstr("BorderStyle = bsDialog"));
    EXPECT_THAT(asForm, HasSubstr("  Icon"));
    EXPECT_THAT(asForm, HasSubstr("ClientWidth = "));
    EXPECT_THAT(asForm, HasSubstr("PixelsPerInch = 96"));
    EXPECT_THAT(asForm, HasSubstr("Position = poScreenCenter"));
    EXPECT_THAT(asForm, HasSubstr("WindowState = wsMaximized"));
    // The leading spaces matter, as "Width = " alone would also be found in "ClientWidth = ".
    EXPECT_THAT(asForm, Not(HasSubstr("  Width = ")));

    // Back in the normal state, the form has its own 200 by 100 again, which the text of the
    // control must show.
    form.SetWindowState(TWindowState::wsNormal);
    form.SetIsControl(true);
    const std::string asControl = FormText(form);
    EXPECT_THAT(asControl, HasSubstr("  Width = 200"));
    EXPECT_THAT(asControl, HasSubstr("  Height = 100"));
    for (const char* formOnly :
         {"ClientWidth", "ClientHeight", "PixelsPerInch", "Position", "Scaled", "BorderStyle", "  Icon"}) {
        // As a control the form stores its outer size, and leaves out what only makes sense for a
        // top-level window.
        EXPECT_THAT(asControl, Not(HasSubstr(formOnly)));
    }

    form.SetIsControl(false);
    form.Icon().Clear();
    EXPECT_THAT(FormText(form), Not(HasSubstr("  Icon")));
}

TEST_F(FormTest, OnDestroyFindsTheWindowAndTheComponentsStillThere) {
    TForm& form = AddForm();
    auto& edit = form.Make<TEdit>();
    edit.SetParent(&form);
    form.Show();
    // The handles are noted beforehand, because after Free the form can no longer be asked for
    // them.
    HWND window = form.Handle();
    HWND editWindow = edit.Handle();
    form.OnDestroy = [&] {
        Log.Add(IsWindow(window) && IsWindow(editWindow) ? "windows" : "no windows");
        Log.Add(form.Components().size() == 1 ? "components" : "no components");
    };
    form.Free();
    EXPECT_EQ(Log.Take(), "windows, components");
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(FormTest, ANewBorderStyleMakesTheWindowAfreshUnlessItsMessageIsHeldBack) {
    TForm& form = AddForm();
    form.Show();
    HWND before = form.Handle();
    const TWndMethod inner = form.WindowProc();
    form.SetWindowProc([&](TMessage& message) {
        // This message is what has the window made again. Dropping it leaves the old window with
        // its old style, while the other messages go on as usual.
        if (message.Msg != CM_RECREATEWND) inner(message);
    });
    form.SetBorderStyle(bsDialog);
    EXPECT_EQ(form.ExistingHandle(), before);
    EXPECT_FALSE(GetWindowLongA(before, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
    form.SetWindowProc(inner);
    // The form already holds bsDialog from the first attempt. Going through bsSingle makes the
    // next call a real change.
    form.SetBorderStyle(bsSingle);
    form.SetBorderStyle(bsDialog);
    EXPECT_NE(form.ExistingHandle(), before);
    EXPECT_TRUE(GetWindowLongA(form.Handle(), GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
}

}  // namespace
}  // namespace ryx::test
