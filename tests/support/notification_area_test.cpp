/*
 * Checks the notification area and task bar helpers against real icons and windows. One test adds
 * two coloured icons, reads back their order, pictures and a tip, and clicks them; the clicks
 * return as callback messages to a hidden window, which logs them by name. The other creates bare
 * windows with different styles and owners and asks which have a button. Scoped objects hold the
 * icons and windows, so both tests remove what they created.
 */
#include "support/notification_area.h"

#include <ryx/platform/system/hidden_window.h>

#include "support/event_log.h"
#include "support/pump.h"

#include <gtest/gtest.h>

#include <shellapi.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace ryx::test {
namespace {

// Lies above `WM_APP`, in the range that Windows leaves to applications, so that no system message
// is taken for an icon's callback.
constexpr UINT kCallback = WM_APP + 101;
constexpr int kIconSize = 16;

struct TIconDestroyer {
    void operator()(HICON icon) const noexcept { DestroyIcon(icon); }
};
using TIconHandle = std::unique_ptr<std::remove_pointer_t<HICON>, TIconDestroyer>;

/// A square of one colour.
TIconHandle PlainIcon(COLORREF color) {
    const HDC screen = GetDC(nullptr);
    const HBITMAP image = CreateCompatibleBitmap(screen, kIconSize, kIconSize);
    const HBITMAP mask = CreateBitmap(kIconSize, kIconSize, 1, 1, nullptr);  // all zeros: opaque
    const HDC dc = CreateCompatibleDC(screen);
    const HGDIOBJ old = SelectObject(dc, image);
    const HBRUSH brush = CreateSolidBrush(color);
    const RECT all{0, 0, kIconSize, kIconSize};
    FillRect(dc, &all, brush);
    // The image must leave the device context before it is made into an icon and deleted: a bitmap
    // that is still selected can't be deleted.
    SelectObject(dc, old);
    DeleteObject(brush);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    // `TRUE` asks for an icon and not a cursor, so the hot spot, the two zeros, is ignored. The
    // system copies both bitmaps, which is why they can be deleted right after.
    ICONINFO info{TRUE, 0, 0, mask, image};
    TIconHandle icon(CreateIconIndirect(&info));
    DeleteObject(image);
    DeleteObject(mask);
    return icon;
}

// Keeps one icon in the notification area while it lives. The shell knows the icon by its window
// and id, so `data_` is kept for the removal. A copy would remove the same icon twice, hence none
// is allowed.
class TNotifyIcon {
public:
    TNotifyIcon(HWND window, UINT id, HICON icon, const char* tip) {
        data_.cbSize = sizeof(data_);
        data_.hWnd = window;
        data_.uID = id;
        data_.uFlags = NIF_ICON | NIF_TIP | NIF_MESSAGE;
        data_.uCallbackMessage = kCallback;
        data_.hIcon = icon;
        // Copies at most one byte less than the field holds. `data_` starts zeroed, so a tip that
        // is cut short still ends in a zero.
        std::strncpy(data_.szTip, tip, sizeof(data_.szTip) - 1);
        EXPECT_TRUE(Shell_NotifyIconA(NIM_ADD, &data_));
    }
    ~TNotifyIcon() { Shell_NotifyIconA(NIM_DELETE, &data_); }

    TNotifyIcon(const TNotifyIcon&) = delete;
    TNotifyIcon& operator=(const TNotifyIcon&) = delete;

private:
    NOTIFYICONDATAA data_{};
};

// An empty name stands for an action that the test neither logs nor counts, such as
// `WM_MOUSEMOVE`.
std::string MouseName(LPARAM action) {
    switch (action) {
        case WM_LBUTTONDOWN: return "left down";
        case WM_LBUTTONUP: return "left up";
        case WM_LBUTTONDBLCLK: return "left double";
        case WM_RBUTTONDOWN: return "right down";
        case WM_RBUTTONUP: return "right up";
        default: return {};
    }
}

TEST(NotificationArea, ShowsEachIconWithItsTipAndPassesClicksOn) {
    TEventLog log;
    int actions = 0;
    const THiddenWindow window([&](TMessage& message) {
        if (message.Msg != kCallback) return window.DefaultHandler(message);
        if (const std::string name = MouseName(message.LParam); !name.empty()) {
            // `WParam` carries the icon's id and `LParam` the mouse message, so a left press on
            // the first icon becomes "1 left down".
            log.Add(std::to_string(message.WParam) + " " + name);
            ++actions;
        }
    });
    // Counts the icons that are there already; the two of this test then follow at `before` and
    // `before + 1`.
    const std::size_t before = TrayIcons().size();
    const TIconHandle red = PlainIcon(RGB(255, 0, 0));
    const TIconHandle blue = PlainIcon(RGB(0, 0, 255));
    {
        const TNotifyIcon first(window.Handle(), 1, red.get(), "First tip");
        const TNotifyIcon second(window.Handle(), 2, blue.get(), "Second tip");
        Pump();
        const std::vector<TTrayIcon> icons = TrayIcons();
        ASSERT_EQ(icons.size(), before + 2);
        const TTrayIcon& one = icons[before];
        const TTrayIcon& two = icons[before + 1];
        EXPECT_LT(one.Bounds.Left, two.Bounds.Left);

        const auto shows = [](const TTrayIcon& icon, TColor color) {
            return PumpUntil([&] {
                const TSnapshot picture = TrayPicture(icon);
                return picture.At(picture.Width() / 2, picture.Height() / 2) == color;
            });
        };
        // Red is in the lowest byte: `RGB(255, 0, 0)` is 0x0000FF, and `RGB(0, 0, 255)` is
        // 0xFF0000.
        EXPECT_TRUE(shows(one, TColor(0x0000FF)));
        EXPECT_TRUE(shows(two, TColor(0xFF0000)));
        EXPECT_EQ(TrayTip(two), "Second tip");

        Click(one);
        Click(two, TMouseButton::mbRight);
        EXPECT_TRUE(PumpUntil([&] { return actions >= 4; }));
        EXPECT_EQ(log.Take(), "1 left down, 1 left up, 2 right down, 2 right up");
        DoubleClick(two);
        // `actions` runs on from the 4 of the two clicks. A double click adds 4: press, release,
        // double-click message, release.
        EXPECT_TRUE(PumpUntil([&] { return actions >= 8; }));
        EXPECT_EQ(log.Take(), "2 left down, 2 left up, 2 left double, 2 left up");
    }
    Pump();
    EXPECT_EQ(TrayIcons().size(), before);
}

// The cases that the forms rely on: a visible main window has a button; the application's window while it is hidden,
// a form that a main window owns, and a tool window have none.
TEST(TaskBar, ShowsAButtonOnlyForAVisibleUnownedWindow) {
    const auto make = [](DWORD extendedStyle, HWND owner, bool visible) {
        const HWND window = CreateWindowExA(extendedStyle, "STATIC", "probe", WS_POPUP | (visible ? WS_VISIBLE : 0), 0,
                                            0, 10, 10, owner, nullptr, nullptr, nullptr);
        // Locals go in reverse order, so `owned` is destroyed before `main`. Destroying the owner
        // first would destroy `owned` with it and leave a dead handle here.
        return std::unique_ptr<std::remove_pointer_t<HWND>, decltype(&DestroyWindow)>(window, &DestroyWindow);
    };
    const auto main = make(0, nullptr, true);
    const auto hidden = make(0, nullptr, false);
    const auto owned = make(0, main.get(), true);
    const auto tool = make(WS_EX_TOOLWINDOW, nullptr, true);
    EXPECT_TRUE(HasTaskBarButton(main.get()));
    EXPECT_FALSE(HasTaskBarButton(hidden.get()));
    EXPECT_FALSE(HasTaskBarButton(owned.get()));
    EXPECT_FALSE(HasTaskBarButton(tool.get()));

    const std::vector<HWND> buttons = TaskBarWindows();
    // Looks for single windows instead of comparing the whole list, which may hold other windows
    // of the program.
    EXPECT_NE(std::ranges::find(buttons, main.get()), buttons.end());
    EXPECT_EQ(std::ranges::find(buttons, owned.get()), buttons.end());
}

}  // namespace
}  // namespace ryx::test
