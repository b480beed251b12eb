#include "support/throw_away_profile.h"

#include <ryx/platform/runtime/user_locale.h>

#include "support/input.h"
#include "support/pump.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace ryx::test {
namespace {

constexpr const char* kTestKey = "Software\\Throw-away profile test";
constexpr const char* kIniName = "throw_away_profile_test.ini";

struct TState {
    UINT Beep = 0;
    UINT KeyboardDelay = 0;
    std::string DateSeparator;
    std::string ShortDate;
    bool KeyThere = false;
    std::string IniValue;
    bool NumLock = false;

    bool operator==(const TState&) const = default;
};

TState ReadState() {
    TState state;
    SystemParametersInfoA(SPI_GETBEEP, 0, &state.Beep, 0);
    SystemParametersInfoA(SPI_GETKEYBOARDDELAY, 0, &state.KeyboardDelay, 0);
    state.DateSeparator = GetLocaleStr(LOCALE_USER_DEFAULT, LOCALE_SDATE, "");
    state.ShortDate = GetLocaleStr(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, "");
    HKEY key = nullptr;
    state.KeyThere = RegOpenKeyExA(HKEY_CURRENT_USER, kTestKey, 0, KEY_READ, &key) == ERROR_SUCCESS;
    if (key) RegCloseKey(key);
    std::array<char, 64> value{};
    GetPrivateProfileStringA("Form", "Left", "", value.data(), static_cast<DWORD>(value.size()), kIniName);
    state.IniValue = value.data();
    state.NumLock = (GetKeyState(VK_NUMLOCK) & 1) != 0;
    return state;
}

TEST(ThrowAwayProfile, PutsBackAllThatATestChanged) {
    const TState before = ReadState();
    ASSERT_FALSE(before.KeyThere);
    ASSERT_EQ(before.IniValue, "");
    const TTempFolder folder;
    const std::string kept = folder.Write("kept.ini", "[Form]\r\nTop=1\r\n");
    {
        TThrowAwayProfile profile;
        profile.KeepKey(kTestKey);
        profile.KeepFile(kIniName);
        profile.KeepFile(kept);

        SystemParametersInfoA(SPI_SETBEEP, !before.Beep, nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
        SystemParametersInfoA(SPI_SETKEYBOARDDELAY, before.KeyboardDelay == 3 ? 1 : 3, nullptr, SPIF_UPDATEINIFILE);
        EXPECT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDATE, "-"));
        EXPECT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, "yyyy-MM-dd"));
        HKEY key = nullptr;
        RegCreateKeyExA(HKEY_CURRENT_USER, kTestKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
        RegSetValueExA(key, "Width", 0, REG_DWORD, reinterpret_cast<const BYTE*>("\x10\0\0\0"), 4);
        RegCloseKey(key);
        WritePrivateProfileStringA("Form", "Left", "12", kIniName);
        WritePrivateProfileStringA("Form", "Top", "2", kept.c_str());
        TypeKey(VK_NUMLOCK);

        const TState changed = ReadState();
        EXPECT_NE(changed.Beep, before.Beep);
        EXPECT_NE(changed.KeyboardDelay, before.KeyboardDelay);
        EXPECT_EQ(changed.DateSeparator, "-");
        EXPECT_EQ(changed.ShortDate, "yyyy-MM-dd");
        EXPECT_TRUE(changed.KeyThere);
        EXPECT_EQ(changed.IniValue, "12");
        EXPECT_NE(changed.NumLock, before.NumLock);
    }
    Pump();
    EXPECT_EQ(ReadState(), before);
    EXPECT_FALSE(std::ifstream(TThrowAwayProfile::FullPath(kIniName)).good());
    EXPECT_EQ(folder.Read("kept.ini"), "[Form]\r\nTop=1\r\n");
}

}  // namespace
}  // namespace ryx::test
