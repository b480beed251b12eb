/*
 * Runs a bare Win32 window whose content comes from a callback. The constructor creates and shows
 * it, and `WindowProc` finds the object through the window's user data and hands WM_PAINT to
 * `Paint`.
 */
#include "plain_window.h"

#include <ryx/platform/graphics/font.h>

namespace ryx::bench {
namespace {

constexpr const char* kClassName = "PlainWindow";

TOwnedFont FormFont() {
    const LOGFONTA description = TFont().LogFont();
    return TOwnedFont(CreateFontIndirectA(&description));
}

}  // namespace

TPlainWindow::TPlainWindow(TSize client, TPainter painter) : painter_(std::move(painter)), font_(FormFont()) {
    // The static makes registration happen once, however many windows are created.
    [[maybe_unused]] static const ATOM registered = [] {
        WNDCLASSA type{};
        type.lpfnWndProc = WindowProc;
        type.lpszClassName = kClassName;
        return RegisterClassA(&type);
    }();
    RECT frame = TRect(client);
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    handle_ = CreateWindowExA(0, kClassName, "", WS_OVERLAPPEDWINDOW, 0, 0, frame.right - frame.left,
                              frame.bottom - frame.top, nullptr, nullptr, nullptr, nullptr);
    // Creation sends messages before this pointer is stored. They go to DefWindowProcA, and
    // WM_PAINT can't come yet because the window is still hidden, so the pointer must be set
    // before ShowWindow.
    SetWindowLongPtrA(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ShowWindow(handle_, SW_SHOWNORMAL);
    UpdateWindow(handle_);
}

void TPlainWindow::Repaint() const {
    InvalidateRect(handle_, nullptr, FALSE);
    // UpdateWindow sends WM_PAINT directly, so the painting is done when this returns.
    UpdateWindow(handle_);
}

LRESULT TPlainWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
    reinterpret_cast<const TPlainWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA))->Paint();
    return 0;
}

void TPlainWindow::Paint() const {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(handle_, &paint);
    SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    painter_(dc);
    EndPaint(handle_, &paint);
}

}  // namespace ryx::bench
