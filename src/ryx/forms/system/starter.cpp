#include <ryx/forms/system/starter.h>

#include <ryx/foundation/base/paths.h>
#include <ryx/platform/runtime/path.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/form.h>

#include <shellapi.h>

namespace ryx {
namespace {

using enum TRYXStarterOperation;

/// ShellExecuteEx returns an instance value above this on success, and an error code up to it on failure.
constexpr INT_PTR kLastShellError = 32;

const char* Verb(TRYXStarterOperation operation) {
    switch (operation) {
        case smOpen: return "open";
        case smPrint: return "print";
        case smExplore: return "explore";
    }
    return "open";
}

}  // namespace

void TRYXStarter::Describe(TClassBuilder<TRYXStarter>& starter) {
    using T = TRYXStarter;
    starter.Publish("About");
    starter.Property("Command", Indexed(&T::GetString, TextCommand), Indexed(&T::SetString, TextCommand));
    starter.Property("Parameters", Indexed(&T::GetString, TextParameters), Indexed(&T::SetString, TextParameters));
    starter.Property("DefaultDir", Indexed(&T::GetString, TextDefaultDir), Indexed(&T::SetString, TextDefaultDir));
    starter.Property("StartOperation", &T::StartOperation, &T::SetStartOperation).Default(smOpen);
    starter.Property("StartOption", &T::StartOption, &T::SetStartOption).Default(TRYXStarterOptions::soSW_SHOW);
    starter.Property("Wait", &T::Wait, &T::SetWait).Default(false);
    starter.Property("AutoStart", &T::AutoStart, &T::SetAutoStart).Default(false);
    starter.Property("StartTime", &T::StartTime, &T::SetStartTime);
    starter.Event("OnBeforeStart", &T::OnBeforeStart);
    starter.Event("OnAfterStart", &T::OnAfterStart);
    starter.Event("OnError", &T::OnError);
    starter.Event("OnFinished", &T::OnFinished);
}

TRYXStarter::TRYXStarter(const TInit& init) : TRYXComponent(init) {
    autoStartTimer_.Acquire(kAutoStartInterval);
}

const std::string& TRYXStarter::GetString(int index) const {
    static const std::string none;
    return index >= 0 && index < TextCount ? texts_[index] : none;
}

void TRYXStarter::SetString(int index, const std::string& text) {
    if (index >= 0 && index < TextCount) texts_[index] = text;
}

int TRYXStarter::ShowCommand(TRYXStarterOptions option) {
    using enum TRYXStarterOptions;
    switch (option) {
        case soSW_HIDE: return SW_HIDE;
        case soSW_MAXIMIZE: return SW_MAXIMIZE;
        case soSW_MINIMIZE: return SW_MINIMIZE;
        case soSW_RESTORE: return SW_RESTORE;
        case soSW_SHOW: return SW_SHOW;
        case soSW_SHOWMAXIMIZED: return SW_SHOWMAXIMIZED;
        case soSW_SHOWMINIMIZED: return SW_SHOWMINIMIZED;
        case soSW_SHOWMINNOACTIVE: return SW_SHOWMINNOACTIVE;
        case soSW_SHOWNA: return SW_SHOWNA;
        case soSW_SHOWNORMAL: return SW_SHOWNORMAL;
    }
    return SW_SHOW;
}

void TRYXStarter::SetAutoStart(bool autoStart) {
    if (!SetField(autoStart_, autoStart)) return;
    // What lies before this moment is past and starts nothing.
    if (autoStart) lastCheck_ = CurrentTime();
    autoStartTimer_.SetInterval(kAutoStartInterval);
    autoStartTimer_.SetEnabled(autoStart);
}

TDateTime TRYXStarter::CurrentTime() const {
    return Now();
}

void TRYXStarter::CheckAutoStart(TObject*) {
    if (IsDesigning() || !autoStart_) return;
    // The pool's ticks are counted, not clocked, and may skip a second: what counts is that the start time was passed.
    const TDateTime now = CurrentTime();
    const TDateTime start = startTime_.DateTime();
    const bool due = lastCheck_ < start && start <= now;
    lastCheck_ = now;
    if (due) Execute();
}

void TRYXStarter::Execute() {
    if (!Fire(OnBeforeStart, this)) return;

    const bool explore = startOperation_ == smExplore;
    const std::string file = explore ? RYXSlashAdd(ExtractFilePath(Command())) : Command();
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    if (TForm* main = Application().MainForm()) info.hwnd = main->Handle();
    info.lpVerb = Verb(startOperation_);
    info.lpFile = file.c_str();
    if (!explore) {
        info.lpParameters = Parameters().c_str();
        info.lpDirectory = DefaultDir().c_str();
    }
    info.nShow = ShowCommand(startOption_);

    const bool started = ShellExecuteExA(&info) != 0;
    const DWORD systemError = ::GetLastError();
    process_ = AdoptKernelHandle(info.hProcess);
    const auto instance = reinterpret_cast<INT_PTR>(info.hInstApp);
    if (!started || instance <= kLastShellError) {
        lastError_ =
            instance <= kLastShellError && instance > 0 ? static_cast<int>(instance) : static_cast<int>(systemError);
        process_.reset();
        if (!Fire(OnError, nullptr)) return;
    } else {
        if (OnFinished) {
            endWatch_.Release();
            endWatch_.Start(kEndWatchInterval);
        }
        if (wait_ && process_) WaitForSingleObject(process_.get(), INFINITE);
    }
    Fire(OnAfterStart, this);
}

void TRYXStarter::WatchEnd(TObject*) {
    DWORD code = 0;
    if (process_ && GetExitCodeProcess(process_.get(), &code) && code == STILL_ACTIVE) return;
    endWatch_.Release();
    process_.reset();
    Fire(OnFinished, this);
}

void TRYXStarter::TerminateProcess() {
    if (!process_) return;
    SetLastError(ERROR_SUCCESS);
    ::TerminateProcess(process_.get(), 1);
    lastError_ = static_cast<int>(::GetLastError());
}

}  // namespace ryx
