#pragma once

#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/ui/control_messages.h>

#include <optional>

namespace ryx {

/// One `WM_PAINT` of a window, composed off screen and shown when the object goes. The buffer has the coordinates and
/// the clipping of the window's own device context, so that painting code cannot tell them apart.
class TBufferedPaint {
public:
    /// With `direct` there is no buffer.
    TBufferedPaint(HWND window, bool direct);
    ~TBufferedPaint();

    TBufferedPaint(const TBufferedPaint&) = delete;
    TBufferedPaint& operator=(const TBufferedPaint&) = delete;

    /// Whether there is nothing to paint.
    bool Empty() const { return !paint_.hdc || TRect(paint_.rcPaint).Empty(); }
    HDC DC() const { return bufferDC_ ? static_cast<HDC>(*bufferDC_) : paint_.hdc; }

    /// Frees the bitmap that is kept from one paint to the next.
    static void ReleaseSpareBuffer();

private:
    struct TBuffer {
        TOwnedBitmap Bitmap;
        TSize Size;
    };

    static TBuffer spare_;

    HWND window_;
    PAINTSTRUCT paint_{};
    TBuffer buffer_;
    std::optional<TMemoryDC> bufferDC_;
};

}  // namespace ryx
