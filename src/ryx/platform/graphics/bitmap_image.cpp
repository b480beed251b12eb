/*
 * Holds a picture in up to two forms, a GDI bitmap in `handle_` and a plain copy in `sleeping_`;
 * with neither, the image is blank and counts as white. `Wake` makes the handle from the copy or
 * from white, and `Sleep` goes the other way. `DC` selects the handle into a leased memory device
 * context, and at the end of the lease a drawing canvas is detached before the context goes. Bulk
 * transfers pass through `TransferBits`, which takes the bitmap out of that context for their
 * duration. While both forms exist the plain copy is read first, so it must be dropped before a
 * write.
 */
#include <ryx/platform/graphics/bitmap_image.h>

#include <ryx/platform/graphics/canvas.h>
#include <ryx/platform/runtime/exception.h>

#include <array>

namespace ryx {
namespace {

// 134,217,728 pixels: 16384 x 8192 is just allowed, and one more row is refused.
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 27;
constexpr int kMaxColors = 256;
constexpr TPixel kRgbMask = 0xFFFFFF;
// The order counts: index 0 is black and index 1 white, as in a monochrome bitmap of GDI.
constexpr std::array<TPixel, 2> kBlackAndWhite = {0x000000, 0xFFFFFF};

/// A `BITMAPINFO` with room for a whole colour table.
struct TDibHeader {
    TDibHeader(int width, int height, int bitCount, std::span<const TPixel> colors = {}) {
        Header.biSize = sizeof Header;
        Header.biWidth = width;
        Header.biHeight = height;
        Header.biPlanes = 1;
        Header.biBitCount = static_cast<WORD>(bitCount);
        // Colours beyond 256 are left out, and entries that are not given stay black.
        std::copy_n(colors.begin(), std::min(colors.size(), Colors.size()), Colors.begin());
    }

    // Works only while `Header` comes first and `Colors` follows it directly, as in `BITMAPINFO`.
    // GDI also writes through this pointer when `GetDIBits` returns a colour table.
    BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(this); }

    BITMAPINFOHEADER Header{};
    std::array<TPixel, kMaxColors> Colors{};
};

TOwnedBitmap CreateHandle(const TBitmapImage::TLayout& layout) {
    const auto [width, height] = layout.Size;
    if (layout.BitCount == TBitmapImage::kDeviceBits)
        return TOwnedBitmap(CreateCompatibleBitmap(TScreenDC(), width, height));
    // Black and white needs a true monochrome bitmap, not a DIB section. One bit with other
    // colours goes on to the DIB section, which can hold a table.
    if (layout.BitCount == 1 && layout.Colors.empty()) return TOwnedBitmap(CreateBitmap(width, height, 1, 1, nullptr));
    TDibHeader header(width, height, layout.BitCount, layout.Colors);
    void* bits = nullptr;
    return TOwnedBitmap(CreateDIBSection(nullptr, header.Info(), DIB_RGB_COLORS, &bits, nullptr, 0));
}

TOwnedPalette CreatePaletteOf(std::span<const TPixel> colors) {
    struct {
        WORD Version = 0x300;
        WORD Count = 0;
        std::array<COLORREF, kMaxColors> Entries{};
    } palette;
    // A `TPixel` has red in its high byte and a palette entry has it in the low one, so 0xFF8000
    // becomes 0x0080FF. `at` throws when there are more than 256 colours.
    for (const TPixel color : colors) palette.Entries.at(palette.Count++) = SwapRedAndBlue(color);
    return TOwnedPalette(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette)));
}

/// Brings a black and white picture into the one form that is monochrome to GDI. False for any other picture.
bool MakeMonochrome(TDib& dib) {
    if (dib.BitCount != 1) return false;
    if (std::ranges::equal(dib.Colors, std::array{kBlackAndWhite[1], kBlackAndWhite[0]})) {
        std::ranges::reverse(dib.Colors);
        // Swapping the table alone would invert the picture, so the bits are flipped with it: 0xF0
        // with white first looks the same as 0x0F with black first.
        for (std::uint8_t& bits : dib.Bits) bits = ~bits;
    }
    return std::ranges::equal(dib.Colors, kBlackAndWhite);
}

TPixel PixelOf(const TDib& dib, int x, int y) {
    const std::size_t bit = static_cast<std::size_t>(x) * dib.BitCount;
    const std::uint8_t* bytes = &dib.Bits[(dib.Height - 1 - y) * dib.Stride() + bit / 8];
    if (dib.BitCount > 8) return bytes[0] | bytes[1] << 8 | bytes[2] << 16;
    // The leftmost pixel is in the highest bits. At 4 bits, x = 3 starts at bit 12, which is byte
    // 1 with a shift of 8 - 4 - 4 = 0, the low half.
    const unsigned index = *bytes >> (8 - dib.BitCount - bit % 8) & ((1U << dib.BitCount) - 1);
    // A picture may use an index that its table lacks; such a pixel reads as black.
    return index < dib.Colors.size() ? dib.Colors[index] & kRgbMask : 0;
}

}  // namespace

TBitmapImage::TBitmapImage(TLayout layout) : layout_(std::move(layout)) {
    // The product is taken in 64 bits, as two large extents would overflow an `int` and slip under
    // the limit.
    if (std::int64_t{layout_.Size.Width} * layout_.Size.Height > kMaxPixels) throw EOutOfResources(SOutOfResources);
}

TBitmapImage::TBitmapImage(TDib dib) : TBitmapImage(TLayout{{dib.Width, dib.Height}, dib.BitCount}) {
    // Plain black and white leaves `Colors` empty, which is how `Monochrome` knows it.
    // `MakeMonochrome` may rewrite the bits, so it must run before the move below.
    if (!MakeMonochrome(dib)) layout_.Colors = dib.Colors;
    sleeping_ = std::move(dib);
}

TBitmapImage::TBitmapImage(TOwnedBitmap handle) : handle_(std::move(handle)) {
    DIBSECTION section{};
    const int described = GetObjectA(handle_, sizeof section, &section);
    if (described == 0) throw EInvalidGraphic(SInvalidBitmap);
    const int bitCount = section.dsBm.bmBitsPixel * section.dsBm.bmPlanes;
    layout_.Size = {section.dsBm.bmWidth, section.dsBm.bmHeight};
    // GDI fills in the whole `DIBSECTION` only for a DIB section; for other bitmaps it returns the
    // smaller size of `BITMAP`.
    if (described != sizeof section) {
        layout_.BitCount = bitCount == 1 ? 1 : kDeviceBits;
    } else if (bitCount <= 8) {
        layout_.BitCount = bitCount;
        layout_.Colors = ToDib(bitCount).Colors;
    } else {
        // There is no layout of 16 bits, so such a bitmap counts as 24, while 32 stays 32.
        layout_.BitCount = std::max(bitCount, 24);
    }
}

TBitmapImage::~TBitmapImage() {
    // Must happen here, since a virtual call from the base's destructor would no longer reach
    // `LeaseEnded`.
    EndLease();
}

std::shared_ptr<TBitmapImage> TBitmapImage::Copy(TLayout layout) {
    auto copy = std::make_shared<TBitmapImage>(std::move(layout));
    copy->palette_ = palette_;
    const TRect common = TRect(layout_.Size).Intersection(TRect(copy->layout_.Size));
    // A blank source has nothing to copy, so the copy stays blank as well and costs no GDI handle.
    if (common.Empty() || (!handle_ && !sleeping_)) return copy;
    HDC target = copy->DC();
    DetachPainter();  // It may have moved the origin.
    BitBlt(target, 0, 0, common.Right, common.Bottom, DC(), 0, 0, SRCCOPY);
    return copy;
}

void TBitmapImage::Wake() {
    if (handle_ || layout_.Size.Empty()) return;
    handle_ = CreateHandle(layout_);
    if (!handle_) throw EOutOfResources(SOutOfResources);
    // The plain copy is moved out, so that afterwards the handle alone holds the pixels and writes
    // to it cannot leave an old copy behind.
    if (const auto dib = std::exchange(sleeping_, std::nullopt)) {
        TDibHeader header(dib->Width, dib->Height, dib->BitCount, dib->Colors);
        TransferBits([&](HDC dc) {
            return SetDIBits(dc, handle_, 0, dib->Height, dib->Bits.data(), header.Info(), DIB_RGB_COLORS);
        });
    } else {
        const TMemoryDC dc(handle_);
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        PatBlt(dc, 0, 0, layout_.Size.Width, layout_.Size.Height, PATCOPY);
    }
}

void TBitmapImage::Sleep() {
    // The order matters: the bitmap must leave the device context before it is deleted, and its
    // pixels must be saved before the handle goes.
    EndLease();
    KeepCopy();
    handle_ = TOwnedBitmap();
}

void TBitmapImage::KeepCopy() {
    if (handle_ && !sleeping_) sleeping_ = ToDib(layout_.BitCount == kDeviceBits ? 24 : layout_.BitCount);
}

void TBitmapImage::DropCopy() {
    // Without a handle the plain copy is the only form of the picture and has to stay.
    if (handle_) sleeping_.reset();
}

HBITMAP TBitmapImage::Handle() {
    // GDI selects a bitmap into one device context at a time, so the image's own must let go
    // before a caller can use the handle.
    EndLease();
    Wake();
    return handle_;
}

TOwnedBitmap TBitmapImage::ReleaseHandle() {
    Handle();
    return std::move(handle_);
}

HPALETTE TBitmapImage::Palette() {
    if (!palette_ && layout_.BitCount == 8)
        palette_ = std::make_shared<const TOwnedPalette>(CreatePaletteOf(layout_.Colors));
    return palette_ ? palette_->Get() : nullptr;
}

void TBitmapImage::SetPalette(TOwnedPalette palette) {
    // The device context may have the old palette selected; the next call of `DC` makes one with
    // the new.
    EndLease();
    palette_ = palette ? std::make_shared<const TOwnedPalette>(std::move(palette)) : nullptr;
}

HDC TBitmapImage::DC(TCanvas* painter) {
    if (!dc_) {
        Wake();
        dc_.emplace();
        // The bitmap that was there before is remembered, for `TransferBits` to put in while it
        // works. An empty image has no handle to select.
        if (handle_) stockBitmap_ = SelectObject(*dc_, handle_);
        ResetClip();
        if (IsPaletteDisplay() && Palette()) {
            SelectPalette(*dc_, Palette(), TRUE);
            RealizePalette(*dc_);
        }
    }
    if (painter) painter_ = painter;
    RenewLease();
    return *dc_;
}

void TBitmapImage::DetachPainter() {
    if (painter_) EndLease();
}

void TBitmapImage::LeaseEnded() {
    // The canvas puts back the context's original tools, so the context must still exist. Clearing
    // `painter_` first keeps a nested call from detaching it twice.
    if (TCanvas* painter = std::exchange(painter_, nullptr)) painter->SetHandle(nullptr);
    dc_.reset();
}

void TBitmapImage::ResetClip() {
    // An empty image has nothing to draw on.
    SelectClipRgn(*dc_, handle_ ? nullptr : RectRegion().Get());
}

void TBitmapImage::LeaseOutlived() {
    // A clip that a paint set would otherwise cut off the next one, which has no way to know of it.
    if (dc_) ResetClip();
}

bool TBitmapImage::IsLeaseLocked() const {
    return painter_ && painter_->IsLocked();
}

/// GDI transfers the bits only of a bitmap that is not selected; the device context itself stays as it is.
template <class Transfer>
void TBitmapImage::TransferBits(Transfer transfer) {
    std::optional<TSelectedObject> deselected;
    if (dc_) deselected.emplace(*dc_, stockBitmap_);
    const TScreenDC screen;
    const TSelectedPalette palette(screen, IsPaletteDisplay() ? Palette() : nullptr, true);
    // `GetDIBits` and `SetDIBits` return the number of lines, where 0 means failure.
    if (transfer(screen) == 0) throw EOutOfResources(SOutOfResources);
}

TDib TBitmapImage::ToDib(int bitCount) {
    if (sleeping_ && sleeping_->BitCount == bitCount) return *sleeping_;
    TDib dib{layout_.Size.Width, layout_.Size.Height, bitCount, {}, {}};
    dib.Bits.resize(dib.Stride() * dib.Height);
    Wake();
    TDibHeader header(dib.Width, dib.Height, bitCount);
    TransferBits(
        [&](HDC dc) { return GetDIBits(dc, handle_, 0, dib.Height, dib.Bits.data(), header.Info(), DIB_RGB_COLORS); });
    // `GetDIBits` has written the colour table into the header; at 4 bits its first 16 entries are
    // taken.
    if (bitCount <= 8) dib.Colors.assign(header.Colors.begin(), header.Colors.begin() + (1 << bitCount));
    return dib;
}

TPixel TBitmapImage::Pixel(int x, int y) {
    return sleeping_ ? PixelOf(*sleeping_, x, y) : SwapRedAndBlue(GetPixel(DC(), x, y));
}

TPixels TBitmapImage::Pixels() {
    TPixels pixels(layout_.Size);
    if (layout_.Size.Empty()) return pixels;
    if (sleeping_) {
        for (int y = 0; y < pixels.Height(); ++y) {
            for (int x = 0; x < pixels.Width(); ++x) pixels(x, y) = PixelOf(*sleeping_, x, y);
        }
        return pixels;
    }
    Wake();
    // The negative height asks for rows from the top down, the order of `TPixels`, and rows of 32
    // bits need no padding. So GDI can write straight into `pixels`.
    TDibHeader header(pixels.Width(), -pixels.Height(), 32);
    TransferBits([&](HDC dc) {
        return GetDIBits(dc, handle_, 0, pixels.Height(), pixels.All().data(), header.Info(), DIB_RGB_COLORS);
    });
    // GDI leaves the fourth byte undefined, and `Mask` compares whole values.
    for (TPixel& pixel : pixels.All()) pixel &= kRgbMask;
    return pixels;
}

void TBitmapImage::SetPixels(const TPixels& pixels) {
    if (layout_.Size.Empty()) return;
    Wake();
    // Takes the extents of `pixels`, not of the layout, so the caller must have made them equal.
    TDibHeader header(pixels.Width(), -pixels.Height(), 32);
    TransferBits([&](HDC dc) {
        return SetDIBits(dc, handle_, 0, pixels.Height(), pixels.All().data(), header.Info(), DIB_RGB_COLORS);
    });
}

}  // namespace ryx
