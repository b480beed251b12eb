#include <ryx/foundation/drawing/bitmap_stream.h>

namespace ryx {
namespace {

int OwnBitCount(const TBitmap& bitmap) {
    BITMAP description{};
    GetObjectA(bitmap.Handle(), sizeof description, &description);
    const int bitCount = description.bmPlanes * description.bmBitsPixel;
    return IsOneOf(bitCount, 1, 4, 8) ? bitCount : 24;
}

TDib DibOf(const TBitmap& bitmap, int colors) {
    switch (colors) {
        case 2: return bitmap.ToDib(1);
        case 16: return bitmap.ToDib(4);
        case 256: return bitmap.ToDib(8);
        default: return bitmap.ToDib(OwnBitCount(bitmap));
    }
}

}  // namespace

void RYXBmpSaveDIBStream(TStream& stream, const TBitmap& bitmap, int colors) {
    WriteBmp(stream, DibOf(bitmap, bitmap.Monochrome() ? 2 : colors));
    stream.SetPosition(0);
}

void RYXBmpWriteSizedDIB(TStream& stream, const TBitmap& bitmap, int colors) {
    TMemoryStream file;
    WriteBmp(file, DibOf(bitmap, colors));
    stream.WriteValue(static_cast<std::int32_t>(file.Size()));
    stream.WriteBytes(file.Bytes());
}

}  // namespace ryx
