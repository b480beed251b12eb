/*
 * Gives pictures value semantics over a shared pixel store: copies point at one `TBitmapImage`,
 * and `OwnImage` splits it off before anything is drawn or written in place. Changes of size,
 * format or the whole picture build a new image and install it through `SetImage`, which detaches
 * the canvas and reports the change. Drawing goes through a canvas that is made on demand and asks
 * for the image's device context when it needs one. Whoever shares or replaces the image detaches
 * the canvas first, or later drawing would still reach the old image.
 */
#include <ryx/platform/graphics/bitmap.h>

#include <ryx/platform/graphics/bitmap_image.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/resource_stream.h>

namespace ryx {
namespace {

using enum TPixelFormat;
using TLayout = TBitmapImage::TLayout;

// Indexed by the ordinal of `TPixelFormat`, so the order must follow the enum. `PixelFormat`
// searches it backwards: 8 bits stand at index 3, which is `pf8bit`.
constexpr int kBitCounts[] = {TBitmapImage::kDeviceBits, 1, 4, 8, 24, 32};

TSize NotNegative(TSize size) {
    return {std::max(size.Width, 0), std::max(size.Height, 0)};
}

/// Where `part` of `source` lands when all of `source` is stretched over `target`.
TRect Projected(const TRect& part, const TRect& source, const TRect& target) {
    // `MulDiv` multiplies in 64 bits and rounds. With a source of 0 to 10 and a target of 100 to
    // 150, 4 lands at 100 + 4 * 50 / 10 = 120.
    const auto x = [&](int at) { return target.Left + MulDiv(at - source.Left, target.Width(), source.Width()); };
    const auto y = [&](int at) { return target.Top + MulDiv(at - source.Top, target.Height(), source.Height()); };
    return {x(part.Left), y(part.Top), x(part.Right), y(part.Bottom)};
}

TDib MaskOf(const TPixels& pixels, TPixel match) {
    TDib mask{pixels.Width(), pixels.Height(), 1, {0x000000, 0xFFFFFF}, {}};
    mask.Bits.resize(mask.Stride() * mask.Height);
    for (int y = 0; y < mask.Height; ++y) {
        // Rows lie bottom up in the mask, so of 3 rows the top one starts at 2 strides. The
        // leftmost pixel is the highest bit: x = 10 is 0x80 >> 2 = 0x20 in byte 1.
        std::uint8_t* bits = &mask.Bits[(mask.Height - 1 - y) * mask.Stride()];
        const TPixel* row = pixels.Row(y).data();
        for (int x = 0; x < mask.Width; ++x) bits[x / 8] |= (row[x] == match ? 0x80 : 0) >> x % 8;
    }
    return mask;
}

}  // namespace

/// Draws on the bitmap's image, which it first makes the bitmap's own.
class TBitmap::TBitmapCanvas final : public TCanvas {
public:
    explicit TBitmapCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}

    // Reading does not attach the canvas, so the image may stay shared. The background colour
    // matters because GDI turns pixels of that colour white when it copies colour to monochrome.
    HDC SourceHandle() const override {
        if (HandleAllocated()) return TCanvas::SourceHandle();
        HDC dc = bitmap_.image_->DC();
        SetBkColor(dc, ColorToRGB(Brush().Color()));
        return dc;
    }

private:
    // The image must be the bitmap's own before its context is taken, or drawing would show in the
    // copies too. Passing `this` lets the image detach the canvas when the lease ends.
    void HandleNeeded() override { SetHandle(bitmap_.OwnImage().DC(this)); }
    void Changed() override { bitmap_.Changed(); }

    TBitmap& bitmap_;
};

void TBitmap::Describe(TClassBuilder<TBitmap>&) {}

TBitmap::TBitmap() : TBitmap(TSize()) {}

TBitmap::TBitmap(TSize size) : image_(std::make_shared<TBitmapImage>(TLayout{NotNegative(size)})) {}

TBitmap::TBitmap(const TPixels& pixels) : TBitmap(pixels.Size()) {
    image_->SetPixels(pixels);
}

TBitmap::TBitmap(const TBitmap& other)
    : TGraphic(), image_(other.image_), transparentColor_(other.transparentColor_), transparent_(other.transparent_) {
    // With the canvas detached, the next drawing on `other` passes `HandleNeeded` again and finds
    // the image shared. Otherwise it would draw into this copy as well.
    other.DetachCanvas();
}

TBitmap& TBitmap::operator=(const TBitmap& other) {
    if (&other == this) return *this;
    other.DetachCanvas();
    transparentColor_ = other.transparentColor_;
    transparent_ = other.transparent_;
    // Comes last, as it reports the change and listeners should find the new transparency in
    // place.
    SetImage(other.image_);
    return *this;
}

TBitmap::~TBitmap() {
    // The image may live on in other bitmaps and must not keep a pointer to this bitmap's canvas.
    DetachCanvas();
}

void TBitmap::Assign(const TPersistent& source) {
    const auto* bitmap = dynamic_cast<const TBitmap*>(&source);
    if (!bitmap) return Inherited::Assign(source);
    *this = *bitmap;
}

void TBitmap::Clear() {
    SetImage(std::make_shared<TBitmapImage>(TLayout()));
}

void TBitmap::SetImage(std::shared_ptr<TBitmapImage> image) {
    // Must precede the exchange, since the canvas may still hold the old image's device context.
    DetachCanvas();
    image_ = std::move(image);
    Changed();
}

void TBitmap::DetachCanvas() const {
    image_->DetachPainter();
}

TBitmapImage& TBitmap::OwnImage() {
    // A count of 1 means that no other bitmap holds the image. Then a copy kept in plain memory is
    // dropped, because the coming write would make it stale.
    if (image_.use_count() > 1) image_ = image_->Copy(image_->Layout());
    image_->DropCopy();
    return *image_;
}

TSize TBitmap::Size() const {
    return image_->Layout().Size;
}

void TBitmap::SetSize(TSize size) {
    if (NotNegative(size) == Size()) return;
    TLayout layout = image_->Layout();
    layout.Size = NotNegative(size);
    // The new image starts out white and receives the common area, so 10 x 10 grown to 20 x 10
    // keeps its left half.
    SetImage(image_->Copy(std::move(layout)));
}

TCanvas& TBitmap::Canvas() {
    if (!canvas_) canvas_ = std::make_unique<TBitmapCanvas>(*this);
    return *canvas_;
}

const TCanvas& TBitmap::Canvas() const {
    return const_cast<TBitmap*>(this)->Canvas();
}

TPixelFormat TBitmap::PixelFormat() const {
    return static_cast<TPixelFormat>(std::ranges::find(kBitCounts, image_->Layout().BitCount) - kBitCounts);
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
    if (format == PixelFormat()) return;
    // One bit takes a choice of which pixels become white, so it goes through `Mask` rather than a
    // plain copy.
    if (format == pf1bit) return SetMonochrome(true);
    TLayout layout{Size(), kBitCounts[Ord(format)]};
    // A 1 x 1 bitmap is converted just to have GDI fill in a colour table for this depth. Without
    // a table the new image would have nothing but black.
    if (IsOneOf(format, pf4bit, pf8bit)) layout.Colors = TBitmap(TSize{1, 1}).ToDib(layout.BitCount).Colors;
    SetImage(image_->Copy(std::move(layout)));
}

bool TBitmap::Monochrome() const {
    return image_->Monochrome();
}

void TBitmap::SetMonochrome(bool monochrome) {
    if (monochrome == Monochrome()) return;
    // Asks `canvas_` directly, so that no canvas is made just to learn its colour; without one,
    // white stays white.
    monochrome ? Mask(canvas_ ? canvas_->Brush().Color() : clWhite) : SetPixelFormat(pfDevice);
}

void TBitmap::Mask(TColor color) {
    if (Empty()) return SetImage(std::make_shared<TBitmapImage>(TLayout{Size(), 1}));
    // A display with few colours has stored the nearest one that it has.
    if (PixelFormat() == pfDevice && color != clNone) color = TColor{GetNearestColor(image_->DC(), ColorToRGB(color))};
    // `Pixels` clears the top byte, so ~0 matches no pixel and `clNone` gives an all black mask.
    // `MaskOf` puts black first in its table, which is what makes the result monochrome.
    SetDib(MaskOf(Pixels(), color == clNone ? ~TPixel{0} : ToPixel(color)));
}

void TBitmap::SetTransparent(bool transparent) {
    if (SetField(transparent_, transparent)) Changed();
}

TColor TBitmap::TransparentColor() const {
    const auto inPalette = [](TColor color) { return TColor{ColorToRGB(color) | kPaletteColorFlag}; };
    if (transparentColor_ != clDefault) return transparentColor_;
    // An empty bitmap has no corner pixel to ask, and `Pixel` requires a point inside.
    return inPalette(Empty() || Monochrome() ? clWhite : ToColor(image_->Pixel(0, Height() - 1)));
}

void TBitmap::SetTransparentColor(TColor color) {
    if (SetField(transparentColor_, color)) Changed();
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) const {
    const TSelectedPalette palette(canvas.Handle(), IsPaletteDisplay() ? Palette() : nullptr, true);
    transparent_ ? DrawTransparent(canvas, rect, Rect(), TransparentColor()) : canvas.CopyRect(rect, Canvas(), Rect());
}

// Drawing onto its own canvas goes through a temporary copy. That shares the image until
// `canvas.Handle()` splits this bitmap off, and then holds the old pixels as the source.
void TBitmap::DrawTransparent(TCanvas& canvas, const TRect& target, const TRect& sourceRect, TColor color) const {
    // Windows refuses a source that overlaps the target, or that reaches beyond the bitmap.
    if (&canvas == canvas_.get()) return TBitmap(*this).DrawTransparent(canvas, target, sourceRect, color);
    const TRect from = sourceRect.Intersection(Rect());
    if (target.Empty() || from.Empty()) return;
    // The target shrinks with the clipped source. A source of 0 to 10 over a bitmap 5 wide, drawn
    // to 0 to 20, gives 0 to 5 drawn to 0 to 10, so the scale stays.
    const TRect to = Projected(from, sourceRect, target);
    HDC dc = canvas.Handle();
    GdiTransparentBlt(dc, to.Left, to.Top, to.Width(), to.Height(), Canvas().SourceHandle(), from.Left, from.Top,
                      from.Width(), from.Height(), ColorToRGB(color) & ~kPaletteColorFlag);
    canvas.Changed();
}

TPixels TBitmap::Pixels() const {
    return image_->Pixels();
}

void TBitmap::SetPixels(const TPixels& pixels) {
    // The image takes the pixels without comparing sizes, so its size must match first. A new size
    // thus reports a change here and another one below.
    SetSize(pixels.Size());
    OwnImage().SetPixels(pixels);
    Changed();
}

TDib TBitmap::ToDib(int bitCount) const {
    if (Empty()) throw EInvalidGraphic(SInvalidBitmap);
    return image_->ToDib(bitCount);
}

void TBitmap::SetDib(TDib dib) {
    SetImage(std::make_shared<TBitmapImage>(std::move(dib)));
}

HBITMAP TBitmap::Handle() const {
    return image_->Handle();
}

void TBitmap::SetHandle(TOwnedBitmap handle) {
    handle ? SetImage(std::make_shared<TBitmapImage>(std::move(handle))) : Clear();
}

TOwnedBitmap TBitmap::ReleaseHandle() {
    // Other bitmaps that share the picture keep theirs, because the handle comes from an image of
    // this bitmap's own. It must be taken before `Clear` lets go of that image.
    TOwnedBitmap handle = OwnImage().ReleaseHandle();
    Clear();
    return handle;
}

HPALETTE TBitmap::Palette() const {
    return image_->Palette();
}

void TBitmap::SetPalette(TOwnedPalette palette) {
    OwnImage().SetPalette(std::move(palette));
    Changed();
}

void TBitmap::Dormant() {
    // Another bitmap that shares the image may have given its handle out.
    image_.use_count() == 1 ? image_->Sleep() : image_->KeepCopy();
}

void TBitmap::LoadFromStream(TStream& stream) {
    stream.Remaining() > 0 ? SetDib(ReadBmp(stream)) : Clear();
}

void TBitmap::SaveToStream(TStream& stream) const {
    // The screen's own format has no fixed bit count to write, so it is saved at 24 bits; other
    // formats keep theirs.
    if (!Empty()) WriteBmp(stream, ToDib(PixelFormat() == pfDevice ? 24 : image_->Layout().BitCount));
}

void TBitmap::LoadFromResourceID(HMODULE module, int id) {
    // Windows reads a name such as "#7" as the resource with the number 7.
    LoadFromResourceName(module, "#" + std::to_string(id));
}

void TBitmap::LoadFromResourceName(HMODULE module, const std::string& name) {
    TResourceStream resource(module, name.c_str(), RT_BITMAP);
    // A bitmap resource holds a DIB without the header of a .BMP file, so `ReadBmp` would not do
    // here.
    SetDib(ReadPackedDib(resource));
}

void TBitmap::ReadData(TStream& stream) {
    const TBytes file = stream.ReadBytes(stream.ReadValue<std::int32_t>());
    // The view ends where the picture ends, so a length of 0 leaves nothing to read and clears the
    // bitmap, and what follows in `stream` is left alone.
    TViewStream view(file);
    LoadFromStream(view);
}

void TBitmap::WriteData(TStream& stream) const {
    // The length goes before the picture and is known only once it is written, hence the detour
    // through memory. An empty bitmap gives a length of 0.
    TMemoryStream file;
    SaveToStream(file);
    stream.WriteValue(static_cast<std::int32_t>(file.Size()));
    stream.WriteBytes(file.Bytes());
}

}  // namespace ryx
