/*
 * Copies user settings when a profile is made and puts them back when it ends. The constructor and
 * `KeepKey` read registry keys into `TKey` trees through `ReadKey`, and `KeepFile` reads whole
 * files. The destructor first resets the live values through the system's own calls, then compares
 * each kept key with its copy and lets `RestoreKey` mend the differences, and last rewrites or
 * deletes the kept files. A key or file must be kept before the test changes it, since the copy is
 * taken at that moment.
 */
#include "support/throw_away_profile.h"

#include <ryx/platform/runtime/user_locale.h>

#include "support/input.h"

#include <array>
#include <fstream>
#include <iterator>

namespace ryx::test {
namespace {

constexpr std::string_view kControlPanel = "Control Panel";

/// What a test may change with `SystemParametersInfo`, each read and written as one number.
constexpr std::array<std::pair<UINT, UINT>, 7> kParameters = {{
    {SPI_GETBEEP, SPI_SETBEEP},
    {SPI_GETSCREENSAVEACTIVE, SPI_SETSCREENSAVEACTIVE},
    {SPI_GETFONTSMOOTHING, SPI_SETFONTSMOOTHING},
    {SPI_GETDRAGFULLWINDOWS, SPI_SETDRAGFULLWINDOWS},
    {SPI_GETSNAPTODEFBUTTON, SPI_SETSNAPTODEFBUTTON},
    {SPI_GETKEYBOARDDELAY, SPI_SETKEYBOARDDELAY},
    {SPI_GETKEYBOARDSPEED, SPI_SETKEYBOARDSPEED},
}};

/// The values of the user's locale that a program may set.
constexpr std::array<LCTYPE, 28> kLocaleValues = {
    LOCALE_ICALENDARTYPE,   LOCALE_ICURRDIGITS,     LOCALE_ICURRENCY,
    LOCALE_IDIGITS,         LOCALE_IFIRSTDAYOFWEEK, LOCALE_IFIRSTWEEKOFYEAR,
    LOCALE_ILZERO,          LOCALE_IMEASURE,        LOCALE_INEGCURR,
    LOCALE_INEGNUMBER,      LOCALE_ITIME,           LOCALE_S1159,
    LOCALE_S2359,           LOCALE_SCURRENCY,       LOCALE_SDATE,
    LOCALE_SDECIMAL,        LOCALE_SGROUPING,       LOCALE_SLIST,
    LOCALE_SLONGDATE,       LOCALE_SMONDECIMALSEP,  LOCALE_SMONGROUPING,
    LOCALE_SMONTHOUSANDSEP, LOCALE_SNEGATIVESIGN,   LOCALE_SPOSITIVESIGN,
    LOCALE_SSHORTDATE,      LOCALE_STHOUSAND,       LOCALE_STIME,
    LOCALE_STIMEFORMAT,
};

constexpr std::array<int, 3> kToggleKeys = {VK_NUMLOCK, VK_CAPITAL, VK_SCROLL};

// Owns one open registry handle and closes it at the end of its scope. `Get` returns null when the
// key could not be opened or made, so callers test it before use.
class TRegistryKey {
public:
    TRegistryKey(HKEY parent, const std::string& name, bool create) {
        const LONG status =
            create ? RegCreateKeyExA(parent, name.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_, nullptr)
                   : RegOpenKeyExA(parent, name.c_str(), 0, KEY_READ, &key_);
        // A null handle is the one sign of failure, both for `Get` and for the destructor.
        if (status != ERROR_SUCCESS) key_ = nullptr;
    }
    ~TRegistryKey() {
        if (key_) RegCloseKey(key_);
    }
    TRegistryKey(const TRegistryKey&) = delete;
    TRegistryKey& operator=(const TRegistryKey&) = delete;

    HKEY Get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

// Copies the key's values and, by calling itself, all subkeys it can open. Entries that can't be
// read are left out.
TThrowAwayProfile::TKey ReadKey(HKEY key) {
    TThrowAwayProfile::TKey content;
    DWORD subKeyCount = 0;
    DWORD longestSubKey = 0;
    DWORD valueCount = 0;
    DWORD longestName = 0;
    DWORD longestData = 0;
    RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &subKeyCount, &longestSubKey, nullptr, &valueCount, &longestName,
                     &longestData, nullptr, nullptr);
    for (DWORD index = 0; index < valueCount; ++index) {
        // The longest name is reported without its terminating null, but the enumeration needs
        // room for it: for a longest name of 4 characters the buffer is 5, and the size that comes
        // back is at most 4. Data sizes already count every stored byte, so they get no extra.
        std::string name(longestName + 1, '\0');
        std::string data(longestData, '\0');
        // Set anew in each round, because the call overwrites both sizes with the lengths it
        // found.
        auto nameSize = static_cast<DWORD>(name.size());
        auto dataSize = static_cast<DWORD>(data.size());
        DWORD type = 0;
        if (RegEnumValueA(key, index, name.data(), &nameSize, nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                          &dataSize) != ERROR_SUCCESS) {
            continue;
        }
        name.resize(nameSize);
        data.resize(dataSize);
        content.Values.push_back({name, type, data});
    }
    for (DWORD index = 0; index < subKeyCount; ++index) {
        std::string name(longestSubKey + 1, '\0');
        auto nameSize = static_cast<DWORD>(name.size());
        if (RegEnumKeyExA(key, index, name.data(), &nameSize, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
            continue;
        }
        name.resize(nameSize);
        const TRegistryKey subKey(key, name, false);
        if (subKey.Get()) content.SubKeys.emplace_back(name, ReadKey(subKey.Get()));
    }
    return content;
}

// Only adds and overwrites, never deletes, so it fits a key that has just been made. `RestoreKey`
// handles one that already has content.
void WriteKey(HKEY key, const TThrowAwayProfile::TKey& content) {
    for (const auto& value : content.Values) {
        RegSetValueExA(key, value.Name.c_str(), 0, value.Type, reinterpret_cast<const BYTE*>(value.Data.data()),
                       static_cast<DWORD>(value.Data.size()));
    }
    for (const auto& [name, subContent] : content.SubKeys) {
        const TRegistryKey subKey(key, name, true);
        if (subKey.Get()) WriteKey(subKey.Get(), subContent);
    }
}

// Registry names ignore case, so a name written again in other letters must still count as the
// same entry.
bool SameName(const std::string& a, const std::string& b) {
    return CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()), b.data(),
                          static_cast<int>(b.size())) == CSTR_EQUAL;
}

// Returns a pointer into `items`, valid while that vector is unchanged, or null if no name
// matches. `nameOf` is passed in because values and subkeys hold their names differently.
template <class Item, class Name>
const Item* FindNamed(const std::vector<Item>& items, const std::string& name, Name nameOf) {
    for (const Item& item : items) {
        if (SameName(nameOf(item), name)) return &item;
    }
    return nullptr;
}

/// Brings `key` from `now` back to `saved` in place. The key itself stays, as the system keeps handles open on some
/// keys of the profile (the locale's), which would go on pointing at a deleted key if it were made afresh.
void RestoreKey(HKEY key, const TThrowAwayProfile::TKey& now, const TThrowAwayProfile::TKey& saved) {
    using TValue = TThrowAwayProfile::TValue;
    using TSubKey = std::pair<std::string, TThrowAwayProfile::TKey>;
    const auto valueName = [](const TValue& value) { return value.Name; };
    const auto subKeyName = [](const TSubKey& subKey) { return subKey.first; };
    // Values that the copy lacks were added since and go first.
    for (const TValue& value : now.Values) {
        if (!FindNamed(saved.Values, value.Name, valueName)) RegDeleteValueA(key, value.Name.c_str());
    }
    for (const TValue& value : saved.Values) {
        const TValue* current = FindNamed(now.Values, value.Name, valueName);
        // The comparison covers name, type and bytes, so a value whose type alone changed is
        // written again.
        if (current && *current == value) continue;
        RegSetValueExA(key, value.Name.c_str(), 0, value.Type, reinterpret_cast<const BYTE*>(value.Data.data()),
                       static_cast<DWORD>(value.Data.size()));
    }
    for (const auto& [name, content] : now.SubKeys) {
        if (FindNamed(saved.SubKeys, name, subKeyName)) continue;
        // `RegDeleteKeyA` refuses a key that still has subkeys, so the tree is emptied first.
        RegDeleteTreeA(key, name.c_str());
        RegDeleteKeyA(key, name.c_str());
    }
    for (const auto& [name, content] : saved.SubKeys) {
        const TSubKey* current = FindNamed(now.SubKeys, name, subKeyName);
        // Equality of keys also depends on the order of their entries. If only the order differs,
        // the call below goes through the key and finds nothing to write.
        if (current && current->second == content) continue;
        // `RegCreateKeyExA` opens a key that already exists, so this gives write access to the
        // present key and makes one only where it is gone.
        const TRegistryKey subKey(key, name, true);
        if (!subKey.Get()) continue;
        if (current) {
            RestoreKey(subKey.Get(), current->second, content);
        } else {
            WriteKey(subKey.Get(), content);
        }
    }
}

// Nothing means that the file could not be opened, while an empty string means an empty file. The
// destructor deletes in the first case and writes in the second. Binary mode keeps line ends as
// they are.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

/// The profile functions keep INI files in a cache of their own; this writes it out and lets go of it.
void FlushProfileCache(const std::string& path) {
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
}

std::string Wallpaper() {
    std::array<char, MAX_PATH> path{};
    SystemParametersInfoA(SPI_GETDESKWALLPAPER, static_cast<UINT>(path.size()), path.data(), 0);
    return path.data();
}

bool IsToggled(int key) {
    // The lowest bit is the toggle; the highest would tell whether the key is held down.
    return (GetKeyState(key) & 1) != 0;
}

}  // namespace

TThrowAwayProfile::TThrowAwayProfile() {
    KeepKey(kControlPanel);
    for (const auto& [get, set] : kParameters) {
        UINT value = 0;
        // A parameter that can't be read is not saved, so it is not set later either.
        if (SystemParametersInfoA(get, 0, &value, 0)) parameters_.push_back({get, set, value});
    }
    // The system requires the size to be filled in before the call. The restoring copy takes it
    // over from here.
    animation_.cbSize = sizeof(animation_);
    SystemParametersInfoA(SPI_GETANIMATION, sizeof(animation_), &animation_, 0);
    wallpaper_ = Wallpaper();
    for (const LCTYPE type : kLocaleValues) locale_.push_back({type, GetLocaleStr(LOCALE_USER_DEFAULT, type, "")});
    for (const int key : kToggleKeys) toggles_.emplace_back(key, IsToggled(key));
}

TThrowAwayProfile::~TThrowAwayProfile() {
    RestoreLiveValues();
    // Written after the live values, which write parts of it again, so that every byte is as it was.
    for (const TSavedKey& saved : keys_) {
        // Stays empty if the key does not exist now. Two empty optionals are equal, so a key that
        // was missing before and is missing now needs no work.
        std::optional<TKey> now;
        if (const TRegistryKey key(HKEY_CURRENT_USER, saved.SubKey, false); key.Get()) now = ReadKey(key.Get());
        if (now == saved.Content) continue;
        if (!saved.Content) {
            RegDeleteTreeA(HKEY_CURRENT_USER, saved.SubKey.c_str());
            RegDeleteKeyA(HKEY_CURRENT_USER, saved.SubKey.c_str());
            continue;
        }
        const TRegistryKey key(HKEY_CURRENT_USER, saved.SubKey, true);
        // A key that the test deleted counts as an empty one, so all of its saved content is
        // written.
        if (key.Get()) RestoreKey(key.Get(), now.value_or(TKey{}), *saved.Content);
    }
    for (const TSavedFile& saved : files_) {
        // Flushed before the bytes are written, so that changes still in the cache can't land on
        // top of the restored file.
        FlushProfileCache(saved.Path);
        if (saved.Bytes) {
            std::ofstream(saved.Path, std::ios::binary | std::ios::trunc) << *saved.Bytes;
        } else {
            DeleteFileA(saved.Path.c_str());
        }
    }
}

// Sets most values only where they differ now, which spares the system needless writes and change
// messages.
void TThrowAwayProfile::RestoreLiveValues() const {
    for (const TSavedParameter& saved : parameters_) {
        UINT value = 0;
        if (SystemParametersInfoA(saved.Get, 0, &value, 0) && value != saved.Value) {
            SystemParametersInfoA(saved.Set, saved.Value, nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
        }
    }
    // The call takes a pointer to non-const data and this method is const, so it gets a copy, as
    // does the wallpaper below.
    ANIMATIONINFO animation = animation_;
    SystemParametersInfoA(SPI_SETANIMATION, sizeof(animation), &animation, SPIF_UPDATEINIFILE);
    if (Wallpaper() != wallpaper_) {
        std::string wallpaper = wallpaper_;
        SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, wallpaper.data(), SPIF_UPDATEINIFILE);
    }
    for (const TSavedLocaleValue& saved : locale_) {
        if (GetLocaleStr(LOCALE_USER_DEFAULT, saved.Type, "") != saved.Text) {
            SetLocaleInfoA(LOCALE_USER_DEFAULT, saved.Type, saved.Text.c_str());
        }
    }
    for (const auto& [key, toggled] : toggles_) {
        // One press flips the toggle, so a key is typed only when its state differs.
        if (IsToggled(key) != toggled) TypeKey(key);
    }
}

// Opens the key without making it, so that a missing one is recorded as missing. Keys are restored
// in the order they were kept: where two overlap, the later copy has the last word.
void TThrowAwayProfile::KeepKey(std::string_view subKey) {
    TSavedKey saved{std::string(subKey), std::nullopt};
    const TRegistryKey key(HKEY_CURRENT_USER, saved.SubKey, false);
    if (key.Get()) saved.Content = ReadKey(key.Get());
    keys_.push_back(std::move(saved));
}

void TThrowAwayProfile::KeepFile(std::string_view path) {
    TSavedFile saved{FullPath(path), std::nullopt};
    // Flushed first, so that earlier profile writes are in the file when it is read.
    FlushProfileCache(saved.Path);
    saved.Bytes = ReadFile(saved.Path);
    files_.push_back(std::move(saved));
}

std::string TThrowAwayProfile::FullPath(std::string_view path) {
    // With the Windows folder at `C:\Windows`, `a.ini` becomes `C:\Windows\a.ini`, while
    // `sub\a.ini` and `c:a.ini` come back unchanged because they hold a separator or a colon.
    if (path.find_first_of("\\/:") != std::string_view::npos) return std::string(path);
    std::array<char, MAX_PATH> folder{};
    GetWindowsDirectoryA(folder.data(), static_cast<UINT>(folder.size()));
    return std::string(folder.data()) + '\\' + std::string(path);
}

}  // namespace ryx::test
