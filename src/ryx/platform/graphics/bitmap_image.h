#pragma once

#include <ryx/platform/graphics/dc_lease.h>
#include <ryx/platform/graphics/dib.h>
#include <ryx/platform/graphics/pixels.h>
#include <ryx/platform/graphics/shared_handles.h>

#include <memory>
#include <optional>

namespace ryx {

class TCanvas;

/// The pixels behind one or more `TBitmap`s. They lie in plain memory until GDI needs them, and a blank image has none
/// at all until then.
class TBitmapImage final : TDCLease {
public:
    /// What a `TLayout` has in place of a bit count for a bitmap in the screen's own format.
    static constexpr int kDeviceBits = 0;

    struct TLayout {
        TSize Size;
        int BitCount = kDeviceBits;
        std::vector<TPixel> Colors = {};  ///< None for the black and white of a monochrome device bitmap.
    };

    /// A white image. Raises `EOutOfResources` for an absurd size.
    explicit TBitmapImage(TLayout layout);
    explicit TBitmapImage(TDib dib);
    explicit TBitmapImage(TOwnedBitmap handle);
    ~TBitmapImage();

    const TLayout& Layout() const { return layout_; }
    bool Monochrome() const { return layout_.BitCount == 1 && layout_.Colors.empty(); }

    /// An image with this one's palette and, as far as they fit, its pixels.
    std::shared_ptr<TBitmapImage> Copy(TLayout layout);

    /// Null when the image is empty.
    HBITMAP Handle();
    TOwnedBitmap ReleaseHandle();
    HPALETTE Palette();
    void SetPalette(TOwnedPalette palette);

    /// The image's device context. A `painter` is the canvas that attaches to it, and is detached when the lease ends.
    HDC DC(TCanvas* painter = nullptr);
    /// Ends the lease if a canvas draws on it. Those who only read keep theirs.
    void DetachPainter();

    TDib ToDib(int bitCount);
    /// Neither wakes an image that sleeps. The point must lie inside.
    TPixel Pixel(int x, int y);
    TPixels Pixels();
    void SetPixels(const TPixels& pixels);

    /// Moves the pixels back into plain memory.
    void Sleep();

    /// Keeps the handle, and a copy of the pixels in plain memory, which is much faster to read. Whoever writes to the
    /// image must drop the copy first.
    void KeepCopy();
    void DropCopy();

private:
    void LeaseEnded() override;
    bool IsLeaseLocked() const override;
    void LeaseOutlived() override;

    void Wake();
    void ResetClip();
    template <class Transfer>
    void TransferBits(Transfer transfer);

    TLayout layout_;
    std::optional<TDib> sleeping_;
    TOwnedBitmap handle_;
    TSharedHandle<HPALETTE> palette_;
    std::optional<TMemoryDC> dc_;
    HGDIOBJ stockBitmap_ = nullptr;
    TCanvas* painter_ = nullptr;
};

}  // namespace ryx
