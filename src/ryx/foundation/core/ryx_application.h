#pragma once

#include <ryx/foundation/base/paths.h>
#include <ryx/foundation/core/ini_ctrl.h>
#include <ryx/foundation/core/log_file.h>
#include <ryx/foundation/core/timer_pool.h>
#include <ryx/platform/graphics/bitmap.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/kernel_handle.h>
#include <ryx/platform/ui/cursor.h>

#include <bitset>
#include <memory>
#include <optional>
#include <string>

namespace ryx {

/// The font that is taken where a TrueType font is needed.
inline constexpr const char* RYX_DEFAULTFONT = "Arial";

/// The pointing hand over a link.
inline constexpr TCursor kLinkCursor{-255};

/// With `aoAutoRealizePalette`, drawing leaves the palette alone on a display of up to 256 colours. `aoLogException`
/// has `HandleException` write to the log. The other `aoLog` options shape the log: an empty file and a header at the
/// start of each run, and a number, the time and the date on each entry.
RYX_ENUM(TRYXApplicationOption, aoAutoRealizePalette, aoMouseCtrlActive, aoLogAlwaysClear, aoLogException, aoLogHeader,
         aoLogNr, aoLogTime, aoLogDate);
using TRYXApplicationOptions = TSet<TRYXApplicationOption>;

RYX_ENUM(TRYXEditMode, emInsert, emShift, emCtrl, emAlt, emCaps, emNum, emScroll);
using TRYXEditModes = TSet<TRYXEditMode>;

/// What becomes of a log that has grown too large. Backups get the extensions ".l0", ".l1" and so on.
RYX_ENUM(TRYXLogAction, laNone, laClearLog, laBackupLog);

/// Shut down, reboot, or log off.
RYX_ENUM(TRYXExitCode, ecQuit, ecReboot, ecRestart);

using TRYXMaxLogSizeEvent = TEvent<void(TObject* sender, const std::string& logName, bool& cancel)>;
using TRYXOnHeaderWrite = TEvent<void(TObject* sender, TRYXLogFile& target)>;
using TRYXExceptionEvent = TEvent<void(TObject* sender, const Exception& error, bool& cancel)>;

/// What all components of a program share: timers, a settings store, the log and the keyboard's edit mode. There is
/// one, `RYXApplication()`. Use it from the main thread only.
class RYX_API TRYXApplication : public TComponent {
    RYX_CLASS(TRYXApplication, TComponent)
    static void Describe(TClassBuilder<TRYXApplication>&);

public:
    /// The milliseconds of which each timer's interval must be a multiple.
    static constexpr int kTimerStep = 50;

    static constexpr TRYXApplicationOptions kDefaultOptions{
        TRYXApplicationOption::aoMouseCtrlActive, TRYXApplicationOption::aoLogAlwaysClear,
        TRYXApplicationOption::aoLogHeader, TRYXApplicationOption::aoLogNr};

    explicit TRYXApplication(const TInit& init);
    ~TRYXApplication() override;

    const std::string& Company() const { return company_; }
    void SetCompany(const std::string& company) { company_ = company; }
    const std::string& Version() const { return version_; }
    void SetVersion(const std::string& version) { version_ = version; }
    TRYXApplicationOptions Options() const { return options_; }
    void SetOptions(TRYXApplicationOptions options) { options_ = options; }

    /// Insert or overwrite, and the state of the modifier keys, as all edits see them.
    TRYXEditModes EditMode() const { return editMode_; }
    void SetEditMode(TRYXEditModes mode);

    /// The pause between the steps in which a dialog opens.
    std::uint8_t DlgEffectDelay() const { return dlgEffectDelay_; }
    void SetDlgEffectDelay(std::uint8_t delay) { dlgEffectDelay_ = delay; }

    /// The component that shows the library's message boxes, if there is one.
    TComponent* MsgBoxDlg() const { return msgBoxDlg_; }
    void SetMsgBoxDlg(TComponent* dialog) { msgBoxDlg_ = dialog; }

    /// Whether a program of the same file name was running when the library started.
    bool AlreadyRunning() const { return alreadyRunning_; }

    /// The settings store of the components that have none of their own.
    TRYXIniCtrl& IniCtrl() const { return *iniCtrl_; }

    /// "Software\Company\Title\Version\", without the parts that are blank.
    std::string GetDefaultRegPath() const;

    /// An 8 by 8 checker pattern for brushes: `color` where x + y is odd, else white. A call with another colour
    /// changes it, but no copy of it.
    const TBitmap& GetBrushBitmap(TColor color);
    /// That pattern in black: a copy that the first call takes of `GetBrushBitmap(clBlack)`, which it keeps.
    const TBitmap& GetBitmap();

    /// Adds an enabled timer to the shared pool and returns its ident, or 0 when all 250 are taken. A component is
    /// better served by a `TRYXPoolTimer`.
    TRYXTimerIdent AddTimer(int interval, TNotifyEvent onTimer);
    TRYXTimerIdent AddTimerExt(int interval, int callCount, bool enabled, TNotifyEvent onTimer);
    TRYXTimerItem* GetTimer(TRYXTimerIdent ident) const { return timerPool_->GetTimer(ident); }
    /// Ignores what is not one of the application's idents.
    void RemoveTimer(TRYXTimerIdent ident);
    TRYXTimerPool& TimerPool() const { return *timerPool_; }

    /// The counts per second of the performance counter.
    double GetTimerFrequency() const { return static_cast<double>(counterFrequency_); }

    /// A stop watch. `STWStop` returns the milliseconds since the last `STWStart`, or 0 if it was not running.
    void STWStart();
    std::uint32_t STWStop();

    /// The log's full file name. A blank name means the program's, and the extension is ".LOG" unless one is given.
    /// The name's folder counts only under `ppFixed`.
    const std::string& LogName() const { return logName_; }
    void SetLogName(const std::string& name);
    TRYXPathPrefix LogPrefix() const { return logPrefix_; }
    void SetLogPrefix(TRYXPathPrefix prefix);

    /// The bytes beyond which `LogMaxAction` is taken. Up to 100 means no limit.
    int LogMaxsize() const { return logMaxsize_; }
    void SetLogMaxsize(int size) { logMaxsize_ = size; }
    TRYXLogAction LogMaxAction() const { return logMaxAction_; }
    void SetLogMaxAction(TRYXLogAction action) { logMaxAction_ = action; }

    /// Writes an entry; or, for "#Header", "#Line" and "#CR", the header, a separator and an empty line. The entry is
    /// dropped when the file cannot be opened; a write that fails raises `EInOutError`.
    void LogWrite(const std::string& text);
    /// Logs the exception that is being handled, if there is one.
    void LogException(TObject* sender);

    /// A handler for the `OnException` of `Application()`: it asks `OnException`, then logs and shows the error.
    void HandleException(TObject* sender, const Exception& error);

    /// Ends the Windows session, and with it the application. False when Windows refuses.
    bool QuitWindows(TRYXExitCode exitCode);

    TNotifyEvent OnEditModeChange;
    /// Fires before each entry while the log is too large. Cancelling drops the entry. What is logged
    /// meanwhile is appended regardless of the limit.
    TRYXMaxLogSizeEvent OnMaxLogSize;
    /// Lets the program add lines to the log's header, by writing to `target`. A `LogWrite` from here is dropped.
    TRYXOnHeaderWrite OnHeaderWrite;
    /// Cancelling keeps the error from being logged and shown.
    TRYXExceptionEvent OnException;

protected:
    void AfterConstruction() override;

private:
    static constexpr std::size_t kTimerSlots = 250;

    void ClaimInstanceMutex();
    bool IsLogTooLarge() const;
    bool CancelsAtLogLimit();
    void WriteToLog(const std::string& text, bool startAfresh);
    void WriteLogHeader(TRYXLogFile& file);
    std::string NextLogEntry(const std::string& text);

    std::string company_;
    std::string version_;
    TRYXApplicationOptions options_ = kDefaultOptions;
    TRYXEditModes editMode_{TRYXEditMode::emInsert};
    std::uint8_t dlgEffectDelay_ = 3;
    TWeakPtr<TComponent> msgBoxDlg_;
    std::unique_ptr<TRYXIniCtrl> iniCtrl_;

    TKernelHandle instanceMutex_;
    bool alreadyRunning_ = false;

    TBitmap blackPattern_;
    TBitmap brushPattern_;
    std::optional<TColor> brushColor_;

    std::unique_ptr<TRYXTimerPool> timerPool_;
    std::bitset<kTimerSlots> takenTimerSlots_;
    std::int64_t counterFrequency_ = 0;
    std::optional<DWORD> stopWatchStart_;

    std::string logName_;
    TRYXPathPrefix logPrefix_ = TRYXPathPrefix::ppProgram;
    TRYXLogAction logMaxAction_ = TRYXLogAction::laNone;
    int logMaxsize_ = -1;
    std::int64_t logEntries_ = 0;
    bool logBegun_ = false;
    bool logOpen_ = false;
    bool askingAtLogLimit_ = false;
};

/// Raises `EInvalidOperation` while the library is not running.
RYX_API TRYXApplication& RYXApplication();

/// The store that `use` names: `link`, the application's own, or none.
RYX_API TRYXIniCtrl* RYXChosenIniCtrl(TRYXIniUse use, TRYXIniCtrl* link);

/// For `Initialize` and `Finalize`.
void StartRYXApplication();
void StopRYXApplication();

}  // namespace ryx
