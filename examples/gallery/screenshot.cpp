/*
 * Copies the pixels of a control's window into a bitmap, and writes bitmaps as PNG files.
 * `Screenshot` needs only GDI; `SavePng` starts GDI+ on each call and shuts it down on the way
 * out, also when it throws.
 */
#include "screenshot.h"

#include <ryx/platform/graphics/canvas.h>
#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/win32.h>

#include <gdiplus.h>

namespace ryx::gallery {
namespace {

constexpr CLSID kPngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

/// Keeps Windows' image encoders ready for as long as it lives.
class TEncoders {
public:
    TEncoders() {
        const Gdiplus::GdiplusStartupInput input;
        if (Gdiplus::GdiplusStartup(&token_, &input, nullptr) != Gdiplus::Ok) throw EInOutError("Cannot start GDI+");
    }
    ~TEncoders() { Gdiplus::GdiplusShutdown(token_); }

    TEncoders(const TEncoders&) = delete;
    TEncoders& operator=(const TEncoders&) = delete;

private:
    ULONG_PTR token_ = 0;
};

std::wstring Widened(const std::string& text) {
    const int length = static_cast<int>(text.size());
    std::wstring wide(text.size(), L'\0');
    // No byte gives more than one UTF-16 unit, so the byte count is room enough. Double-byte
    // characters leave a surplus, which the resize cuts off.
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), length));
    return wide;
}

}  // namespace

TBitmap Screenshot(TWinControl& control) {
    const TSize size = control.ClientRect().Size();
    TBitmap bitmap(size);
    // This reads what the window has painted so far, so the control must be shown and its messages
    // processed before the call.
    BitBlt(bitmap.Canvas().Handle(), 0, 0, size.Width, size.Height, TClientDC(control.Handle()), 0, 0, SRCCOPY);
    return bitmap;
}

void SavePng(const TBitmap& bitmap, const std::string& path) {
    TBitmap opaque = bitmap;
    opaque.SetPixelFormat(TPixelFormat::pf24bit);

    // Stands before `image` so that it is destroyed after it: GDI+ must not shut down while one of
    // its bitmaps is alive.
    const TEncoders encoders;
    Gdiplus::Bitmap image(opaque.Handle(), nullptr);
    if (image.Save(Widened(path).c_str(), &kPngEncoder, nullptr) != Gdiplus::Ok)
        throw EInOutError("Cannot write " + path);
}

}  // namespace ryx::gallery
