#include <ryx/foundation/containers/bitmap_list.h>

#include <ryx/foundation/storage/typed_stream.h>
#include <ryx/platform/runtime/path.h>
#include <ryx/platform/runtime/resource_stream.h>
#include <ryx/platform/runtime/scope.h>

namespace ryx {
namespace {

constexpr std::size_t kStemLength = 3;

std::string SourceFile(const TRYXCustomContainer& list) {
    return RYXCreatePathPrefix(list.Prefix(), true) + list.FileName();
}

/// "C:\Art\tools.bml" and 12 give "C:\Art\too12.bmp".
std::string NumberedFile(const TRYXCustomContainer& list, int number) {
    const std::string folder = list.Prefix() == TRYXPathPrefix::ppFixed ? ExtractFilePath(list.FileName())
                                                                        : RYXCreatePathPrefix(list.Prefix(), true);
    return folder + ExtractFileName(list.FileName()).substr(0, kStemLength) + std::to_string(number) +
           RYXICGetItemSuffix(TRYXListItemClassType::icBitmap, true);
}

void Fetch(TBitmap& bitmap, const TRYXCustomContainer& list, int ident) {
    using enum TRYXContainerSource;
    switch (list.Source()) {
        case sdComponent: break;
        case sdFile: bitmap = RYXBMLGetItem(SourceFile(list), ident); break;
        case sdAppResource: bitmap.LoadFromResourceID(LibraryModule(), ident); break;
        case sdLibResource: bitmap = RYXBmpLoadFromFile(SourceFile(list), ident); break;
        case sdPath: bitmap.LoadFromFile(NumberedFile(list, ident)); break;
    }
}

}  // namespace

void TRYXBitmapListItem::Describe(TClassBuilder<TRYXBitmapListItem>& item) {
    item.Property("Bitmap", &TRYXBitmapListItem::Bitmap, &TRYXBitmapListItem::SetBitmap).Stored(false);
    item.Publish("Ident").Stored(false);
    item.Publish("Description").Stored(false);
}

TBitmap& TRYXBitmapListItem::Fetched() const {
    if (bitmap_.Empty() && !IsDesigning() && !IsLoading() && Container()) Fetch(bitmap_, *Container(), Ident());
    return bitmap_;
}

void TRYXBitmapListItem::Assign(const TPersistent& source) {
    const auto* item = dynamic_cast<const TRYXBitmapListItem*>(&source);
    if (!item) return Inherited::Assign(source);
    AssignStd(*item);
    bitmap_ = item->Bitmap();
    pixelFormat_ = item->pixelFormat_;
}

std::uint8_t TRYXBitmapListItem::WriteFlag() const {
    return Inherited::WriteFlag() | FlagOf(pixelFormat_) | (Empty() ? 0 : kHasData);
}

void TRYXBitmapListItem::ReadData(TStream& stream) {
    const std::uint8_t flags = ReadStd(stream);
    pixelFormat_ = PixelFormatIn(flags);
    if ((flags & kHasData) != 0) stReadBitmap(stream, bitmap_, Compressed());
}

void TRYXBitmapListItem::WriteData(TStream& stream) {
    WriteStd(stream);
    if (!Empty()) stWriteBitmap(stream, bitmap_, Compressed(), RYXPixelFormatColors(pixelFormat_));
}

void TRYXBitmapList::Describe(TClassBuilder<TRYXBitmapList>& list) {
    list.Publish("About", "FileName", "Prefix", "Source");
}

TRYXBitmapList::TRYXBitmapList(const TInit& init)
    : TRYXCustomImageList(init, TRYXBitmapListItem::Class(), TRYXListItemClassType::icBitmap) {}

TCanvas& TRYXBitmapList::BmpCanvas(int listIndex) const {
    return Items(listIndex).Bitmap().Canvas();
}

TRect TRYXBitmapList::ItemRect(int listIndex, int) const {
    return Items(listIndex).Bitmap().Rect();
}

TSize TRYXBitmapList::Dimensions(int listIndex) const {
    return listIndex < Count() ? Items(listIndex).Bitmap().Size() : TSize();
}

int TRYXBitmapList::ItemCount(int listIndex) const {
    return IsValidItem(listIndex, 0) ? 1 : 0;
}

bool TRYXBitmapList::IsValidItem(int listIndex, int) const {
    return listIndex < Count() && !Items(listIndex).Empty();
}

TBitmap TRYXBitmapList::GetBitmapItem(int listIndex, int) const {
    return Items(listIndex).Bitmap();
}

bool TRYXBitmapList::Masked(int) const {
    return false;
}

HPALETTE TRYXBitmapList::Palette(int listIndex) const {
    return listIndex < Count() ? Items(listIndex).Bitmap().Palette() : nullptr;
}

TColor TRYXBitmapList::TransparentColor(int listIndex, int) const {
    return listIndex < Count() ? Items(listIndex).Bitmap().TransparentColor() : clWhite;
}

TColor TRYXBitmapList::GetColorAtPoint(TPoint point, int listIndex, int) const {
    return listIndex < Count() ? BmpCanvas(listIndex).Pixel(point.X, point.Y) : clWhite;
}

void TRYXBitmapList::Draw(TCanvas& canvas, int x, int y, int listIndex, int) const {
    const TBitmap& bitmap = Items(listIndex).Bitmap();
    RYXBmpDraw(canvas, TRect({x, y}, bitmap.Size()), bitmap);
}

TRect TRYXBitmapList::DrawExt(TCanvas& canvas, const TRect& rect, TRYXBlitMode mode, int listIndex, int) const {
    const TBitmap& bitmap = Items(listIndex).Bitmap();
    return RYXBmpDraw(canvas, rect, bitmap, mode, bitmap.TransparentColor());
}

void TRYXBitmapList::ClipDraw(TCanvas& canvas, const TRect& rect, TRYXBlitMode mode, TColor color, int listIndex,
                              int) const {
    RYXBmpClipDraw(canvas, rect, Items(listIndex).Bitmap(), mode, color);
}

TBitmap RYXBMLGetItem(const std::string& fileName, int index) {
    const auto item = Create<TRYXBitmapListItem>();
    RYXListGetItemFromFile(fileName, TRYXListItemClassType::icBitmap, index, *item);
    return item->Bitmap();
}

TBitmap RYXBmpLoad(HMODULE module, int id) {
    TBitmap bitmap;
    if (ResourceExists(module, "#" + std::to_string(id), RT_BITMAP)) bitmap.LoadFromResourceID(module, id);
    return bitmap;
}

TBitmap RYXBmpLoadFromFile(const std::string& fileName, int id) {
    HMODULE module = LoadLibraryExA(fileName.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) return {};
    const TFinally release([module] { FreeLibrary(module); });
    return RYXBmpLoad(module, id);
}

}  // namespace ryx
