#include <ryx/foundation/core/ryx_application.h>

#include <ryx/platform/runtime/environment.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/screen.h>

#include "support/fake_call.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

TEST(RYXApplication, EditModeAnnouncesOnlyChanges) {
    using enum TRYXEditMode;
    TEventLog log;
    RYXApplication().OnEditModeChange = log.Handler("change");
    RYXApplication().SetEditMode({emInsert});
    EXPECT_EQ(log.Take(), "");
    RYXApplication().SetEditMode({emInsert, emCtrl});
    EXPECT_EQ(log.Take(), "change");
}

TEST(RYXApplication, TheBrushPatternChangesColourAndTheBlackOneStays) {
    const auto checker = [](const std::string& even, const std::string& odd) {
        const std::string rows = even + " " + odd + " ";
        return rows + rows + rows + rows;
    };
    const TBitmap& blue = RYXApplication().GetBrushBitmap(clBlue);
    HBITMAP drawn = blue.Handle();
    EXPECT_EQ(RYXApplication().GetBrushBitmap(clBlue).Handle(), drawn);

    const TBitmap& black = RYXApplication().GetBitmap();
    // It is a copy of the brush pattern, which it has made black: the two share one image.
    EXPECT_EQ(RYXApplication().GetBrushBitmap(clBlack).Handle(), black.Handle());
    EXPECT_TRUE(LooksLike(RYXApplication().GetBrushBitmap(clRed), checker("WRWRWRWR", "RWRWRWRW")));
    EXPECT_TRUE(LooksLike(black, checker("W#W#W#W#", "#W#W#W#W")));
}

TEST(RYXApplication, TheBrushPatternOfASystemColourFollowsTheScheme) {
    COLORREF face = RGB(0, 0, 255);
    const TFakeCall<decltype(GetSysColor)> scheme("GetSysColor", [&face](int) { return face; });
    RYXApplication().GetBrushBitmap(clBtnFace);
    face = RGB(255, 0, 0);
    EXPECT_TRUE(LooksLike(TSnapshot(RYXApplication().GetBrushBitmap(clBtnFace)).Part({0, 0, 2, 2}), "WR RW"));
}

TEST(RYXApplication, TheStopWatchCountsFromItsLastStart) {
    constexpr int kHour = 3'600'000;
    EXPECT_EQ(RYXApplication().STWStop(), 0U);
    RYXApplication().STWStart();
    AdvanceTime(5 * kHour);
    RYXApplication().STWStart();
    AdvanceTime(kHour);
    EXPECT_EQ(RYXApplication().STWStop() / kHour, 1U);
    EXPECT_EQ(RYXApplication().STWStop(), 0U);
    EXPECT_GT(RYXApplication().GetTimerFrequency(), 0);
}

TEST(RYXApplication, TheDefaultRegistryPathLeavesOutBlankParts) {
    const struct {
        std::string Company, Title, Version, Path;
    } cases[] = {
        {"", "Demo", "  ", R"(Software\Demo\)"},
        {"Acme\\", "Demo", "2.0", R"(Software\Acme\Demo\2.0\)"},
        {" ", " ", "", "Software\\" + ParamStr(0) + "\\"},
    };
    for (const auto& [company, title, version, path] : cases) {
        RYXApplication().SetCompany(company);
        RYXApplication().SetVersion(version);
        Application().SetTitle(title);
        EXPECT_EQ(RYXApplication().GetDefaultRegPath(), path);
    }
}

TEST(RYXApplication, TheLinkCursorPointsWithItsFingerTip) {
    HCURSOR cursor = Screen().CursorHandle(kLinkCursor);
    ASSERT_NE(cursor, StandardCursor(crArrow));

    TBitmap picture({32, 32});
    picture.Canvas().Brush().SetColor(clRed);
    picture.Canvas().FillRect({0, 0, 32, 32});
    DrawIconEx(picture.Canvas().Handle(), 0, 0, cursor, 32, 32, 0, nullptr, DI_NORMAL);
    EXPECT_TRUE(LooksLike(TSnapshot(picture).Part({4, 0, 10, 2}), "RR##RR R#WW#R"));

    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(cursor, &info));
    const TOwnedBitmap mask(info.hbmMask);
    const TOwnedBitmap colors(info.hbmColor);
    EXPECT_EQ(info.xHotspot, 6U);
    EXPECT_EQ(info.yHotspot, 0U);
}

// Runs only as the second process of the next test.
TEST(RYXApplication, DISABLED_FindsTheFirstProcess) {
    constexpr UINT kFound = 42;
    TerminateProcess(GetCurrentProcess(), RYXApplication().AlreadyRunning() ? kFound : 0);
}

TEST(RYXApplication, OnlyASecondProcessIsAlreadyRunning) {
    std::string command = '"' + ParamStr(0) + "\" --gtest_also_run_disabled_tests --gtest_filter=*FindsTheFirstProcess";
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION second{};
    ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                               &startup, &second));
    const TKernelHandle process(second.hProcess);
    const TKernelHandle thread(second.hThread);

    DWORD exitCode = 0;
    WaitForSingleObject(process.get(), INFINITE);
    GetExitCodeProcess(process.get(), &exitCode);
    EXPECT_EQ(exitCode, 42U);
    EXPECT_FALSE(RYXApplication().AlreadyRunning());
}

TEST(RYXApplication, QuitWindowsEndsTheApplicationOnlyIfWindowsAgrees) {
    using enum TRYXExitCode;
    std::optional<UINT> exitFlags;
    bool windowsAgrees = false;
    const TFakeCall<decltype(ExitWindowsEx)> exit("ExitWindowsEx", [&](UINT flags, DWORD) {
        exitFlags = flags;
        return windowsAgrees;
    });
    {
        const TFakeCall<decltype(OpenProcessToken)> refusal("OpenProcessToken", [](auto...) { return FALSE; });
        EXPECT_FALSE(RYXApplication().QuitWindows(ecQuit));
        EXPECT_EQ(exitFlags, std::nullopt);
    }
    for (const auto& [code, flags] : {std::pair{ecRestart, 0U}, {ecQuit, 5U}, {ecReboot, 6U}}) {
        EXPECT_FALSE(RYXApplication().QuitWindows(code));
        EXPECT_EQ(exitFlags, flags);
    }
    Pump();
    EXPECT_FALSE(Application().Terminated());

    windowsAgrees = true;
    EXPECT_TRUE(RYXApplication().QuitWindows(ecReboot));
    Pump();
    EXPECT_TRUE(Application().Terminated());
}

}  // namespace
}  // namespace ryx::test
