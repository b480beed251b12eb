#include <ryx/foundation/core/ryx_application.h>

#include <ryx/platform/runtime/date_text.h>
#include <ryx/platform/runtime/environment.h>
#include <ryx/platform/runtime/file_stream.h>
#include <ryx/platform/runtime/path.h>
#include <ryx/platform/system/hidden_window.h>
#include <ryx/platform/ui/application.h>

#include "support/fake_call.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXApplicationOption;
using enum TRYXLogAction;

class Log : public testing::Test {
protected:
    Log() {
        // These keep the clock out of the text.
        FormatSettings().ShortDateFormat = "'today'";
        FormatSettings().LongTimeFormat = "'now'";
        Application().SetTitle("Demo");
        App.SetLogPrefix(TRYXPathPrefix::ppFixed);
        App.SetLogName(Folder.Path("demo"));
    }

    std::string Text() const { return Folder.Read("demo.LOG"); }

    static std::string Header(const std::string& moreLines = "") {
        return "\r\nLogFile started: today now\r\nApplication    : Demo\r\nPath/ExeName   : " + ParamStr(0) + "\r\n" +
               moreLines + std::string(80, '*') + "\r\n\r\nEntries:\r\n";
    }

    /// Leaves a file that is one byte too large, and returns its text.
    std::string Overfill(TRYXLogAction action) {
        App.SetOptions({});
        App.SetLogMaxsize(101);
        App.SetLogMaxAction(action);
        std::string text(102, 'x');
        Folder.Write("demo.LOG", text);
        return text;
    }

    void Raise(TObject* sender) {
        try {
            throw Exception("boom", reinterpret_cast<const void*>(0x401A2B));
        } catch (const Exception& error) {
            App.HandleException(sender, error);
        }
    }

    TTempFolder Folder;
    TRYXApplication& App = RYXApplication();
};

TEST_F(Log, ARunStartsAnEmptyFileWithAHeaderAndNumbersItsEntries) {
    Folder.Write("demo.LOG", "last run\r\n");
    for (const char* text : {"one", "#Line", "#CR", "#line", "#Header"}) App.LogWrite(text);
    EXPECT_EQ(Text(), Header() + "00001: one\r\n" + std::string(80, '*') + "\r\n\r\n00002: #line\r\n" + Header());
}

TEST_F(Log, OptionsShapeTheHeaderAndTheEntries) {
    Folder.Write("demo.LOG", "last run\r\n");
    App.SetOptions({aoLogHeader, aoLogTime, aoLogDate});
    App.SetVersion("2.0");
    App.OnHeaderWrite = [](TObject*, TRYXLogFile& file) { file.WriteLine("Licence"); };
    App.LogWrite("100%");
    App.SetOptions({aoLogNr, aoLogAlwaysClear});
    App.LogWrite("two");
    EXPECT_EQ(Text(),
              "last run\r\n" + Header("Version        : 2.0\r\nLicence\r\n") + "100% [now] [today]\r\n00002: two\r\n");
}

TEST_F(Log, TheNameFollowsThePrefix) {
    App.SetLogPrefix(TRYXPathPrefix::ppProgram);
    EXPECT_EQ(App.LogName(), ExtractFilePath(ParamStr(0)) + "demo.LOG");
    App.SetLogName("  ");
    EXPECT_EQ(App.LogName(), ChangeFileExt(ParamStr(0), ".LOG"));
    App.SetLogName("D:\\a.b\\trace.txt");
    App.SetLogPrefix(TRYXPathPrefix::ppWindows);
    EXPECT_EQ(App.LogName(), RYXWindowsDirectory() + "\\trace.txt");
}

TEST_F(Log, AFileOverTheLimitGrowsIsClearedOrIsBackedUp) {
    const std::string full = Overfill(laNone);
    App.LogWrite("a");
    EXPECT_EQ(Text(), full + "a\r\n");

    Overfill(laClearLog);
    App.LogWrite("b");
    EXPECT_EQ(Text(), Header() + "b\r\n");

    Folder.Write("demo.l0", "older");
    Overfill(laBackupLog);
    App.LogWrite("c");
    EXPECT_EQ(Text(), Header() + "c\r\n");
    EXPECT_EQ(Folder.Read("demo.l0"), "older");
    EXPECT_EQ(Folder.Read("demo.l1"), full);
}

TEST_F(Log, TheLimitMustBeExceededAndAbove100) {
    for (const int limit : {102, 100, -1}) {
        const std::string full = Overfill(laClearLog);
        App.SetLogMaxsize(limit);
        App.LogWrite("a");
        EXPECT_EQ(Text(), full + "a\r\n") << limit;
    }
}

TEST_F(Log, CancellingAtTheLimitDropsTheEntry) {
    const std::string full = Overfill(laClearLog);
    App.OnMaxLogSize = [&](TObject*, const std::string& name, bool& cancel) { cancel = name == App.LogName(); };
    App.LogWrite("a");
    EXPECT_EQ(Text(), full);
}

TEST_F(Log, ABackupHandlesMessagesAndKeepsWhatTheyLog) {
    Overfill(laBackupLog);
    const THiddenWindow window([this](TMessage& message) {
        if (message.Msg != WM_USER) return;
        App.SetLogMaxsize(-1);
        App.LogWrite("message");
    });
    PostMessageA(window.Handle(), WM_USER, 0, 0);
    App.LogWrite("a");
    EXPECT_EQ(Text(), Header() + "a\r\nmessage\r\n");
}

TEST_F(Log, TheHandlerAtTheLimitMayLog) {
    const std::string full = Overfill(laBackupLog);
    App.OnMaxLogSize = [this] { App.LogWrite("full"); };
    App.LogWrite("a");
    EXPECT_EQ(Folder.Read("demo.l0"), full + "full\r\n");
    EXPECT_EQ(Text(), Header() + "a\r\n");
}

TEST_F(Log, AnEntryFromInsideTheHeaderIsDropped) {
    App.OnHeaderWrite = [this] { App.LogWrite("nested"); };
    App.LogWrite("one");
    EXPECT_EQ(Text(), Header() + "00001: one\r\n");
}

TEST_F(Log, AFailedBackupKeepsTheLog) {
    const std::string full = Overfill(laBackupLog);
    const TFileStream viewer(App.LogName(), TFileMode::fmOpenRead, TFileShare::fmShareDenyNone);
    App.LogWrite("a");
    EXPECT_EQ(Text(), full + "a\r\n");
}

TEST_F(Log, OnlyAFailedWriteRaisesAndTheRunHasThenNotBegun) {
    App.SetLogName(Folder.Path("missing\\demo"));
    App.LogWrite("dropped");

    App.SetLogName(Folder.Path("demo"));
    {
        const TFakeCall<decltype(WriteFile)> fullDisk("WriteFile", [](auto...) { return FALSE; });
        EXPECT_THROW(App.LogWrite("failed"), EInOutError);
    }
    App.LogWrite("one");
    EXPECT_EQ(Text(), Header() + "00001: one\r\n");
}

TEST_F(Log, AnExceptionIsLoggedWithItsSenderAndShown) {
    App.SetOptions({aoLogException});
    App.LogException(nullptr);
    const auto named = Create<TComponent>();
    named->SetName("Pump");
    for (TObject* sender : std::initializer_list<TObject*>{nullptr, &App, named.get()}) {
        const TModalAnswer answer(IDOK);
        Raise(sender);
        EXPECT_THAT(answer.Text(), testing::StartsWith("boom"));
    }
    EXPECT_EQ(Text(),
              "boom, Address: 00401A2B\r\n"
              "TRYXApplication: boom, Address: 00401A2B\r\n"
              "TComponent (Name: Pump): boom, Address: 00401A2B\r\n");
}

TEST_F(Log, AnExceptionIsNotLoggedUnaskedOrWhenCancelled) {
    {
        const TModalAnswer answer(IDOK);
        Raise(nullptr);
    }
    App.SetOptions({aoLogException});
    App.OnException = [](TObject*, const Exception&, bool& cancel) { cancel = true; };
    Raise(nullptr);
    EXPECT_EQ(Text(), "");
}

}  // namespace
}  // namespace ryx::test
