#pragma once

#include <ryx/foundation/base/ryx_component.h>
#include <ryx/foundation/system/drives.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/graphics/geometry.h>

#include <cstdint>
#include <string>

namespace ryx {

/// The system as properties: who and what it is, its memory, screen, keyboard toggles, interface effects and regional
/// settings, read afresh at each call. Some can be written, and that changes the system for every program: the lock
/// keys, the effects, the keyboard's pace and the regional settings of the user, each saved in the user's profile.
/// None is stored in a form file.
class RYX_API TRYXSysInfo : public TRYXComponent {
    RYX_CLASS(TRYXSysInfo, TRYXComponent)
    static void Describe(TClassBuilder<TRYXSysInfo>&);

public:
    explicit TRYXSysInfo(const TInit& init) : TRYXComponent(init) {}

    enum TText {
        CurrentUser,
        RegisteredCompany,
        RegisteredOwner,
        VersionWIN,
        WinPath,
        WinSysPath,
        FreeGdiRes,
        FreeUsrRes,
        FreeSysRes,
        MemoryLoaded,
        Platform,
        TempPath,
        Computername,
        ProcessorType,
        DefaultLanguageString,
        TimeZone,
    };
    /// Empty for an index beyond these.
    std::string GetString(int index) const;

    /// The memory in KB, the screen saver's delay in minutes, the time zone's bias in minutes.
    enum TNumber {
        BuildNumber,
        MemPhysTotal,
        MemPhysFree,
        MemVirtTotal,
        MemVirtFree,
        MemPageTotal,
        MemPageFree,
        ScreenSaverDelay,
        DefaultLanguageID,
        TimeZoneDiff,
        ScreenWidth,
        ScreenHeight,
        ScreenPPi,
    };
    /// 0 for an index beyond these.
    int GetInteger(int index) const;

    enum TSwitch {
        NumLockState,
        CapsLockState,
        ScrollLockState,
        WindowAnimation,
        WarningBeep,
        ScreenSaveActive,
        FontSmoothing,
        DragFullWindows,
        SnapToDefaultButton,
        PlusAvailable,
    };
    bool GetBool(int index) const;
    /// Does nothing where the system lacks the setting, or when the lock key is already so.
    void SetBool(int index, bool value);

    std::uint8_t ProcessorNumber() const;
    std::uint8_t ColorDepth() const;

    /// Each sorted, and made afresh when asked for.
    TStringList& AllFonts();
    TStringList& AllPrinters();
    /// "Name=Value" lines.
    TStringList& Environment();

    /// In the steps of the system's settings.
    int KeyboardDelay() const;
    void SetKeyboardDelay(int delay);
    int KeyboardSpeed() const;
    void SetKeyboardSpeed(int speed);

    /// A regional setting of the thread's locale, by the index of its property; "Hallo" when it has none.
    std::string GetLocale(int index) const;
    /// A text longer than the setting can be is refused, as is one that Windows does not take.
    void SetLocale(int index, const std::string& value);

    /// `text` with the environment's variables in it expanded, as in "%TEMP%\log.txt"; empty when there is nothing to
    /// expand.
    std::string GetEnvironmentValue(const std::string& text) const;
    /// For this process and those that it starts.
    bool SetEnvironmentValue(const std::string& name, const std::string& value);

    /// A new, empty file for temporary use, which the caller deletes.
    std::string GetFileName() const;
    void GetDriveList(TStrings& list) const;
    TRYXDriveInfo GetDriveInfo(const std::string& root) const;
    std::string GetDriveTypeString(int driveType) const;

    /// For the user, at once and from then on.
    void SetDesktopWallpaper(const std::string& fileName);

    TRect GetScreenRect() const;
    /// The screen without the task bar and other docked bars.
    TRect GetWorkRect() const;

private:
    TStringList fonts_;
    TStringList printers_;
    TStringList environment_;
};

}  // namespace ryx
