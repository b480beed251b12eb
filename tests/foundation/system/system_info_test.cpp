/*
 * Checks the texts and numbers reported about the machine, its memory, disks, keys and versions,
 * and the running program. Most tests replace one Windows call with a TFakeCall and then read the
 * result through Info, which passes a divisor and an empty format to GetSystemInfoString. The
 * others ask the real system, so they expect Windows in c:\windows and a drive C.
 */
#include <ryx/foundation/system/system_info.h>

#include <ryx/foundation/system/computer.h>
#include <ryx/foundation/system/drives.h>
#include <ryx/foundation/system/memory.h>
#include <ryx/foundation/system/windows_version.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/runtime/path.h>
#include <ryx/platform/runtime/text.h>

#include "support/fake_call.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXInfoType;
using testing::Contains;

// Fits in an int, so it can also serve as a divisor, while its 64-bit type keeps products such as
// 8 * kGigabyte from overflowing.
constexpr DWORDLONG kGigabyte = 1 << 30;

std::string Info(TRYXInfoType item, int divisor = 0) {
    return GetSystemInfoString(item, divisor, "");
}

TEST(SystemInfo, CaptionsMatchTheirItems) {
    const std::pair<TRYXInfoType, const char*> cases[] = {
        {itUser, "Username"},     {itMemSize, "Memory size"},          {itMemPageTotal32, "Total memory pages"},
        {itScroll, "ScrollLock"}, {itProgTrademark, "LegalTrademark"}, {itProgComments, "Comments"},
        {TRYXInfoType{41}, ""}};
    for (const auto& [item, caption] : cases) EXPECT_EQ(RYXSIInfoToString(item), caption);
}

TEST(SystemInfo, DescribesTheMachineThatRunsIt) {
    for (const TRYXInfoType item : EnumValues<TRYXInfoType>()) {
        const bool mayBeBlank = item >= itProgCompany || IsOneOf(item, itReg_Owner32, itReg_Company32);
        EXPECT_TRUE(mayBeBlank || !Info(item).empty()) << EnumName(item);
        EXPECT_NE(Info(item), "(Unknown)") << EnumName(item);
    }
    // A divisor has no effect on a text, but it does on a number: 100 / 3 gives 33, without a
    // fraction.
    EXPECT_EQ(Info(itPlatform32, 7), "Windows NT");
    EXPECT_EQ(Info(itFreeGDIRes, 3), "33");
    EXPECT_EQ(LowerCase(Info(itWinDir)), "c:\\windows");
    EXPECT_EQ(Info(itProgName), "RYX-Kit");
    EXPECT_EQ(Info(itProgComments), "");

    // Quoted text in a date format is copied as it stands, so the result is as long as the input
    // and must not be cut to a fixed buffer.
    const std::string longText(3000, '-');
    EXPECT_EQ(GetSystemInfoString(itCurrentDateTime, 0, '"' + longText + '"'), longText);
}

TEST(SystemInfo, MemoryBeyondTwoGigabytesIsDividedInFull) {
    const TFakeCall<decltype(GlobalMemoryStatusEx)> memory("GlobalMemoryStatusEx", [](MEMORYSTATUSEX* status) {
        *status = {sizeof *status, 25, 8 * kGigabyte, 1000, 12 * kGigabyte, 11 * kGigabyte, 4 * kGigabyte,
                   3 * kGigabyte,  0};
        return TRUE;
    });
    // The int functions stop at INT_MAX, whereas the texts are made from the full 64-bit value. A
    // divisor of 0 leaves that value undivided.
    EXPECT_EQ(RYXSIMemTotal(), INT_MAX);
    EXPECT_EQ(RYXSIMemFree(), 1000);
    EXPECT_EQ(Info(itMemSize), "8589934592");
    EXPECT_EQ(Info(itMemLoaded32), "25");

    std::string gigabytes;
    for (const auto item :
         {itMemSize, itMemFree32, itMemPageTotal32, itMemPageFree32, itMemVirtTotal32, itMemVirtFree32}) {
        gigabytes += Info(item, kGigabyte) + ' ';
    }
    // The free memory of 1000 bytes is less than one gigabyte and gives 0.
    EXPECT_EQ(gigabytes, "8 0 12 11 4 3 ");
}

TEST(SystemInfo, DisksBeyondTwoGigabytesAreDividedInFull) {
    const TFakeCall<decltype(GetDiskFreeSpaceA)> disk(
        "GetDiskFreeSpaceA", [](LPCSTR, DWORD* sectors, DWORD* bytes, DWORD* free, DWORD* total) {
            *sectors = 8;
            *bytes = 512;
            *free = 10;
            *total = 5 << 18;
            // A cluster has 8 * 512 = 4096 bytes, so 10 free ones make 40960 and 5 << 18 in total
            // make exactly 5 gigabytes.
            return TRUE;
        });
    const TRYXDriveInfo info = RYXSIDriveInfo("C:\\");
    EXPECT_EQ(RYXSIDriveTypeStr(info.DriveType), "fixed drive");
    EXPECT_EQ(info.TotalBytes, INT_MAX);
    EXPECT_EQ(info.FreeBytes, 40960);
    EXPECT_EQ(Info(itCurrentDiskSize32, kGigabyte), "5");
    EXPECT_EQ(Info(itCurrentDiskFree32, 1024), "40");
    // The fake would succeed for this path too, so the zero shows that a drive that doesn't exist
    // isn't asked for its sizes. The machine must have no drive Q.
    EXPECT_EQ(RYXSIDriveInfo("Q:\\").BytesPerSector, 0);
}

TEST(SystemInfo, ALockIsOnAlsoWhileItsKeyIsHeld) {
    const TFakeCall<decltype(GetKeyState)> keys("GetKeyState", [](int key) -> SHORT {
        // GetKeyState sets the high bit while a key is down and the low bit while its lock is on.
        // All three keys are held, but only Caps Lock has the low bit, so the value can't simply
        // be compared with 1.
        constexpr SHORT kHeld = -128;
        return key == VK_CAPITAL ? kHeld | 1 : kHeld;
    });
    EXPECT_EQ(Info(itNumLock) + Info(itCapsLock) + Info(itScroll), "OffOnOff");
}

TEST(SystemInfo, TheResourceMeterComesFromTheSystemFolderOnly) {
    std::string loaded;
    const TFakeCall<decltype(LoadLibraryA)> load("LoadLibraryA", [&loaded](LPCSTR path) {
        // Records the path and refuses to load, which also covers the fallback of 100 percent.
        loaded = path;
        return nullptr;
    });
    EXPECT_EQ(RYXSIFreeSysRes(), 100);
    EXPECT_EQ(LowerCase(loaded), R"(c:\windows\system32\rsrc32.dll)");
}

TEST(SystemInfo, TheMinorVersionGivesTheDecimals) {
    // As numbers, minor versions 1 and 10 both give 4.1; only the text tells them apart.
    const std::tuple<DWORD, const char*, double> cases[] = {
        {0, "4.0", 4.0}, {1, "4.1", 4.1}, {10, "4.10", 4.1}, {90, "4.90", 4.9}};
    for (const auto& row : cases) {
        const TFakeCall<decltype(GetVersionExA)> version("GetVersionExA", [&row](OSVERSIONINFOA* info) {
            *info = {sizeof *info, 4, get<0>(row), 0x040A08AE, VER_PLATFORM_WIN32_WINDOWS, ""};
            return TRUE;
        });
        EXPECT_EQ(Info(itVersion), get<1>(row));
        EXPECT_DOUBLE_EQ(static_cast<double>(RYXSIVersionNr()), get<2>(row));
        // The build is the low word of 0x040A08AE: 0x08AE is 2222.
        EXPECT_EQ(Info(itBuildNr32), "2222");
    }
}

TEST(SystemInfo, VersionTextsAreLookedUpInTheFirstLanguage) {
    DWORD german = MAKELONG(0x0407, 0x04B0);
    bool translated = true;
    std::string asked;
    const TFakeCall<decltype(VerQueryValueA)> query("VerQueryValueA",
                                                    [&](LPCVOID, LPCSTR path, void** value, UINT* size) {
                                                        asked = path;
                                                        *value = &german;
                                                        *size = sizeof german;
                                                        // Only the language query can succeed. Each text
                                                        // lookup fails, so Info gives an empty string and
                                                        // asked keeps the last path tried.
                                                        return translated && asked == R"(\VarFileInfo\Translation)";
                                                    });
    EXPECT_EQ(Info(itProgTrademark), "");
    EXPECT_EQ(asked, R"(\StringFileInfo\040704B0\LegalTrademarks)");

    // Without a translation table the lookup falls back to 040904E4.
    translated = false;
    EXPECT_EQ(Info(itProgCompany), "");
    EXPECT_EQ(asked, R"(\StringFileInfo\040904E4\CompanyName)");
}

TEST(SystemInfo, ListsDrivesAndTheEnvironment) {
    TStringList list{"old"};
    RYXSIDriveList(list);
    EXPECT_THAT(list.Lines(), Contains("C:\\"));
    // Also proves that the list was cleared first, since "old" has no such ending.
    EXPECT_THAT(list.Lines(), testing::Each(testing::EndsWith(":\\")));

    SetEnvironmentVariableA("RYX_SAMPLE", "a=b");
    RYXSIEnvironment(list);
    SetEnvironmentVariableA("RYX_SAMPLE", nullptr);
    // The value itself contains an equals sign, so the name must end at the first one.
    EXPECT_EQ(list.Values("RYX_SAMPLE"), "a=b");
    EXPECT_EQ(list.IndexOf("C:\\"), -1);
}

TEST(SystemInfo, MakesATemporaryFile) {
    const std::string path = RYXSITempFile();
    EXPECT_THAT(path, testing::StartsWith(RYXSITempPath() + "DEL"));
    // Deleting succeeds only if the file was really created, and it cleans up as well.
    EXPECT_TRUE(DeleteFileA(path.c_str()));
}

}  // namespace
}  // namespace ryx::test
