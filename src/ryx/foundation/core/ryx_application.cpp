#include <ryx/foundation/core/ryx_application.h>

#include <ryx/foundation/base/characters.h>
#include <ryx/foundation/core/ini_ctrl.h>
#include <ryx/foundation/system/windows_version.h>
#include <ryx/platform/runtime/environment.h>
#include <ryx/platform/runtime/path.h>
#include <ryx/platform/runtime/resource_stream.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/screen.h>

namespace ryx {
namespace {

constexpr int kLinkCursorResource = 16548;
constexpr TRYXTimerIdent kFirstTimerIdent = 0xFD01;
constexpr int kPatternSide = 8;

constinit TRYXApplication* instance = nullptr;

TBitmap CheckerPattern(TColor color) {
    TPixels pixels({kPatternSide, kPatternSide}, ToPixel(clWhite));
    for (int y = 0; y < kPatternSide; ++y) {
        for (int x = (y + 1) % 2; x < kPatternSide; x += 2) pixels(x, y) = ToPixel(color);
    }
    return TBitmap(pixels);
}

bool EnableShutdownPrivilege() {
    HANDLE opened = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &opened)) return false;
    const TKernelHandle token(opened);

    TOKEN_PRIVILEGES privileges{.PrivilegeCount = 1, .Privileges = {{.Luid = {}, .Attributes = SE_PRIVILEGE_ENABLED}}};
    return LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &privileges.Privileges[0].Luid) &&
           AdjustTokenPrivileges(token.get(), FALSE, &privileges, 0, nullptr, nullptr);
}

bool EndWindowsSession(TRYXExitCode exitCode) {
    if (exitCode == TRYXExitCode::ecRestart) return ExitWindowsEx(EWX_LOGOFF, MAXDWORD);
    if (RYXSIWindowsNT() && !EnableShutdownPrivilege()) return false;
    return ExitWindowsEx((exitCode == TRYXExitCode::ecQuit ? EWX_SHUTDOWN : EWX_REBOOT) | EWX_FORCE, 0);
}

}  // namespace

void TRYXApplication::Describe(TClassBuilder<TRYXApplication>& application) {
    application.DeclareEvent("OnEditModeChange", &TRYXApplication::OnEditModeChange);
    application.DeclareEvent("OnMaxLogSize", &TRYXApplication::OnMaxLogSize);
    application.DeclareEvent("OnHeaderWrite", &TRYXApplication::OnHeaderWrite);
    application.DeclareEvent("OnException", &TRYXApplication::OnException);
}

TRYXApplication::TRYXApplication(const TInit& init)
    : TComponent(init), iniCtrl_(Create<TRYXIniCtrl>()), timerPool_(Create<TRYXTimerPool>(kTimerStep)) {
    SetLogName("");
    if (LARGE_INTEGER frequency{}; QueryPerformanceFrequency(&frequency)) counterFrequency_ = frequency.QuadPart;
}

TRYXApplication::~TRYXApplication() = default;

void TRYXApplication::AfterConstruction() {
    Inherited::AfterConstruction();
    ClaimInstanceMutex();
    Screen().SetCursorHandle(kLinkCursor, LoadCursorA(LibraryModule(), MAKEINTRESOURCEA(kLinkCursorResource)));
}

void TRYXApplication::ClaimInstanceMutex() {
    const std::string name = ExtractFileName(ParamStr(0));
    HANDLE mutex = CreateMutexA(nullptr, FALSE, name.c_str());
    alreadyRunning_ = mutex && GetLastError() == ERROR_ALREADY_EXISTS;
    instanceMutex_.reset(mutex);
}

void TRYXApplication::SetEditMode(TRYXEditModes mode) {
    if (SetField(editMode_, mode)) OnEditModeChange(this);
}

std::string TRYXApplication::GetDefaultRegPath() const {
    const std::string& title = Application().Title();
    std::string path = "Software\\";
    for (const std::string& part : {company_, RYXEmpty(title) ? ParamStr(0) : title, version_}) {
        if (!RYXEmpty(part)) path += RYXSlashAdd(part);
    }
    return path;
}

const TBitmap& TRYXApplication::GetBrushBitmap(TColor color) {
    // By its present value, so that the pattern of a system colour follows the colour scheme.
    const TColor shade = ToColor(ToPixel(color));
    if (brushColor_ != shade) {
        brushPattern_ = CheckerPattern(shade);
        brushColor_ = shade;
    }
    return brushPattern_;
}

const TBitmap& TRYXApplication::GetBitmap() {
    if (blackPattern_.Empty()) blackPattern_ = GetBrushBitmap(clBlack);
    return blackPattern_;
}

TRYXTimerIdent TRYXApplication::AddTimer(int interval, TNotifyEvent onTimer) {
    return AddTimerExt(interval, TRYXTimerItem::kNoLimit, true, std::move(onTimer));
}

TRYXTimerIdent TRYXApplication::AddTimerExt(int interval, int callCount, bool enabled, TNotifyEvent onTimer) {
    std::size_t slot = 0;
    while (slot < kTimerSlots && takenTimerSlots_[slot]) ++slot;
    if (slot == kTimerSlots) return 0;

    const auto ident = static_cast<TRYXTimerIdent>(kFirstTimerIdent + slot);
    timerPool_->AddTimerExt(ident, interval, callCount, enabled, std::move(onTimer));
    takenTimerSlots_.set(slot);
    return ident;
}

void TRYXApplication::RemoveTimer(TRYXTimerIdent ident) {
    if (ident < kFirstTimerIdent || ident >= kFirstTimerIdent + kTimerSlots) return;
    takenTimerSlots_.reset(ident - kFirstTimerIdent);
    timerPool_->RemoveTimer(ident);
}

void TRYXApplication::STWStart() {
    stopWatchStart_ = GetTickCount();
}

std::uint32_t TRYXApplication::STWStop() {
    const std::optional<DWORD> start = std::exchange(stopWatchStart_, std::nullopt);
    return start ? GetTickCount() - *start : 0;
}

void TRYXApplication::HandleException(TObject* sender, const Exception& error) {
    bool cancel = false;
    OnException(sender, error, cancel);
    if (cancel) return;
    if (options_.Contains(TRYXApplicationOption::aoLogException)) LogException(sender);
    Application().ShowException(error);
}

bool TRYXApplication::QuitWindows(TRYXExitCode exitCode) {
    if (!EndWindowsSession(exitCode)) return false;
    Application().Terminate();
    return true;
}

TRYXApplication& RYXApplication() {
    if (!instance) throw EInvalidOperation("The library is not running: make a ryx::TLibrary first");
    return *instance;
}

TRYXIniCtrl* RYXChosenIniCtrl(TRYXIniUse use, TRYXIniCtrl* link) {
    switch (use) {
        case TRYXIniUse::ioUseLink: return link;
        case TRYXIniUse::ioUseGlobal: return &RYXApplication().IniCtrl();
        case TRYXIniUse::ioNone: break;
    }
    return nullptr;
}

void StartRYXApplication() {
    instance = Create<TRYXApplication>().release();
}

void StopRYXApplication() {
    delete std::exchange(instance, nullptr);
}

}  // namespace ryx
