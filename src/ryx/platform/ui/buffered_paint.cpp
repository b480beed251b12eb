#include <ryx/platform/ui/buffered_paint.h>

#include <cstdint>

namespace ryx {
namespace {

/// The far end of a long scrolled window would need more than any screen has; it is painted directly.
constexpr std::int64_t kMaxBufferPixels = std::int64_t{1} << 25;

}  // namespace

constinit TBufferedPaint::TBuffer TBufferedPaint::spare_;

TBufferedPaint::TBufferedPaint(HWND window, bool direct) : window_(window) {
    const TOwnedRegion update = RectRegion();
    GetUpdateRgn(window, update, FALSE);
    BeginPaint(window, &paint_);
    if (direct || Empty() || IsPaletteDisplay()) return;

    const TRect area = paint_.rcPaint;
    buffer_ = std::exchange(spare_, {});  // A paint within this one makes its own.
    const TSize size{std::max(area.Right, buffer_.Size.Width), std::max(area.Bottom, buffer_.Size.Height)};
    if (std::int64_t{size.Width} * size.Height > kMaxBufferPixels) return;
    if (size != buffer_.Size)
        buffer_ = {TOwnedBitmap(CreateCompatibleBitmap(paint_.hdc, size.Width, size.Height)), size};
    if (!buffer_.Bitmap) return;

    bufferDC_.emplace(buffer_.Bitmap);
    SelectClipRgn(*bufferDC_, update);
    IntersectClipRect(*bufferDC_, area.Left, area.Top, area.Right, area.Bottom);
}

TBufferedPaint::~TBufferedPaint() {
    if (bufferDC_) {
        const TRect area = paint_.rcPaint;
        BitBlt(paint_.hdc, area.Left, area.Top, area.Width(), area.Height(), *bufferDC_, area.Left, area.Top, SRCCOPY);
        bufferDC_.reset();
        spare_ = std::move(buffer_);
    }
    EndPaint(window_, &paint_);
}

void TBufferedPaint::ReleaseSpareBuffer() {
    spare_ = {};
}

}  // namespace ryx
