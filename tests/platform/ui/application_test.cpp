#include <ryx/platform/ui/application.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/runtime/format_settings.h>
#include <ryx/platform/ui/form.h>

#include "support/test_bed.h"

#include <thread>
#include <tuple>

namespace ryx::test {
namespace {

TEST(ApplicationTest, RunsUntilTheMainFormCloses) {
    TEventLog log;
    auto& main = Application().CreateForm<TForm>();
    auto& other = Application().CreateForm<TForm>();
    main.OnShow = log.Handler("show");
    Application().OnIdle = [&](TObject*, bool& done) {
        EXPECT_TRUE(IsWindowVisible(Application().Handle()));
        log.Add("idle");
        other.Close();
        EXPECT_FALSE(Application().Terminated());
        PostMessageA(Application().Handle(), WM_CLOSE, 0, 0);
        done = false;
    };
    Application().Run();
    EXPECT_EQ(log.Take(), "show, idle");
    EXPECT_TRUE(Application().Terminated());
}

TEST(ApplicationTest, ItsWindowHasTheTitleAndAShortSystemMenu) {
    Application().SetTitle("Sample title");
    ASSERT_EQ(FindWindowA("TApplication", "Sample title"), Application().Handle());
    HMENU menu = GetSystemMenu(Application().Handle(), FALSE);
    EXPECT_EQ(GetMenuItemID(menu, 0), SC_RESTORE);
    EXPECT_EQ(GetMenuItemID(menu, 1), SC_MINIMIZE);
    EXPECT_EQ(GetMenuItemID(menu, 3), SC_CLOSE);
}

TEST(ApplicationTest, MinimizingTheMainFormMinimizesTheApplication) {
    TEventLog log;
    auto& main = Application().CreateForm<TForm>();
    Application().OnMinimize = log.Handler("minimize");
    Application().OnRestore = log.Handler("restore");
    main.Show();
    SendMessageA(main.Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_FALSE(IsWindowVisible(main.Handle()));
    SendMessageA(Application().Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(IsWindowVisible(main.Handle()));
    EXPECT_TRUE(main.Active());
    EXPECT_EQ(log.Take(), "minimize, restore");
}

TEST(ApplicationTest, HooksRunNewestFirstAndMayUnhookEachOther) {
    TEventLog log;
    const TMainWindowHook older = [&](TMessage& message, bool&) {
        if (message.Msg >= WM_APP) log.Add("older");
    };
    const TMainWindowHook newer = [&](TMessage& message, bool& handled) {
        if (message.Msg < WM_APP) return;
        log.Add("newer");
        handled = message.Msg == WM_APP + 1;
        message.Result = 5;
        if (message.Msg == WM_APP + 2) Application().UnhookMainWindow(older);
    };
    Application().HookMainWindow(older);
    Application().HookMainWindow(newer);
    SendMessageA(Application().Handle(), WM_APP, 0, 0);
    EXPECT_EQ(log.Take(), "newer, older");
    EXPECT_EQ(SendMessageA(Application().Handle(), WM_APP + 1, 0, 0), 5);
    SendMessageA(Application().Handle(), WM_APP + 2, 0, 0);
    Application().UnhookMainWindow(newer);
    SendMessageA(Application().Handle(), WM_APP, 0, 0);
    EXPECT_EQ(log.Take(), "newer, newer");
}

TEST(ApplicationTest, OnMessageCanTakeAMessage) {
    auto& main = Application().CreateForm<TForm>();
    Application().OnMessage = [](MSG& msg, bool& handled) { handled = msg.message == WM_CLOSE; };
    PostMessageA(main.Handle(), WM_CLOSE, 0, 0);
    Application().ProcessMessages();
    EXPECT_FALSE(Application().Terminated());
}

TEST(ApplicationTest, ItsEventsAreClearedWhenItIsFreedWhilePinned) {
    auto owned = Create<TApplication>();
    TApplication& application = *owned;
    const auto events = [&application] {
        return std::tie(application.OnActivate, application.OnDeactivate, application.OnMinimize, application.OnRestore,
                        application.OnException, application.OnHint, application.OnShowHint, application.OnHelp,
                        application.OnIdle, application.OnMessage);
    };
    std::apply([](auto&... event) { ((event = [] {}), ...); }, events());
    {
        const TPin pin(&application);
        owned.reset();
        EXPECT_TRUE(application.IsFreed());
        EXPECT_FALSE(std::apply([](const auto&... event) { return (static_cast<bool>(event) || ...); }, events()));
    }
}

TEST(ApplicationTest, AnotherApplicationLeavesStrayExceptionsToTheDesktops) {
    std::string caught;
    Application().OnException = [&](TObject*, const Exception& error) { caught = error.Message(); };
    Create<TApplication>().reset();
    Guarded(nullptr, [] { throw EInvalidOperation("stray"); });
    EXPECT_EQ(caught, "stray");
}

TEST(ApplicationTest, ShowsAnExceptionUnlessItIsAnAbort) {
    const auto handle = [](const auto& error) {
        try {
            throw error;
        } catch (...) {
            Application().HandleException(nullptr);
        }
    };
    Application().OnException = nullptr;
    Application().SetTitle("Sample");
    {
        const TModalAnswer answer(IDOK);
        handle(EAbort("silent"));
        handle(std::runtime_error("Disk full"));
        EXPECT_EQ(answer.Caption(), "Sample");
        EXPECT_EQ(answer.Text(), "Disk full.");
    }
    // A letter of the upper half of the code page ends a sentence as any other does.
    const TModalAnswer answer(IDOK);
    handle(std::runtime_error("Nothing was copied to the caf\xE9"));
    EXPECT_EQ(answer.Text(), "Nothing was copied to the caf\xE9.");
}

TEST(ApplicationTest, ShowMessageIsModalToEveryForm) {
    const auto form = Create<TForm>();
    form->Show();
    const TModalAnswer answer([&](HWND box) {
        EXPECT_FALSE(IsWindowEnabled(form->Handle()));
        SendMessageA(box, WM_COMMAND, IDOK, 0);
    });
    ShowMessage("Done");
    EXPECT_EQ(answer.Text(), "Done");
    EXPECT_TRUE(form->Active());
}

TEST(ApplicationTest, MessageBoxGivesTheUsersAnswer) {
    const TModalAnswer answer(IDNO);
    EXPECT_EQ(Application().MessageBox("Save the changes?", "Editor", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(answer.Caption(), "Editor");
    EXPECT_EQ(answer.Text(), "Save the changes?");
}

TEST(ApplicationTest, ReadsTheFormatsAgainWhenTheSettingsChange) {
    for (const bool update : {false, true}) {
        FormatSettings().DecimalSeparator = '#';
        Application().SetUpdateFormatSettings(update);
        SendMessageA(Application().Handle(), WM_SETTINGCHANGE, 0, 0);
        EXPECT_EQ(FormatSettings().DecimalSeparator, update ? '.' : '#');
    }
}

/// Another thread's window that takes the foreground while it lives, as another program's would.
class TOtherThreadsWindow {
public:
    TOtherThreadsWindow()
        : thread_([this] {
              HWND window = CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 300, 300, 50, 50, nullptr,
                                            nullptr, nullptr, nullptr);
              SetForegroundWindow(window);
              threadId_ = GetCurrentThreadId();
              MSG msg;
              while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
              DestroyWindow(window);
          }) {}

    ~TOtherThreadsWindow() {
        while (!threadId_) Sleep(1);
        PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
        thread_.join();
    }

private:
    std::atomic<DWORD> threadId_ = 0;
    std::thread thread_;
};

TEST(ApplicationTest, ShowsATaskBarButtonWhileAFormShows) {
    HWND button = Application().Handle();
    const auto form = Create<TForm>();
    form->Show();
    EXPECT_TRUE(IsWindowVisible(button));
    EXPECT_EQ(GetWindow(button, GW_OWNER), nullptr);
    EXPECT_EQ(GetWindowLongA(button, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
    EXPECT_NE(GetWindowLongA(button, GWL_STYLE) & WS_SYSMENU, 0);
    // The form itself has no button of its own: Windows gives none to a window with an owner.
    EXPECT_EQ(GetWindow(form->Handle(), GW_OWNER), button);
    EXPECT_EQ(GetWindowLongA(form->Handle(), GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);

    const TIcon& icon = Application().Icon();
    Application().Icon().SetHandle(LoadIconA(nullptr, IDI_QUESTION));
    ASSERT_NE(icon.Handle(), nullptr);
    EXPECT_EQ(FromParam<HICON>(SendMessageA(button, WM_GETICON, ICON_BIG, 0)), icon.Handle());

    form->Hide();
    EXPECT_FALSE(IsWindowVisible(button));
}

TEST(ApplicationTest, LeavesTheMainFormHiddenWhenAsked) {
    auto& main = Application().CreateForm<TForm>();
    Application().SetShowMainForm(false);
    bool shown = true;
    Application().OnIdle = [&](TObject*, bool&) {
        shown = main.Visible();
        Application().Terminate();
    };
    Application().Run();
    EXPECT_FALSE(shown);
    EXPECT_TRUE(Application().Terminated());
}

TEST(ApplicationTest, TellsWhenTheUserTurnsToAnotherProgramAndBack) {
    TEventLog log;
    const auto form = Create<TForm>();
    form->Show();
    Application().OnActivate = log.Handler("activate");
    Application().OnDeactivate = log.Handler("deactivate");
    ASSERT_TRUE(PumpUntil([] { return Application().Active(); }));
    log.Take();
    {
        const TOtherThreadsWindow other;
        ASSERT_TRUE(PumpUntil([] { return !Application().Active(); }));
        Pump();
        EXPECT_EQ(log.Take(), "deactivate");
    }
    form->SetFocus();
    SetForegroundWindow(form->Handle());
    ASSERT_TRUE(PumpUntil([] { return Application().Active(); }));
    Pump();
    EXPECT_EQ(log.Take(), "activate");

    // Whoever posts the notice to the application's window has the event fire there.
    PostMessageA(Application().Handle(), CM_DEACTIVATE, 0, 0);
    Pump();
    EXPECT_EQ(log.Take(), "deactivate");
}

/// Something that puts handlers of its own in and takes them out again, as a non-visual component does.
class THandlerSwapper : public TComponent {
    RYX_CLASS(THandlerSwapper, TComponent)
    static void Describe(TClassBuilder<THandlerSwapper>&) {}

public:
    static constexpr WPARAM kCommand = 0x10;

    using TComponent::TComponent;

    void Install() {
        saved_ = Application().OnException;
        Application().OnException = {this, &THandlerSwapper::Caught};
        Application().HookMainWindow({this, &THandlerSwapper::Hook});
    }

    /// Gives back what was there, unless someone has replaced ours meanwhile.
    void Uninstall() {
        if (Application().OnException == TExceptionEvent(this, &THandlerSwapper::Caught))
            Application().OnException = saved_;
        Application().UnhookMainWindow({this, &THandlerSwapper::Hook});
    }

    std::string Seen;

private:
    void Caught(TObject*, const Exception& error) { Seen += "caught " + error.Message() + ", "; }
    void Hook(TMessage& message, bool& handled) {
        if (message.Msg != WM_SYSCOMMAND || message.WParam != kCommand) return;
        Seen += "command, ";
        handled = true;
    }

    TExceptionEvent saved_;
};

TEST(ApplicationTest, HandlersCanBeSavedReplacedAndGivenBack) {
    const auto raise = [] {
        try {
            throw Exception("Broken");
        } catch (...) {
            Application().HandleException(nullptr);
        }
    };
    std::string seen;
    const TExceptionEvent first = [&](TObject*, const Exception& error) { seen += "first " + error.Message(); };
    Application().OnException = first;
    const auto swapper = Create<THandlerSwapper>();
    swapper->Install();
    EXPECT_FALSE(Application().OnException == first);
    raise();
    // A command chosen from the task bar button's menu reaches the hook once and goes no further.
    HMENU menu = GetSystemMenu(Application().Handle(), FALSE);
    AppendMenuA(menu, MF_STRING, THandlerSwapper::kCommand, "Extra");
    SendMessageA(Application().Handle(), WM_SYSCOMMAND, THandlerSwapper::kCommand, 0);
    swapper->Uninstall();
    GetSystemMenu(Application().Handle(), TRUE);
    EXPECT_EQ(swapper->Seen, "caught Broken, command, ");
    EXPECT_TRUE(Application().OnException == first);
    raise();
    SendMessageA(Application().Handle(), WM_SYSCOMMAND, THandlerSwapper::kCommand, 0);
    EXPECT_EQ(swapper->Seen, "caught Broken, command, ");
    EXPECT_EQ(seen, "first Broken");

    // Another handler that came in meanwhile stays.
    swapper->Install();
    const TExceptionEvent later = [](TObject*, const Exception&) {};
    Application().OnException = later;
    swapper->Uninstall();
    EXPECT_TRUE(Application().OnException == later);
}

/// Hands the application the handlers that a form file gave it, as a component of application settings does.
class TApplicationEvents : public TComponent {
    RYX_CLASS(TApplicationEvents, TComponent)
    static void Describe(TClassBuilder<TApplicationEvents>&);

public:
    using TComponent::TComponent;

    TNotifyEvent OnDeactivate;
    TShowHintEvent OnShowHint;
    THelpEvent OnHelp;
    TIdleEvent OnIdle;
    TMessageEvent OnMessage;
    TExceptionEvent OnException;

protected:
    void Loaded() override {
        Inherited::Loaded();
        if (OnDeactivate) Application().OnDeactivate = OnDeactivate;
        if (OnShowHint) Application().OnShowHint = OnShowHint;
        if (OnHelp) Application().OnHelp = OnHelp;
        if (OnIdle) Application().OnIdle = OnIdle;
        if (OnMessage) Application().OnMessage = OnMessage;
        if (OnException) Application().OnException = OnException;
    }
};

void TApplicationEvents::Describe(TClassBuilder<TApplicationEvents>& events) {
    events.Event("OnDeactivate", &TApplicationEvents::OnDeactivate);
    events.Event("OnShowHint", &TApplicationEvents::OnShowHint);
    events.Event("OnHelp", &TApplicationEvents::OnHelp);
    events.Event("OnIdle", &TApplicationEvents::OnIdle);
    events.Event("OnMessage", &TApplicationEvents::OnMessage);
    events.Event("OnException", &TApplicationEvents::OnException);
}

class TEventsForm : public TForm {
    RYX_CLASS(TEventsForm, TForm)
    static void Describe(TClassBuilder<TEventsForm>&);

public:
    using TForm::TForm;

    void Deactivated() {}
    void ShowingHint(std::string&, bool&, THintInfo&) {}
    void Helping(UINT, ULONG_PTR, bool&) {}
    void Idling(TObject*, bool&) {}
    void Resting(TObject*, bool&) {}
    void Messaging(MSG&, bool&) {}
    void Failed(TObject*, const Exception&) {}
};

void TEventsForm::Describe(TClassBuilder<TEventsForm>& form) {
    form.Method("Deactivated", &TEventsForm::Deactivated);
    form.Method("ShowingHint", &TEventsForm::ShowingHint);
    form.Method("Helping", &TEventsForm::Helping);
    form.Method("Idling", &TEventsForm::Idling);
    form.Method("Messaging", &TEventsForm::Messaging);
    form.Method("Failed", &TEventsForm::Failed);
}

TEST(ApplicationTest, ItsEventsCanBeGivenByAFormFileAndKnownAgain) {
    RegisterClasses<TApplicationEvents>();
    const auto form = Create<TEventsForm>();
    ReadFormText(R"(object Main: TEventsForm
  object Events: TApplicationEvents
    OnDeactivate = Deactivated
    OnShowHint = ShowingHint
    OnHelp = Helping
    OnIdle = Idling
    OnMessage = Messaging
    OnException = Failed
  end
end)",
                 *form);
    TEventsForm* self = form.get();
    EXPECT_TRUE(Application().OnDeactivate == TNotifyEvent(self, &TEventsForm::Deactivated));
    EXPECT_TRUE(Application().OnShowHint == TShowHintEvent(self, &TEventsForm::ShowingHint));
    EXPECT_TRUE(Application().OnHelp == THelpEvent(self, &TEventsForm::Helping));
    EXPECT_TRUE(Application().OnIdle == TIdleEvent(self, &TEventsForm::Idling));
    EXPECT_TRUE(Application().OnMessage == TMessageEvent(self, &TEventsForm::Messaging));
    EXPECT_TRUE(Application().OnException == TExceptionEvent(self, &TEventsForm::Failed));
    EXPECT_FALSE(Application().OnIdle == TIdleEvent(self, &TEventsForm::Resting));
}

TEST(ApplicationTest, AsksOnHelpBeforeWindows) {
    std::vector<std::pair<UINT, ULONG_PTR>> asked;
    bool take = true;
    Application().OnHelp = [&](UINT command, ULONG_PTR data, bool& callHelp) {
        asked.emplace_back(command, data);
        callHelp = !take;
    };
    Application().SetHelpFile("");
    EXPECT_TRUE(Application().HelpContext(42));
    take = false;
    EXPECT_FALSE(Application().HelpContext(7));  // With no help file Windows is not asked.
    const std::vector<std::pair<UINT, ULONG_PTR>> expected = {{HELP_CONTEXT, 42}, {HELP_CONTEXT, 7}};
    EXPECT_EQ(asked, expected);
}

TEST(ApplicationTest, StartsWithTheUsualHintSettings) {
    const auto fresh = Create<TApplication>();
    EXPECT_EQ(fresh->HintPause(), 500);
    EXPECT_EQ(fresh->HintShortPause(), 50);
    EXPECT_EQ(fresh->HintHidePause(), 2500);
    EXPECT_EQ(fresh->HintColor(), clInfoBk);
    EXPECT_TRUE(fresh->ShowHint());
    EXPECT_TRUE(fresh->UpdateFormatSettings());
    EXPECT_TRUE(fresh->ShowMainForm());
    EXPECT_FALSE(fresh->Terminated());
}

}  // namespace
}  // namespace ryx::test
