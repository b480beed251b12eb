#pragma once

#include <ryx/forms/system/date_time_value.h>
#include <ryx/foundation/base/ryx_component.h>
#include <ryx/foundation/core/pool_timer.h>
#include <ryx/platform/runtime/kernel_handle.h>

#include <string>

namespace ryx {

RYX_ENUM(TRYXStarterOperation, smOpen, smPrint, smExplore);

/// How the started program shows its window: the show command of the same name.
RYX_ENUM(TRYXStarterOptions, soSW_HIDE, soSW_MAXIMIZE, soSW_MINIMIZE, soSW_RESTORE, soSW_SHOW, soSW_SHOWMAXIMIZED,
         soSW_SHOWMINIMIZED, soSW_SHOWMINNOACTIVE, soSW_SHOWNA, soSW_SHOWNORMAL);

/// Starts a program, opens or prints a document, or opens a folder, through the shell. It can wait for the process
/// that it started, tell when that process has ended, and start by itself at `StartTime`.
class RYX_API TRYXStarter : public TRYXComponent {
    RYX_CLASS(TRYXStarter, TRYXComponent)
    static void Describe(TClassBuilder<TRYXStarter>&);

public:
    /// Raises `EOutOfResources` when the application has no timer left.
    explicit TRYXStarter(const TInit& init);

    /// The program, document or path; its parameters; the folder it starts in.
    enum TText { TextCommand, TextParameters, TextDefaultDir, TextCount };
    const std::string& GetString(int index) const;
    void SetString(int index, const std::string& text);
    const std::string& Command() const { return GetString(TextCommand); }
    void SetCommand(const std::string& command) { SetString(TextCommand, command); }
    const std::string& Parameters() const { return GetString(TextParameters); }
    void SetParameters(const std::string& parameters) { SetString(TextParameters, parameters); }
    const std::string& DefaultDir() const { return GetString(TextDefaultDir); }
    void SetDefaultDir(const std::string& folder) { SetString(TextDefaultDir, folder); }

    /// `smExplore` opens the folder of `Command`, whatever `Parameters` and `DefaultDir` say.
    TRYXStarterOperation StartOperation() const { return startOperation_; }
    void SetStartOperation(TRYXStarterOperation operation) { startOperation_ = operation; }
    TRYXStarterOptions StartOption() const { return startOption_; }
    void SetStartOption(TRYXStarterOptions option) { startOption_ = option; }
    /// Whether `Execute` returns only once the started process has ended. Meanwhile no message is handled.
    bool Wait() const { return wait_; }
    void SetWait(bool wait) { wait_ = wait; }

    /// Starts once when the clock passes `StartTime`, checked each second. A time already past when it is switched
    /// on starts nothing.
    bool AutoStart() const { return autoStart_; }
    void SetAutoStart(bool autoStart);
    TRYXDateTime& StartTime() { return startTime_; }
    const TRYXDateTime& StartTime() const { return startTime_; }
    void SetStartTime(const TRYXDateTime& time) { startTime_.Assign(time); }

    /// Starts. A start that fails sets the last error and fires `OnError`, without an exception. Raises
    /// `EOutOfResources` when the end of the process is to be watched and no timer is left.
    void Execute();
    /// Ends the process of the last start with exit code 1; the last error then holds the system's error code.
    void TerminateProcess();
    /// The shell's error code of the last start that failed, such as 2 for a file that is not there.
    int GetLastError() const { return lastError_; }
    /// The process of the last start, until it has been seen to end; null when there is none.
    HANDLE ProcessHandle() const { return process_.get(); }

    /// The show command for `option`.
    static int ShowCommand(TRYXStarterOptions option);

    TNotifyEvent OnBeforeStart;
    /// Fires after every start, also after one that failed.
    TNotifyEvent OnAfterStart;
    /// The sender is null.
    TNotifyEvent OnError;
    /// The started process has ended. Only when this is set is the process watched.
    TNotifyEvent OnFinished;

protected:
    /// The local time; for the auto-start's checks.
    virtual TDateTime CurrentTime() const;

private:
    void CheckAutoStart(TObject*);
    void WatchEnd(TObject*);

    static constexpr int kAutoStartInterval = 1000;
    static constexpr int kEndWatchInterval = 500;

    std::string texts_[TextCount];
    TRYXDateTime startTime_{*this};
    TKernelHandle process_;
    TRYXPoolTimer autoStartTimer_{*this, {this, &TRYXStarter::CheckAutoStart}};
    TRYXPoolTimer endWatch_{*this, {this, &TRYXStarter::WatchEnd}};
    TDateTime lastCheck_ = 0;
    int lastError_ = 0;
    TRYXStarterOperation startOperation_ = TRYXStarterOperation::smOpen;
    TRYXStarterOptions startOption_ = TRYXStarterOptions::soSW_SHOW;
    bool wait_ = false;
    bool autoStart_ = false;
};

}  // namespace ryx
