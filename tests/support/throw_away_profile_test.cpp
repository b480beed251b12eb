/*
 * Changes real settings of the user inside the scope of a `TThrowAwayProfile` and checks after the
 * scope that they are back. The first test compares two `TState` snapshots, taken before and
 * after, and a third in between proves that the changes took effect. The second changes keys below
 * Control Panel and then uses a second profile to show that the locale can still be set. Both work
 * on the live registry, so they remove or rule out leftovers of their own.
 */
#include "support/throw_away_profile.h"

#include <ryx/platform/runtime/user_locale.h>

#include "support/input.h"
#include "support/pump.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace ryx::test {
namespace {

// Lies outside Control Panel, so it is covered only once `KeepKey` names it. The INI file's bare
// name puts it in the Windows folder.
constexpr const char* kTestKey = "Software\\Throw-away profile test";
constexpr const char* kIniName = "throw_away_profile_test.ini";

// One snapshot of what the first test changes. The defaulted comparison covers all fields, so a
// field added here must also be filled in `ReadState`.
struct TState {
    UINT Beep = 0;
    UINT KeyboardDelay = 0;
    std::string DateSeparator;
    std::string ShortDate;
    std::string TimeSeparator;
    std::string TimeFormat;
    std::string Wallpaper;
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
    state.TimeSeparator = GetLocaleStr(LOCALE_USER_DEFAULT, LOCALE_STIME, "");
    state.TimeFormat = GetLocaleStr(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, "");
    std::array<char, MAX_PATH> wallpaper{};
    SystemParametersInfoA(SPI_GETDESKWALLPAPER, static_cast<UINT>(wallpaper.size()), wallpaper.data(), 0);
    state.Wallpaper = wallpaper.data();
    HKEY key = nullptr;
    // Opened only to learn whether it exists. `key` stays null on failure, so there is nothing to
    // close then.
    state.KeyThere = RegOpenKeyExA(HKEY_CURRENT_USER, kTestKey, 0, KEY_READ, &key) == ERROR_SUCCESS;
    if (key) RegCloseKey(key);
    std::array<char, 64> value{};
    // A missing file, section or entry gives the default, an empty string, just as an empty entry
    // does.
    GetPrivateProfileStringA("Form", "Left", "", value.data(), static_cast<DWORD>(value.size()), kIniName);
    state.IniValue = value.data();
    state.NumLock = (GetKeyState(VK_NUMLOCK) & 1) != 0;
    return state;
}

/// A bitmap of one white pixel, for a wallpaper.
std::string OnePixelBitmap() {
    using namespace std::string_literals;
    // The `s` suffix makes each piece a `std::string` of its full length. As a plain literal the
    // text would end at its first null byte.
    return "BM\x3A\0\0\0\0\0\0\0\x36\0\0\0"s                                // file header: size 58, pixels at 54
           "\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0\x04\0\0\0"s  // 1 x 1, 24 bits, 4 bytes
           "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"s
           "\xFF\xFF\xFF\0"s;
}

TEST(ThrowAwayProfile, PutsBackAllThatATestChanged) {
    const TState before = ReadState();
    // The key and the INI entry must not exist yet, or the test could not show that what was
    // missing goes away again.
    ASSERT_FALSE(before.KeyThere);
    ASSERT_EQ(before.IniValue, "");
    // Declared outside the inner scope, so that the folder still exists when the profile restores
    // the file in it.
    const TTempFolder folder;
    // This file exists beforehand and must get its bytes back, whereas the one named by `kIniName`
    // does not and must be deleted.
    const std::string kept = folder.Write("kept.ini", "[Form]\r\nTop=1\r\n");
    std::string wallpaper = folder.Write("wallpaper.bmp", OnePixelBitmap());
    {
        TThrowAwayProfile profile;
        profile.KeepKey(kTestKey);
        profile.KeepFile(kIniName);
        profile.KeepFile(kept);

        SystemParametersInfoA(SPI_SETBEEP, !before.Beep, nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
        // Picks a delay that differs from the present one in any case: 3 becomes 1, and all others
        // become 3.
        SystemParametersInfoA(SPI_SETKEYBOARDDELAY, before.KeyboardDelay == 3 ? 1 : 3, nullptr, SPIF_UPDATEINIFILE);
        EXPECT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDATE, "-"));
        EXPECT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, "yyyy-MM-dd"));
        EXPECT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STIME, "."));
        EXPECT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, "HH.mm.ss"));
        EXPECT_TRUE(SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, wallpaper.data(), SPIF_UPDATEINIFILE));
        HKEY key = nullptr;
        RegCreateKeyExA(HKEY_CURRENT_USER, kTestKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
        // A `REG_DWORD` is stored with its lowest byte first, so these four bytes are the number
        // 16.
        RegSetValueExA(key, "Width", 0, REG_DWORD, reinterpret_cast<const BYTE*>("\x10\0\0\0"), 4);
        RegCloseKey(key);
        WritePrivateProfileStringA("Form", "Left", "12", kIniName);
        WritePrivateProfileStringA("Form", "Top", "2", kept.c_str());
        TypeKey(VK_NUMLOCK);

        // Without this check, changes that silently failed would let the final comparison pass for
        // nothing.
        const TState changed = ReadState();
        EXPECT_NE(changed.Beep, before.Beep);
        EXPECT_NE(changed.KeyboardDelay, before.KeyboardDelay);
        EXPECT_EQ(changed.DateSeparator, "-");
        EXPECT_EQ(changed.ShortDate, "yyyy-MM-dd");
        EXPECT_EQ(changed.TimeSeparator, ".");
        EXPECT_EQ(changed.TimeFormat, "HH.mm.ss");
        EXPECT_EQ(changed.Wallpaper, wallpaper);
        EXPECT_TRUE(changed.KeyThere);
        EXPECT_EQ(changed.IniValue, "12");
        EXPECT_NE(changed.NumLock, before.NumLock);
    }
    // `GetKeyState` follows the messages that the thread has taken from its queue, so the
    // restoring key press has to be handled before the state is read.
    Pump();
    EXPECT_EQ(ReadState(), before);
    // An empty `IniValue` would also fit a file left behind without the entry, so the file's
    // absence is checked by itself.
    EXPECT_FALSE(std::ifstream(TThrowAwayProfile::FullPath(kIniName)).good());
    EXPECT_EQ(folder.Read("kept.ini"), "[Form]\r\nTop=1\r\n");
}

bool HasValue(const char* subKey, const char* name) {
    // With no buffers given, the call only reports whether a value of any type is there.
    return RegGetValueA(HKEY_CURRENT_USER, subKey, name, RRF_RT_ANY, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

bool HasKey(const char* subKey) {
    HKEY key = nullptr;
    const bool there = RegOpenKeyExA(HKEY_CURRENT_USER, subKey, 0, KEY_READ, &key) == ERROR_SUCCESS;
    if (key) RegCloseKey(key);
    return there;
}

// The system keeps the locale's key open; a profile that made the keys afresh would leave it on a deleted key, and
// no later profile could set the locale.
TEST(ThrowAwayProfile, MendsKeysInPlaceSoThatTheLocaleStaysWritable) {
    constexpr const char* kPanelKey = "Control Panel\\Throw-away profile test";
    constexpr const char* kAddedKey = "Control Panel\\Throw-away profile test\\Added";
    const std::string listSeparator = GetLocaleStr(LOCALE_USER_DEFAULT, LOCALE_SLIST, "");
    // Chosen to differ from the user's own separator, or setting it would change nothing: ";"
    // gives "|", and all others give ";".
    const std::string otherSeparator = listSeparator == ";" ? "|" : ";";
    HKEY key = nullptr;
    RegCreateKeyExA(HKEY_CURRENT_USER, kPanelKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    // The size counts the terminating null: one character and the null make 2 bytes.
    RegSetValueExA(key, "Kept", 0, REG_SZ, reinterpret_cast<const BYTE*>("1"), 2);
    RegCloseKey(key);
    {
        // Made after the key and its value "Kept", so both are part of the copy. No `KeepKey` is
        // needed, as the key lies below Control Panel.
        const TThrowAwayProfile profile;
        ASSERT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SLIST, otherSeparator.c_str()));
        RegCreateKeyExA(HKEY_CURRENT_USER, kAddedKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
        RegCloseKey(key);
        RegSetKeyValueA(HKEY_CURRENT_USER, kPanelKey, "Added", REG_SZ, "2", 2);
        // Together with the lines above this gives a mend of each kind: a subkey to remove, a
        // value to remove and a value to write back.
        RegDeleteKeyValueA(HKEY_CURRENT_USER, kPanelKey, "Kept");
    }
    EXPECT_TRUE(HasValue(kPanelKey, "Kept"));
    EXPECT_FALSE(HasValue(kPanelKey, "Added"));
    EXPECT_FALSE(HasKey(kAddedKey));
    EXPECT_EQ(GetLocaleStr(LOCALE_USER_DEFAULT, LOCALE_SLIST, ""), listSeparator);
    {
        // The second round is the point of the test: setting the locale must still work after a
        // profile has restored its key.
        const TThrowAwayProfile profile;
        EXPECT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SLIST, otherSeparator.c_str())) << GetLastError();
        EXPECT_EQ(GetLocaleStr(LOCALE_USER_DEFAULT, LOCALE_SLIST, ""), otherSeparator);
    }
    EXPECT_EQ(GetLocaleStr(LOCALE_USER_DEFAULT, LOCALE_SLIST, ""), listSeparator);
    // The key was made before the first profile, so the profiles keep it and the test has to
    // remove it.
    RegDeleteTreeA(HKEY_CURRENT_USER, kPanelKey);
    RegDeleteKeyA(HKEY_CURRENT_USER, kPanelKey);
}

}  // namespace
}  // namespace ryx::test
