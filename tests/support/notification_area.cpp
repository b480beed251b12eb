/*
 * Finds tray icons as child windows of Wine's own tray window, and works them with the real mouse
 * and by reading the screen. TrayIcons comes first: the other tray functions take the handle and
 * bounds that it recorded, so the list has to be fetched again once icons have moved or gone.
 * Whether a window has a task bar button is worked out from its styles and owner, without asking a
 * task bar.
 */
#include "support/notification_area.h"

#include "support/input.h"
#include "support/pump.h"

#include <algorithm>
#include <array>

namespace ryx::test {
namespace {

constexpr const char* kTrayClass = "__winex11_standalone_tray";
constexpr const char* kIconClass = "__winex11_tray_icon";
constexpr const char* kTipClass = "tooltips_class32";
constexpr DWORD kTipWait = 2000;
constexpr DWORD kPollStep = 20;

// A name is cut at 63 characters, well above the 25 of the longest class sought here. On failure
// the result is empty and matches none of them.
std::string ClassOf(HWND window) {
    std::array<char, 64> name{};
    GetClassNameA(window, name.data(), static_cast<int>(name.size()));
    return name.data();
}

TPoint Centre(const TTrayIcon& icon) {
    return {(icon.Bounds.Left + icon.Bounds.Right) / 2, (icon.Bounds.Top + icon.Bounds.Bottom) / 2};
}

/// The tip window of the tray's process that shows now, if any.
HWND VisibleTip(DWORD trayProcess) {
    struct TSearch {
        DWORD Process;
        HWND Found = nullptr;
    } search{trayProcess};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& wanted = *reinterpret_cast<TSearch*>(data);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            // TRUE goes on to the next window; FALSE below stops at the first match.
            if (process != wanted.Process || !IsWindowVisible(window) || ClassOf(window) != kTipClass) return TRUE;
            wanted.Found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

}  // namespace

std::vector<TTrayIcon> TrayIcons() {
    std::vector<TTrayIcon> icons;
    const HWND tray = FindWindowA(kTrayClass, nullptr);
    // Without Wine's tray window the list is empty, which looks the same as a tray with no icons.
    if (!tray) return icons;
    for (HWND child = GetWindow(tray, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassOf(child) != kIconClass || !IsWindowVisible(child)) continue;
        RECT bounds{};
        GetWindowRect(child, &bounds);
        icons.push_back({child, {bounds.left, bounds.top, bounds.right, bounds.bottom}});
    }
    // Child windows come newest first; the icons stand left to right in the order in which they were added.
    std::ranges::sort(icons, {}, [](const TTrayIcon& icon) { return icon.Bounds.Left; });
    return icons;
}

TSnapshot TrayPicture(const TTrayIcon& icon) {
    // The icon is made to repaint before the copy, since the picture comes from the screen and
    // would show whatever was last drawn there.
    RedrawWindow(icon.Window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    Pump();
    return TSnapshot::OfScreen(icon.Bounds);
}

std::string TrayTip(const TTrayIcon& icon) {
    DWORD trayProcess = 0;
    GetWindowThreadProcessId(icon.Window, &trayProcess);
    MoveMouse(Centre(icon));
    // A tip shows after the mouse has rested and moved a little over the icon.
    MoveMouse(Centre(icon) + TPoint(1, 0));
    std::string text;
    // Looks at most 100 times, 2000 / 20. The time spent in Pump and in the message isn't counted,
    // so the wait can last longer. If no text turns up, the result is empty.
    for (DWORD waited = 0; waited < kTipWait; waited += kPollStep) {
        if (const HWND tip = VisibleTip(trayProcess)) {
            // `GetWindowText` would give the title that a window of another process has stored, not its tip.
            std::array<char, 256> buffer{};
            DWORD_PTR copied = 0;
            // The time limit keeps a tray that doesn't respond from blocking the test.
            SendMessageTimeoutA(tip, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()),
                                SMTO_ABORTIFHUNG, kTipWait, &copied);
            text = buffer.data();
            if (!text.empty()) break;
        }
        Sleep(kPollStep);
        Pump();
    }
    MoveMouseAway();
    return text;
}

void Click(const TTrayIcon& icon, TMouseButton button) {
    MoveMouse(Centre(icon));
    PressMouse(button);
    ReleaseMouse(button);
}

void DoubleClick(const TTrayIcon& icon) {
    MoveMouse(Centre(icon));
    DoubleClick();
}

bool HasTaskBarButton(HWND window) {
    // GA_PARENT gives the true parent, where GetParent would give the owner of an owned popup and
    // so rule it out too early.
    if (!IsWindowVisible(window) || GetAncestor(window, GA_PARENT) != GetDesktopWindow()) return false;
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_EXSTYLE));
    // This style wins over both tests below: an owned window or a tool window that has it still
    // counts.
    if ((style & WS_EX_APPWINDOW) != 0) return true;
    return GetWindow(window, GW_OWNER) == nullptr && (style & WS_EX_TOOLWINDOW) == 0;
}

std::vector<HWND> TaskBarWindows() {
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            // EnumWindows goes through the top-level windows of other programs too, so the process
            // is compared first.
            if (process == GetCurrentProcessId() && HasTaskBarButton(window)) {
                reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

}  // namespace ryx::test
