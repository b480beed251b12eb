#include <ryx/forms/system/sys_info.h>

#include <ryx/platform/runtime/files.h>

#include "support/fake_call.h"
#include "support/test_bed.h"

#include <string>

namespace ryx::test {
namespace {

using T = TRYXSysInfo;

class SysInfo : public TFormTest {
protected:
    SysInfo() : info(Make<TRYXSysInfo>()) {}

    TRYXSysInfo& info;
};

TEST_F(SysInfo, TheResourcesThatOnlyOldSystemsCountReadAsNone) {
    for (const int index : {T::FreeGdiRes, T::FreeUsrRes, T::FreeSysRes}) EXPECT_EQ(info.GetString(index), "0 %");
    const std::string load = info.GetString(T::MemoryLoaded);
    EXPECT_EQ(load.substr(load.size() - 2), " %");
    EXPECT_EQ(info.GetString(99), "");
    EXPECT_EQ(info.GetInteger(99), 0);
}

TEST_F(SysInfo, TellsTheSystemsFacts) {
    EXPECT_EQ(info.GetString(T::DefaultLanguageString).substr(0, 7), "English");
    EXPECT_EQ(info.GetInteger(T::DefaultLanguageID), 0x409);
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, MAX_PATH);
    EXPECT_EQ(info.GetString(T::WinPath), windows);
    EXPECT_EQ(info.GetString(T::TempPath).back(), '\\');
    EXPECT_EQ(info.GetInteger(T::ScreenWidth), 1280);
    EXPECT_EQ(info.GetInteger(T::ScreenHeight), 1024);
    EXPECT_EQ(info.GetInteger(T::ScreenPPi), 96);
    EXPECT_EQ(info.GetScreenRect(), TRect(0, 0, 1280, 1024));
    const TRect work = info.GetWorkRect();
    EXPECT_TRUE(work.Width() > 0 && work.Right <= 1280 && work.Bottom <= 1024);
    EXPECT_GT(info.ProcessorNumber(), 0);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(info.ColorDepth(), GetDeviceCaps(screen, BITSPIXEL));
    ReleaseDC(nullptr, screen);
}

TEST_F(SysInfo, GivesTheMemoryInKilobytesBeyondTwoGigabytes) {
    constexpr DWORDLONG kGigabyte = DWORDLONG{1} << 30;
    const TFakeCall<decltype(GlobalMemoryStatusEx)> memory("GlobalMemoryStatusEx", [&](MEMORYSTATUSEX* status) {
        status->ullTotalPhys = 6 * kGigabyte + 1023;
        status->ullAvailPhys = 3 * kGigabyte + 512;
        status->ullTotalPageFile = 5 * kGigabyte;
        status->ullAvailPageFile = 2047;
        status->ullTotalVirtual = DWORDLONG{128} << 40;
        status->ullAvailVirtual = DWORDLONG{2} << 40;
        return TRUE;
    });
    // Whole kilobytes, the part of one left out; what an integer cannot hold gives the largest one.
    const struct {
        int Index;
        int Kilobytes;
    } cases[] = {{T::MemPhysTotal, 6291456}, {T::MemPhysFree, 3145728},     {T::MemPageTotal, 5242880},
                 {T::MemPageFree, 1},        {T::MemVirtTotal, 2147483647}, {T::MemVirtFree, 2147483647}};
    for (const auto& c : cases) EXPECT_EQ(info.GetInteger(c.Index), c.Kilobytes) << c.Index;
}

TEST_F(SysInfo, AFormFileThatSetsAnInformationPropertyLoadsAndChangesNothing) {
    const auto form = Create<TForm>();
    ReadFormText(
        "object Form: TForm\n object Info: TRYXSysInfo\n CurrentUser = 'x'\n MemPhysTotal = 5\n"
        " ScreenWidth = 7\n PlusAvailable = False\n ProcessorNumber = 200\n ColorDepth = 1\n end\nend",
        *form);
    const auto& read = form->Component<TRYXSysInfo>("Info");
    EXPECT_EQ(read.GetString(T::CurrentUser), info.GetString(T::CurrentUser));
    EXPECT_NE(read.GetString(T::CurrentUser), "x");
    EXPECT_EQ(read.GetInteger(T::ScreenWidth), 1280);
    EXPECT_TRUE(read.GetBool(T::PlusAvailable));
    EXPECT_EQ(read.ProcessorNumber(), info.ProcessorNumber());
    EXPECT_NE(read.ColorDepth(), 1);
}

TEST_F(SysInfo, SwitchesTheLockKeysOnlyWhenTheyDiffer) {
    const TThrowAwayProfile profile;
    for (const int index : {T::NumLockState, T::CapsLockState, T::ScrollLockState}) {
        const bool was = info.GetBool(index);
        info.SetBool(index, was);
        Pump();
        EXPECT_EQ(info.GetBool(index), was) << index;
        info.SetBool(index, !was);
        EXPECT_TRUE(PumpUntil([&] { return info.GetBool(index) == !was; })) << index;
        info.SetBool(index, was);
        EXPECT_TRUE(PumpUntil([&] { return info.GetBool(index) == was; })) << index;
    }
}

TEST_F(SysInfo, WritesTheInterfaceSettingsIntoTheProfile) {
    const TThrowAwayProfile profile;
    // Wine keeps no minimize animation, so that one is left out here.
    for (const int index :
         {T::WarningBeep, T::ScreenSaveActive, T::FontSmoothing, T::DragFullWindows, T::SnapToDefaultButton}) {
        for (const bool value : {true, false}) {
            info.SetBool(index, value);
            EXPECT_EQ(info.GetBool(index), value) << index;
        }
    }
    EXPECT_TRUE(info.GetBool(T::PlusAvailable));

    info.SetKeyboardDelay(2);
    info.SetKeyboardSpeed(17);
    EXPECT_EQ(info.KeyboardDelay(), 2);
    EXPECT_EQ(info.KeyboardSpeed(), 17);
}

TEST_F(SysInfo, ReadsAndWritesTheRegionalSettings) {
    const TThrowAwayProfile profile;
    constexpr int kDateSeparator = 14, kShortDate = 24;
    EXPECT_EQ(info.GetLocale(kDateSeparator), "/");
    EXPECT_EQ(info.GetLocale(kShortDate), "M/d/yyyy");

    // Too long for the setting, a text is refused whole, as Windows does.
    info.SetLocale(kShortDate, std::string(2049, 'd'));
    info.SetLocale(kShortDate, std::string(80, 'd'));
    EXPECT_EQ(info.GetLocale(kShortDate), "M/d/yyyy");
    info.SetLocale(kDateSeparator, "----");
    EXPECT_EQ(info.GetLocale(kDateSeparator), "/");

    info.SetLocale(kDateSeparator, "-");
    EXPECT_EQ(info.GetLocale(kDateSeparator), "-");
    EXPECT_EQ(info.GetLocale(99), "Hallo");
}

TEST_F(SysInfo, ExpandsTheEnvironmentsVariablesInFull) {
    const std::string path(2000, 'p');
    ASSERT_TRUE(info.SetEnvironmentValue("RYX_PROBE", path));
    EXPECT_EQ(info.GetEnvironmentValue("RYX_PROBE"), "");
    EXPECT_EQ(info.GetEnvironmentValue("%RYX_PROBE%"), path);
    EXPECT_EQ(info.GetEnvironmentValue("<%RYX_PROBE%> 100%"), "<" + path + "> 100%");

    TStringList& environment = info.Environment();
    EXPECT_GE(environment.IndexOf("RYX_PROBE=" + path), 0);
    info.SetEnvironmentValue("RYX_PROBE", "");
    SetEnvironmentVariableA("RYX_PROBE", nullptr);
    EXPECT_LT(info.Environment().IndexOf("RYX_PROBE=" + path), 0);
}

TEST_F(SysInfo, ListsTheFontsSortedAndTheDrives) {
    const TStringList& fonts = info.AllFonts();
    ASSERT_GT(fonts.Count(), 1);
    for (int i = 1; i < fonts.Count(); ++i) EXPECT_LE(fonts[i - 1], fonts[i]);
    EXPECT_GE(fonts.IndexOf("Arial"), 0);

    TStringList drives;
    info.GetDriveList(drives);
    EXPECT_GE(drives.IndexOf("c:\\") >= 0 ? 0 : drives.IndexOf("C:\\"), 0);
    EXPECT_EQ(info.GetDriveInfo("C:\\").DriveType, DRIVE_FIXED);
    EXPECT_FALSE(info.GetDriveTypeString(DRIVE_FIXED).empty());

    const std::string temporary = info.GetFileName();
    EXPECT_TRUE(FileExists(temporary));
    RemoveFile(temporary);
}

TEST_F(SysInfo, SetsTheWallpaper) {
    const TThrowAwayProfile profile;
    TTempFolder folder;
    TBitmap picture(TSize{4, 4});
    const std::string file = folder.Path("paper.bmp");
    picture.SaveToFile(file);
    info.SetDesktopWallpaper(file);
    char shown[MAX_PATH] = {};
    SystemParametersInfoA(SPI_GETDESKWALLPAPER, MAX_PATH, shown, 0);
    EXPECT_EQ(std::string(shown), file);
}

}  // namespace
}  // namespace ryx::test
