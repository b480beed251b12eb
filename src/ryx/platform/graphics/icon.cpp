/*
 * Keeps an icon as the raw pictures of its file together with one Windows handle made from the
 * best of them. Streams and foreign handles are both turned into a list of pictures, which
 * SetImages checks and packs into an immutable block. SetContents then swaps that block in and
 * reports the change. Copies share the block, and saving writes the stored pictures back, so
 * loading and saving lose none of the sizes.
 */
#include <ryx/platform/graphics/icon.h>

#include <ryx/platform/graphics/canvas.h>
#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/exception.h>

namespace ryx {
namespace {

constexpr DWORD kResourceVersion = 0x00030000;

struct TIconDestroyer {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using TOwnedIcon = std::unique_ptr<std::remove_pointer_t<HICON>, TIconDestroyer>;

// Compares the distance from the wanted width first and the negated depth second. With 32 wanted,
// a 16 pixel picture at 32 bits gives (16, -32), a 32 pixel one at 4 bits (0, -4) and one at 32
// bits (0, -32), which wins. The list must not be empty, since the result is dereferenced.
TIconImage& BestOf(std::vector<TIconImage>& images) {
    const int wanted = GetSystemMetrics(SM_CXICON);
    return *std::ranges::min_element(images, {}, [wanted](const TIconImage& image) {
        return std::pair(std::abs(image.Width - wanted), -image.BitCount);
    });
}

BITMAPINFOHEADER HeaderFor(TSize size, WORD bitCount) {
    return {sizeof(BITMAPINFOHEADER), size.Width, size.Height, 1, bitCount, BI_RGB, 0, 0, 0, 0, 0};
}

/// The rows from the bottom up, at 1 or 32 bits.
TBytes RowsOf(HBITMAP bitmap, TSize size, WORD bitCount) {
    // GetDIBits also fills in a colour table at 1 bit, so two entries must have room behind the
    // header.
    struct {
        BITMAPINFOHEADER Header;
        RGBQUAD Colors[2];
    } info{HeaderFor(size, bitCount), {}};
    // Each row is padded to a multiple of four bytes: 33 pixels at 1 bit take (33 + 31) / 32 * 4 =
    // 8 bytes.
    TBytes rows(static_cast<std::size_t>((size.Width * bitCount + 31) / 32 * 4) * size.Height);
    GetDIBits(TScreenDC(), bitmap, 0, size.Height, rows.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    return rows;
}

// Rebuilds what an .ICO file would hold for this icon: header, colour table if any, picture rows,
// mask rows.
TIconImage ImageOf(HICON icon) {
    ICONINFO parts{};
    if (!GetIconInfo(icon, &parts)) throw EInvalidGraphic(SInvalidIcon);
    // GetIconInfo hands out copies of both bitmaps, which the caller has to delete.
    const TOwnedBitmap color(parts.hbmColor);
    const TOwnedBitmap mask(parts.hbmMask);
    BITMAP shape{};
    GetObjectA(mask, sizeof shape, &shape);

    // An icon in black and white has one bitmap of twice the height, whose rows lie just as a file wants them.
    const TSize size{shape.bmWidth, color ? shape.bmHeight : shape.bmHeight / 2};
    const WORD bitCount = color ? 32 : 1;
    TMemoryStream data;
    // The height in the header covers picture and mask, so a 32 pixel icon says 64.
    data.WriteValue(HeaderFor({size.Width, 2 * size.Height}, bitCount));
    if (color) {
        data.WriteBytes(RowsOf(color, size, bitCount));
    } else {
        data.WriteValue(std::array<RGBQUAD, 2>{{{0, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0}}});
    }
    // Uses the bitmap's full height: beside a colour bitmap that is the mask alone, in black and
    // white it is picture and mask at once.
    data.WriteBytes(RowsOf(mask, {shape.bmWidth, shape.bmHeight}, 1));
    return {size.Width, size.Height, bitCount, data.Bytes()};
}

}  // namespace

/// Never changes, so that copies can share it.
struct TIcon::TContents {
    std::vector<TIconImage> Images;
    TSize Size;
    TOwnedIcon Handle;
};

void TIcon::Describe(TClassBuilder<TIcon>&) {}

void TIcon::Assign(const TPersistent& source) {
    const auto* icon = dynamic_cast<const TIcon*>(&source);
    icon ? SetContents(icon->contents_) : Inherited::Assign(source);
}

void TIcon::Clear() {
    SetContents(nullptr);
}

TSize TIcon::Size() const {
    return contents_ ? contents_->Size : TSize();
}

HICON TIcon::Handle() const {
    return contents_ ? contents_->Handle.get() : nullptr;
}

void TIcon::SetHandle(HICON icon) {
    // The caller's handle is not kept. Its picture takes the same way as one from a file, so it
    // can be saved too.
    icon ? SetImages({ImageOf(icon)}) : Clear();
}

void TIcon::LoadFromStream(TStream& stream) {
    stream.Remaining() > 0 ? SetImages(ReadIco(stream)) : Clear();
}

void TIcon::SaveToStream(TStream& stream) const {
    if (contents_) WriteIco(stream, contents_->Images);
}

void TIcon::Draw(TCanvas& canvas, const TRect& rect) const {
    // DrawIconEx takes a zero width or height to mean the icon's own size, so an empty rectangle
    // must not get there.
    if (rect.Empty()) return;
    DrawIconEx(canvas.Handle(), rect.Left, rect.Top, Handle(), rect.Width(), rect.Height(), 0, nullptr, DI_NORMAL);
    canvas.Changed();
}

// Whatever can fail happens before SetContents, so a refused picture leaves the icon as it was.
void TIcon::SetImages(std::vector<TIconImage> images) {
    TIconImage& best = BestOf(images);
    const TSize size{best.Width, best.Height};
    TOwnedIcon handle(CreateIconFromResourceEx(best.Data.data(), static_cast<DWORD>(best.Data.size()), TRUE,
                                               kResourceVersion, size.Width, size.Height, LR_DEFAULTCOLOR));
    if (!handle) throw EInvalidGraphic(SInvalidIcon);
    SetContents(std::make_shared<TContents>(TContents{std::move(images), size, std::move(handle)}));
}

void TIcon::SetContents(std::shared_ptr<const TContents> contents) {
    // Assigning an icon that shares the block, or clearing an empty one, is no change and fires
    // nothing.
    if (contents == contents_) return;
    contents_.swap(contents);  // The old handle lasts until the windows that show it have been told.
    Changed();
}

}  // namespace ryx
