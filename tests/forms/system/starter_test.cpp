#include <ryx/forms/system/starter.h>

#include <ryx/foundation/base/paths.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/runtime/win32.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXStarterOperation;
using enum TRYXStarterOptions;

/// A starter whose clock the test sets.
class TClockedStarter : public TRYXStarter {
    RYX_CLASS(TClockedStarter, TRYXStarter)
    static void Describe(TClassBuilder<TClockedStarter>&) {}

public:
    using TRYXStarter::TRYXStarter;
    TDateTime now = CombineDateTime(EncodeDate(2020, 5, 1), EncodeTime(12, 0, 0));

protected:
    TDateTime CurrentTime() const override { return now; }
};

/// A key of the shell's classes with its default value, for the length of a test. The shell reads only the merged
/// view of the classes, so the test prefix's own are changed and put back.
class TClassKey {
public:
    TClassKey(std::string key, const std::string& value) : key_(std::move(key)) {
        char old[MAX_PATH] = {};
        LONG size = sizeof old;
        if (RegQueryValueA(HKEY_CLASSES_ROOT, key_.c_str(), old, &size) == ERROR_SUCCESS) old_ = old;
        RegSetValueA(HKEY_CLASSES_ROOT, key_.c_str(), REG_SZ, value.c_str(), 0);
    }
    ~TClassKey() {
        if (old_) {
            RegSetValueA(HKEY_CLASSES_ROOT, key_.c_str(), REG_SZ, old_->c_str(), 0);
        } else {
            // A key that was not there goes with all that was made for it.
            RegDeleteTreeA(HKEY_CLASSES_ROOT, key_.substr(0, key_.find('\\')).c_str());
        }
    }
    TClassKey(const TClassKey&) = delete;
    TClassKey& operator=(const TClassKey&) = delete;

private:
    std::string key_;
    std::optional<std::string> old_;
};

constexpr TDateTime kSecond = 1.0 / (24 * 60 * 60);

class Starter : public TFormTest {
protected:
    Starter() {
        starter.OnBeforeStart = [this](TObject* sender) { Log.Add(sender == &starter ? "before" : "?"); };
        starter.OnAfterStart = [this](TObject* sender) { Log.Add(sender == &starter ? "after" : "?"); };
        starter.OnError = [this](TObject* sender) { Log.Add(sender ? "?" : "error"); };
    }

    /// Ticks the end watch until the process has been seen to end.
    bool WatchUntilFinished() {
        for (int i = 0; i < 100 && !finished; ++i) {
            Sleep(50);
            AdvanceTime(500);
        }
        return finished;
    }

    TClockedStarter& starter = Form().Make<TClockedStarter>();
    bool finished = false;
};

TEST_F(Starter, EachOptionGivesItsShowCommand) {
    const std::pair<TRYXStarterOptions, int> cases[] = {
        {soSW_HIDE, 0},   {soSW_MAXIMIZE, 3},      {soSW_MINIMIZE, 6},      {soSW_RESTORE, 9},
        {soSW_SHOW, 5},   {soSW_SHOWMAXIMIZED, 3}, {soSW_SHOWMINIMIZED, 2}, {soSW_SHOWMINNOACTIVE, 7},
        {soSW_SHOWNA, 8}, {soSW_SHOWNORMAL, 1}};
    for (const auto& [option, command] : cases)
        EXPECT_EQ(TRYXStarter::ShowCommand(option), command) << static_cast<int>(option);
}

TEST_F(Starter, AFileThatIsNotThereIsAnErrorAndIsNotWatched) {
    const TTempFolder folder;
    starter.SetCommand(folder.Path("missing.exe"));
    starter.OnFinished = Log.Handler("finished");
    {
        // The shell tells the user first.
        const TModalAnswer answer(IDOK);
        starter.Execute();
    }
    EXPECT_EQ(Log.Take(), "before, error, after");
    EXPECT_EQ(starter.GetLastError(), 2);
    EXPECT_EQ(starter.ProcessHandle(), nullptr);
    AdvanceTime(2000);
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(Starter, AProgramThatCannotRunIsAnErrorToo) {
    const TTempFolder folder;
    starter.SetCommand(folder.Write("broken.exe", "not a program"));
    starter.OnFinished = Log.Handler("finished");
    {
        const TModalAnswer answer(IDOK);
        starter.Execute();
    }
    EXPECT_EQ(Log.Take(), "before, error, after");
    // The shell's code for a file that is no program, which is none of its usual error codes.
    EXPECT_EQ(starter.GetLastError(), ERROR_BAD_FORMAT);
    EXPECT_EQ(starter.ProcessHandle(), nullptr);
    AdvanceTime(2000);
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(Starter, TellsWhenTheProcessHasEndedAndThenLetsItGo) {
    starter.SetCommand("cmd.exe");
    starter.SetParameters("/c exit 3");
    starter.SetStartOption(soSW_HIDE);
    starter.OnFinished = [this](TObject* sender) {
        Log.Add(sender == &starter ? "finished" : "?");
        finished = true;
    };
    starter.Execute();
    EXPECT_EQ(Log.Take(), "before, after");
    EXPECT_EQ(starter.GetLastError(), 0);
    ASSERT_TRUE(WatchUntilFinished());
    EXPECT_EQ(Log.Take(), "finished");
    EXPECT_EQ(starter.ProcessHandle(), nullptr);
    // Nothing is left to end.
    starter.TerminateProcess();
    EXPECT_EQ(starter.GetLastError(), 0);
    AdvanceTime(2000);
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(Starter, WaitReturnsOnceTheProcessHasEnded) {
    starter.SetCommand("cmd.exe");
    starter.SetParameters("/c exit 4");
    starter.SetStartOption(soSW_HIDE);
    starter.SetWait(true);
    starter.Execute();
    ASSERT_NE(starter.ProcessHandle(), nullptr);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(starter.ProcessHandle(), &code));
    EXPECT_EQ(code, 4u);
}

TEST_F(Starter, AProcessThatEndsWith259IsTakenAsRunning) {
    starter.SetCommand("cmd.exe");
    starter.SetParameters("/c exit 259");
    starter.SetStartOption(soSW_HIDE);
    starter.SetWait(true);
    starter.OnFinished = Log.Handler("finished");
    starter.Execute();
    Log.Take();
    AdvanceTime(3000);
    EXPECT_EQ(Log.Take(), "");
    EXPECT_NE(starter.ProcessHandle(), nullptr);
}

TEST_F(Starter, EndsTheProcessThatItStarted) {
    if (SecondProcessArgument()) return Sleep(20'000);
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    starter.SetCommand(program);
    starter.SetParameters(std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name() +
                          " --ryx-second-process=sleep");
    starter.SetStartOption(soSW_HIDE);
    starter.OnFinished = [this](TObject*) { finished = true; };
    starter.Execute();
    ASSERT_NE(starter.ProcessHandle(), nullptr);
    AdvanceTime(1000);
    EXPECT_FALSE(finished);

    starter.TerminateProcess();
    EXPECT_EQ(starter.GetLastError(), 0);
    ASSERT_TRUE(WatchUntilFinished());
    EXPECT_EQ(starter.ProcessHandle(), nullptr);
}

TEST_F(Starter, PrintsThroughTheDocumentsAssociation) {
    const TTempFolder folder;
    const std::string document = folder.Write("letter.ryxdoc", "Dear reader");
    const TClassKey extension(".ryxdoc", "RyxTestDocument");
    const TClassKey print("RyxTestDocument\\shell\\print\\command", "cmd.exe /c copy \"%1\" \"%1.printed\"");

    starter.SetCommand(document);
    starter.SetStartOperation(smPrint);
    starter.SetStartOption(soSW_HIDE);
    starter.SetWait(true);
    starter.Execute();
    EXPECT_EQ(Log.Take(), "before, after");
    EXPECT_EQ(folder.Read("letter.ryxdoc.printed"), "Dear reader");
}

TEST_F(Starter, ExploringOpensTheFolderOfTheCommand) {
    const TTempFolder folder;
    const TClassKey explore("Folder\\shell\\explore\\command",
                            "cmd.exe /c echo %1>\"" + folder.Path("explored.txt") + "\"");

    const std::string data = RYXSlashAdd(folder.Path("Data"));
    CreateDirectoryA(data.c_str(), nullptr);
    starter.SetCommand(data + "report.txt");
    starter.SetParameters("/ignored");
    starter.SetDefaultDir("C:\\nowhere");
    starter.SetStartOperation(smExplore);
    starter.SetStartOption(soSW_HIDE);
    starter.SetWait(true);
    starter.Execute();
    EXPECT_EQ(Log.Take(), "before, after");
    EXPECT_THAT(folder.Read("explored.txt"), testing::StartsWith(data));
}

TEST_F(Starter, NeedsATimerOfTheApplication) {
    std::vector<TRYXTimerIdent> taken;
    for (TRYXTimerIdent ident; (ident = RYXApplication().AddTimer(1000, nullptr)) != 0;) taken.push_back(ident);
    EXPECT_THROW(Form().Make<TRYXStarter>(), EOutOfResources);
    RYXApplication().RemoveTimer(taken.back());
    // The auto-start's timer is there; the end watch finds none.
    auto& another = Form().Make<TRYXStarter>();
    another.SetCommand("cmd.exe");
    another.SetParameters("/c exit 0");
    another.SetStartOption(soSW_HIDE);
    another.SetWait(true);
    another.OnFinished = Log.Handler("finished");
    EXPECT_THROW(another.Execute(), EOutOfResources);
    for (const TRYXTimerIdent ident : taken) RYXApplication().RemoveTimer(ident);
}

class StarterOnItsOwn : public Starter {
protected:
    StarterOnItsOwn() {
        starter.SetCommand("cmd.exe");
        starter.SetParameters("/c exit 0");
        starter.SetStartOption(soSW_HIDE);
    }

    void Tick(TDateTime advance) {
        starter.now += advance;
        AdvanceTime(1000);
    }
};

TEST_F(StarterOnItsOwn, StartsOnceWhenTheClockPassesTheStartTime) {
    starter.StartTime().SetDateTime(starter.now + 2.5 * kSecond);
    starter.SetAutoStart(true);
    Tick(kSecond);
    EXPECT_EQ(Log.Take(), "");
    // The tick that would have seen the start second comes late.
    Tick(4 * kSecond);
    EXPECT_EQ(Log.Take(), "before, after");
    Tick(kSecond);
    Tick(kSecond);
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(StarterOnItsOwn, ATimeAlreadyPastStartsNothing) {
    starter.StartTime().SetDateTime(starter.now - 10 * kSecond);
    starter.SetAutoStart(true);
    Tick(kSecond);
    Tick(kSecond);
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(StarterOnItsOwn, SwitchedOffItStartsNothing) {
    starter.StartTime().SetDateTime(starter.now + 2 * kSecond);
    starter.SetAutoStart(true);
    starter.SetAutoStart(false);
    Tick(3 * kSecond);
    EXPECT_EQ(Log.Take(), "");
}

}  // namespace
}  // namespace ryx::test
