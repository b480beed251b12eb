#pragma once

#include <ryx/platform/runtime/win32.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ryx::test {

/// Keeps what a test writes to the user's settings from lasting. From its making to its end it keeps:
///
/// - the key HKEY_CURRENT_USER\Control Panel, where the system's parameters and the regional settings are stored;
/// - the live values of the system parameters that programs set with `SystemParametersInfo` (the warning beep, the
///   screen saver, font smoothing, dragging full windows, snapping to the default button, the minimize animation, the
///   keyboard's delay and speed, the desktop's wallpaper), of the user's locale (its date and time formats among them),
///   and the toggles of Num Lock, Caps Lock and Scroll Lock;
/// - the keys and files that `KeepKey` and `KeepFile` add.
///
/// Each comes back as it was, and what did not exist goes again, also when the test fails. Keys are mended in place,
/// value by value, and never made afresh.
class TThrowAwayProfile {
public:
    TThrowAwayProfile();
    ~TThrowAwayProfile();

    TThrowAwayProfile(const TThrowAwayProfile&) = delete;
    TThrowAwayProfile& operator=(const TThrowAwayProfile&) = delete;

    /// A key of HKEY_CURRENT_USER, with all below it.
    void KeepKey(std::string_view subKey);

    /// A file, such as an INI file. A bare name means one in the Windows folder, where the profile functions put an
    /// INI file that is named without a folder.
    void KeepFile(std::string_view path);

    /// Where `KeepFile` looks for `path`.
    static std::string FullPath(std::string_view path);

    struct TValue {
        std::string Name;
        DWORD Type = 0;
        std::string Data;

        bool operator==(const TValue&) const = default;
    };
    struct TKey {
        std::vector<TValue> Values;
        std::vector<std::pair<std::string, TKey>> SubKeys;

        bool operator==(const TKey&) const = default;
    };

private:
    struct TSavedKey {
        std::string SubKey;
        std::optional<TKey> Content;  ///< none if it did not exist
    };
    struct TSavedFile {
        std::string Path;
        std::optional<std::string> Bytes;
    };
    struct TSavedParameter {
        UINT Get = 0;
        UINT Set = 0;
        UINT Value = 0;
    };
    struct TSavedLocaleValue {
        LCTYPE Type = 0;
        std::string Text;
    };

    void RestoreLiveValues() const;

    std::vector<TSavedKey> keys_;
    std::vector<TSavedFile> files_;
    std::vector<TSavedParameter> parameters_;
    ANIMATIONINFO animation_{};
    std::string wallpaper_;
    std::vector<TSavedLocaleValue> locale_;
    std::vector<std::pair<int, bool>> toggles_;
};

}  // namespace ryx::test
