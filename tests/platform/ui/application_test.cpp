#include <ryx/platform/ui/application.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/runtime/format_settings.h>
#include <ryx/platform/ui/form.h>

#include "support/test_bed.h"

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
    // A second application that goes takes the exception reporter of the first with it.
    SetExceptionReporter([](TObject* sender) { Application().HandleException(sender); });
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
    const TModalAnswer answer(IDOK);
    handle(EAbort("silent"));
    handle(std::runtime_error("Disk full"));
    EXPECT_EQ(answer.Caption(), "Sample");
    EXPECT_EQ(answer.Text(), "Disk full.");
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

TEST(ApplicationTest, ReadsTheFormatsAgainWhenTheSettingsChange) {
    for (const bool update : {false, true}) {
        FormatSettings().DecimalSeparator = '#';
        Application().SetUpdateFormatSettings(update);
        SendMessageA(Application().Handle(), WM_SETTINGCHANGE, 0, 0);
        EXPECT_EQ(FormatSettings().DecimalSeparator, update ? '.' : '#');
    }
}

}  // namespace
}  // namespace ryx::test
