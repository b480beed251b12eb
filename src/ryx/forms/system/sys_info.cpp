#include <ryx/forms/system/sys_info.h>

#include <ryx/foundation/system/computer.h>
#include <ryx/foundation/system/display.h>
#include <ryx/foundation/system/lock_keys.h>
#include <ryx/foundation/system/memory.h>
#include <ryx/foundation/system/windows_version.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/runtime/user_locale.h>
#include <ryx/platform/ui/printer.h>
#include <ryx/platform/ui/screen.h>

#include <algorithm>
#include <array>
#include <climits>

namespace ryx {
namespace {

using T = TRYXSysInfo;

constexpr const char* kTextNames[] = {
    "CurrentUser", "RegisteredCompany", "RegisteredOwner", "VersionWIN",    "WinPath",
    "WinSysPath",  "FreeGdiRes",        "FreeUsrRes",      "FreeSysRes",    "MemoryLoaded",
    "Platform",    "TempPath",          "Computername",    "ProcessorType", "DefaultLanguageString",
    "TimeZone",
};
constexpr const char* kNumberNames[] = {
    "BuildNumber",  "MemPhysTotal", "MemPhysFree",      "MemVirtTotal",      "MemVirtFree",
    "MemPageTotal", "MemPageFree",  "ScreenSaverDelay", "DefaultLanguageID", "TimeZoneDiff",
    "ScreenWidth",  "ScreenHeight", "ScreenPPi",
};
constexpr const char* kSwitchNames[] = {
    "NumLockState",     "CapsLockState", "ScrollLockState", "WindowAnimation",     "WarningBeep",
    "ScreenSaveActive", "FontSmoothing", "DragFullWindows", "SnapToDefaultButton", "PlusAvailable",
};

/// With the longest text that Windows takes for each, without its terminating zero.
struct TLocaleItem {
    const char* Name;
    LCTYPE Type;
    std::size_t Longest;
};
constexpr TLocaleItem kLocaleItems[] = {
    {"LocaleCalendarType", LOCALE_ICALENDARTYPE, 2},
    {"LocaleCurrencyDigits", LOCALE_ICURRDIGITS, 2},
    {"LocaleICurrency", LOCALE_ICURRENCY, 1},
    {"LocaleDigits", LOCALE_IDIGITS, 1},
    {"LocaleFirstDayOfWeek", LOCALE_IFIRSTDAYOFWEEK, 1},
    {"LocaleFirstWeekOfYear", LOCALE_IFIRSTWEEKOFYEAR, 1},
    {"LocaleZero", LOCALE_ILZERO, 1},
    {"LocaleMeasureSystem", LOCALE_IMEASURE, 1},
    {"LocaleNegativeCurrencyFormat", LOCALE_INEGCURR, 2},
    {"LocaleNegativeNumberFormat", LOCALE_INEGNUMBER, 1},
    {"LocaleTime", LOCALE_ITIME, 1},
    {"LocaleMorningSymbol", LOCALE_S1159, 14},
    {"LocaleAfternoonSymbol", LOCALE_S2359, 14},
    {"LocaleCurrencySymbol", LOCALE_SCURRENCY, 12},
    {"LocaleDateSeparator", LOCALE_SDATE, 3},
    {"LocaleDecimalSeparator", LOCALE_SDECIMAL, 3},
    {"LocaleNumericGrouping", LOCALE_SGROUPING, 9},
    {"LocaleListSeparator", LOCALE_SLIST, 3},
    {"LocaleLongDateFormat", LOCALE_SLONGDATE, 79},
    {"LocaleMonthDecimalSeparator", LOCALE_SMONDECIMALSEP, 3},
    {"LocaleCurrencyGrouping", LOCALE_SMONGROUPING, 9},
    {"LocaleThousandSeparator", LOCALE_SMONTHOUSANDSEP, 3},
    {"LocaleNegativeSign", LOCALE_SNEGATIVESIGN, 4},
    {"LocalePositiveSign", LOCALE_SPOSITIVESIGN, 4},
    {"LocaleShortDateFormat", LOCALE_SSHORTDATE, 79},
    {"LocaleThousand", LOCALE_STHOUSAND, 3},
    {"LocaleTimeSeparator", LOCALE_STIME, 3},
    {"LocaleShortTimeFormat", LOCALE_STIMEFORMAT, 79},
};

constexpr UINT kProfileAndBroadcast = SPIF_UPDATEINIFILE | SPIF_SENDCHANGE;
/// The scan code that goes with each of the lock keys.
constexpr BYTE kLockScanCode = 69;
constexpr int kLockKeys[] = {VK_NUMLOCK, VK_CAPITAL, VK_SCROLL};

/// The setter of an information property: a form file or a program may assign to it, and nothing changes.
constexpr auto kIgnored = [](T&, const auto&) {};

int Kilobytes(DWORDLONG bytes) {
    return static_cast<int>(std::min<DWORDLONG>(bytes / 1024, INT_MAX));
}

std::string Percent(int value) {
    return Format("%d %%", value);
}

/// The resources that only the Windows 95 family counts; elsewhere 0.
int Resources(int (*measure)()) {
    return RYXSIWindowsNT() ? 0 : measure();
}

bool ReadSwitch(UINT action) {
    BOOL value = FALSE;
    return SystemParametersInfoA(action, 0, &value, 0) && value;
}

void WriteSwitch(UINT action, bool value) {
    SystemParametersInfoA(action, value ? TRUE : FALSE, nullptr, kProfileAndBroadcast);
}

std::string LanguageName(int language) {
    constexpr DWORD kLongest = 255;
    std::array<char, kLongest + 1> name{};
    VerLanguageNameA(static_cast<DWORD>(language), name.data(), kLongest);
    return name.data();
}

void SortedInto(TStringList& list, std::vector<std::string> lines) {
    std::ranges::sort(lines);
    list.SetLines(lines);
}

}  // namespace

void TRYXSysInfo::Describe(TClassBuilder<TRYXSysInfo>& info) {
    info.Publish("About");
    for (int index = 0; index < static_cast<int>(std::size(kTextNames)); ++index) {
        info.Property(kTextNames[index], Indexed(&T::GetString, index), kIgnored).Stored(false);
    }
    for (int index = 0; index < static_cast<int>(std::size(kNumberNames)); ++index) {
        info.Property(kNumberNames[index], Indexed(&T::GetInteger, index), kIgnored).Stored(false);
    }
    for (int index = 0; index < static_cast<int>(std::size(kSwitchNames)); ++index) {
        if (index == PlusAvailable) {
            info.Property(kSwitchNames[index], Indexed(&T::GetBool, index), kIgnored).Stored(false);
        } else {
            info.Property(kSwitchNames[index], Indexed(&T::GetBool, index), Indexed(&T::SetBool, index)).Stored(false);
        }
    }
    info.Property("ProcessorNumber", &T::ProcessorNumber, kIgnored).Stored(false);
    info.Property("ColorDepth", &T::ColorDepth, kIgnored).Stored(false);
    info.Property("AllFonts", &T::AllFonts).Stored(false);
    info.Property("AllPrinters", &T::AllPrinters).Stored(false);
    info.Property("Environment", &T::Environment).Stored(false);
    info.Property("KeyboardDelay", &T::KeyboardDelay, &T::SetKeyboardDelay).Stored(false);
    info.Property("KeyboardSpeed", &T::KeyboardSpeed, &T::SetKeyboardSpeed).Stored(false);
    for (int index = 0; index < static_cast<int>(std::size(kLocaleItems)); ++index) {
        info.Property(kLocaleItems[index].Name, Indexed(&T::GetLocale, index), Indexed(&T::SetLocale, index))
            .Stored(false);
    }
}

std::string TRYXSysInfo::GetString(int index) const {
    switch (index) {
        case CurrentUser: return RYXSIUserName();
        case RegisteredCompany: return RYXSIRegisteredCompany();
        case RegisteredOwner: return RYXSIRegisteredOwner();
        case VersionWIN: return RYXSIVersionStr();
        case WinPath: return RYXSIWindowsDirectory();
        case WinSysPath: return RYXSISystemDirectory();
        case FreeGdiRes: return Percent(Resources(RYXSIFreeGDIRes));
        case FreeUsrRes: return Percent(Resources(RYXSIFreeUserRes));
        case FreeSysRes: return Percent(Resources(RYXSIFreeSysRes));
        case MemoryLoaded: return Percent(RYXSIMemLoaded());
        case Platform: return RYXSIPlatformStr();
        case TempPath: return RYXSITempPath();
        case Computername: return RYXSIComputerName();
        case ProcessorType: return RYXSIProcessorTypeStr();
        case DefaultLanguageString: return LanguageName(RYXSISystemDefaultLanguageID());
        case TimeZone: return RYXSIGetTimeZone();
        default: return {};
    }
}

int TRYXSysInfo::GetInteger(int index) const {
    // The memory in full, as the figures of a machine exceed 2 GB.
    const MEMORYSTATUSEX memory = RYXSIMemoryStatus();
    switch (index) {
        case BuildNumber: return RYXSIBuildNr() & 0xFFFF;
        case MemPhysTotal: return Kilobytes(memory.ullTotalPhys);
        case MemPhysFree: return Kilobytes(memory.ullAvailPhys);
        case MemVirtTotal: return Kilobytes(memory.ullTotalVirtual);
        case MemVirtFree: return Kilobytes(memory.ullAvailVirtual);
        case MemPageTotal: return Kilobytes(memory.ullTotalPageFile);
        case MemPageFree: return Kilobytes(memory.ullAvailPageFile);
        case ScreenSaverDelay: return RYXSIScreenSaverDelay();
        case DefaultLanguageID: return RYXSISystemDefaultLanguageID();
        case TimeZoneDiff: return RYXSIGetTimeZoneBias();
        case ScreenWidth: return Screen().Width();
        case ScreenHeight: return Screen().Height();
        case ScreenPPi: return Screen().PixelsPerInch();
        default: return 0;
    }
}

bool TRYXSysInfo::GetBool(int index) const {
    switch (index) {
        case NumLockState: return RYXSINumLock();
        case CapsLockState: return RYXSICapsLock();
        case ScrollLockState: return RYXSIScrollLock();
        case WindowAnimation: {
            ANIMATIONINFO animation{.cbSize = sizeof(ANIMATIONINFO), .iMinAnimate = 0};
            return SystemParametersInfoA(SPI_GETANIMATION, sizeof animation, &animation, 0) && animation.iMinAnimate;
        }
        case WarningBeep: return ReadSwitch(SPI_GETBEEP);
        case ScreenSaveActive: return ReadSwitch(SPI_GETSCREENSAVEACTIVE);
        case FontSmoothing: return RYXSIWindowsExtension() && ReadSwitch(SPI_GETFONTSMOOTHING);
        case DragFullWindows: return RYXSIWindowsExtension() && ReadSwitch(SPI_GETDRAGFULLWINDOWS);
        case SnapToDefaultButton: return RYXSIWindowsNT() && ReadSwitch(SPI_GETSNAPTODEFBUTTON);
        case PlusAvailable: return RYXSIWindowsExtension();
        default: return false;
    }
}

void TRYXSysInfo::SetBool(int index, bool value) {
    switch (index) {
        case NumLockState:
        case CapsLockState:
        case ScrollLockState: {
            if (GetBool(index) == value) return;
            const auto key = static_cast<BYTE>(kLockKeys[index]);
            if (RYXSIWindowsNT()) {
                keybd_event(key, kLockScanCode, KEYEVENTF_EXTENDEDKEY, 0);
                keybd_event(key, kLockScanCode, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
            } else {
                std::array<BYTE, 256> keys{};
                GetKeyboardState(keys.data());
                keys[key] = value ? keys[key] | 1 : keys[key] & ~1;
                SetKeyboardState(keys.data());
            }
            return;
        }
        case WindowAnimation: {
            ANIMATIONINFO animation{.cbSize = sizeof(ANIMATIONINFO), .iMinAnimate = value ? 1 : 0};
            SystemParametersInfoA(SPI_SETANIMATION, sizeof animation, &animation, kProfileAndBroadcast);
            return;
        }
        case WarningBeep: return WriteSwitch(SPI_SETBEEP, value);
        case ScreenSaveActive: return WriteSwitch(SPI_SETSCREENSAVEACTIVE, value);
        case FontSmoothing:
            if (RYXSIWindowsExtension()) WriteSwitch(SPI_SETFONTSMOOTHING, value);
            return;
        case DragFullWindows:
            if (RYXSIWindowsExtension()) WriteSwitch(SPI_SETDRAGFULLWINDOWS, value);
            return;
        case SnapToDefaultButton:
            if (RYXSIWindowsNT()) WriteSwitch(SPI_SETSNAPTODEFBUTTON, value);
            return;
        default: return;
    }
}

std::uint8_t TRYXSysInfo::ProcessorNumber() const {
    return static_cast<std::uint8_t>(std::min(RYXSIProcessorCount(), 255));
}

std::uint8_t TRYXSysInfo::ColorDepth() const {
    return static_cast<std::uint8_t>(std::min(RYXSIColorDepth(), 255));
}

TStringList& TRYXSysInfo::AllFonts() {
    SortedInto(fonts_, Screen().Fonts());
    return fonts_;
}

TStringList& TRYXSysInfo::AllPrinters() {
    SortedInto(printers_, Printer().Printers());
    return printers_;
}

TStringList& TRYXSysInfo::Environment() {
    RYXSIEnvironment(environment_);
    return environment_;
}

int TRYXSysInfo::KeyboardDelay() const {
    int delay = 0;
    SystemParametersInfoA(SPI_GETKEYBOARDDELAY, 0, &delay, 0);
    return delay;
}

void TRYXSysInfo::SetKeyboardDelay(int delay) {
    SystemParametersInfoA(SPI_SETKEYBOARDDELAY, static_cast<UINT>(delay), nullptr, kProfileAndBroadcast);
}

int TRYXSysInfo::KeyboardSpeed() const {
    DWORD speed = 0;
    SystemParametersInfoA(SPI_GETKEYBOARDSPEED, 0, &speed, 0);
    return static_cast<int>(speed);
}

void TRYXSysInfo::SetKeyboardSpeed(int speed) {
    SystemParametersInfoA(SPI_SETKEYBOARDSPEED, static_cast<UINT>(speed), nullptr, kProfileAndBroadcast);
}

std::string TRYXSysInfo::GetLocale(int index) const {
    constexpr std::string_view kMissing = "Hallo";
    if (index < 0 || index >= static_cast<int>(std::size(kLocaleItems))) return std::string(kMissing);
    return GetLocaleStr(GetThreadLocale(), kLocaleItems[index].Type, kMissing);
}

void TRYXSysInfo::SetLocale(int index, const std::string& value) {
    if (index < 0 || index >= static_cast<int>(std::size(kLocaleItems))) return;
    // A text longer than the setting can be is refused whole, as Windows itself does: cut short, a format or symbol
    // would be another one. Some systems take more, and then break what formats dates and numbers.
    const TLocaleItem& item = kLocaleItems[index];
    if (value.size() > item.Longest || value.find('\0') != std::string::npos) return;
    SetLocaleInfoA(GetThreadLocale(), item.Type, value.c_str());
}

std::string TRYXSysInfo::GetEnvironmentValue(const std::string& text) const {
    const DWORD length = ExpandEnvironmentStringsA(text.c_str(), nullptr, 0);
    if (length == 0) return {};
    std::string expanded(length, '\0');
    const DWORD written = ExpandEnvironmentStringsA(text.c_str(), expanded.data(), length);
    if (written == 0 || written > length) return {};
    expanded.resize(written - 1);
    return expanded == text ? std::string() : expanded;
}

bool TRYXSysInfo::SetEnvironmentValue(const std::string& name, const std::string& value) {
    return SetEnvironmentVariableA(name.c_str(), value.c_str()) != FALSE;
}

std::string TRYXSysInfo::GetFileName() const {
    return RYXSITempFile();
}

void TRYXSysInfo::GetDriveList(TStrings& list) const {
    RYXSIDriveList(list);
}

TRYXDriveInfo TRYXSysInfo::GetDriveInfo(const std::string& root) const {
    return RYXSIDriveInfo(root);
}

std::string TRYXSysInfo::GetDriveTypeString(int driveType) const {
    return RYXSIDriveTypeStr(driveType);
}

void TRYXSysInfo::SetDesktopWallpaper(const std::string& fileName) {
    std::string name = fileName;
    SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, name.data(), kProfileAndBroadcast);
}

TRect TRYXSysInfo::GetScreenRect() const {
    return {0, 0, Screen().Width(), Screen().Height()};
}

TRect TRYXSysInfo::GetWorkRect() const {
    RECT area{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return {area.left, area.top, area.right, area.bottom};
}

}  // namespace ryx
