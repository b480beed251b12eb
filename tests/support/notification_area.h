#pragma once

#include <ryx/platform/graphics/geometry.h>
#include <ryx/platform/runtime/win32.h>
#include <ryx/platform/ui/control.h>

#include "support/snapshot.h"

#include <string>
#include <vector>

// The notification area and the task bar, as far as Wine shows them here.
//
// With no task bar of its own, Wine shows the icons of `Shell_NotifyIcon` in a small window "Wine System Tray" of
// its explorer process, each icon as a child window of it, in the order in which they were added. Each test program
// runs in a prefix of its own, so the icons there are those of this program. Wine draws no task bar here, so which
// windows would have a button on one is read by the shell's rules.

namespace ryx::test {

/// One icon of the notification area.
struct TTrayIcon {
    HWND Window = nullptr;
    TRect Bounds;  ///< on the screen
};

/// The icons that the notification area shows now, in the order in which they were added.
std::vector<TTrayIcon> TrayIcons();

/// The icon's picture, as the screen shows it; keep forms away from the tray's window at the top left. Another process
/// paints it, a moment after a change: wait with `PumpUntil` for the picture that is due.
TSnapshot TrayPicture(const TTrayIcon& icon);

/// Rests the mouse on the icon until its tip shows, and returns the tip's text; empty when none shows within two
/// seconds. The mouse is moved away afterwards.
std::string TrayTip(const TTrayIcon& icon);

/// Real clicks on the icon, which the notification area passes on to the icon's window as its callback message.
/// Pump afterwards to receive them.
void Click(const TTrayIcon& icon, TMouseButton button = TMouseButton::mbLeft);
void DoubleClick(const TTrayIcon& icon);

/// Whether a task bar would show a button for `window`: a visible top-level window that has no owner and is no tool
/// window, or one that asks for a button with `WS_EX_APPWINDOW`.
bool HasTaskBarButton(HWND window);

/// The windows of this program that have a button on the task bar, in z-order.
std::vector<HWND> TaskBarWindows();

}  // namespace ryx::test
