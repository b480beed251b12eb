#pragma once

#include <ryx/platform/graphics/gdi.h>

#include <functional>

namespace ryx::bench {

/// A window in plain Win32 with the frame and the font of a form. It erases nothing, and paints straight to the screen.
class TPlainWindow {
public:
    using TPainter = std::function<void(HDC)>;

    /// Shows and paints the window.
    TPlainWindow(TSize client, TPainter painter);
    ~TPlainWindow() { DestroyWindow(handle_); }

    TPlainWindow(const TPlainWindow&) = delete;
    TPlainWindow& operator=(const TPlainWindow&) = delete;

    void Repaint() const;
    HWND Handle() const { return handle_; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint() const;

    TPainter painter_;
    TOwnedFont font_;
    HWND handle_ = nullptr;
};

}  // namespace ryx::bench
