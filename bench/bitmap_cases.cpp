// Work on pixels, and the storing of bitmaps, whose time must grow no faster than their amount.

#include "cases.h"
#include "pictures.h"

#include <ryx/foundation/containers/bitmap_list.h>
#include <ryx/foundation/drawing/mask.h>
#include <ryx/foundation/storage/compressed_block.h>
#include <ryx/platform/graphics/gdi.h>

#include <cmath>
#include <filesystem>

namespace ryx::bench {
namespace {

constexpr int kPictureSide = 256;
constexpr int kListPictureSide = 32;
constexpr std::size_t kMegabyte = 1 << 20;
constexpr int kMegabytes = 16;
constexpr int kLongList = 2000;
constexpr int kShortList = 200;

/// The same picture over and over, so that any amount compresses alike.
TBytes BitmapData(std::size_t size) {
    const TBytes picture = TBitmap(BallPixels(kPictureSide)).ToDib(24).Bits;
    TBytes data(size);
    for (std::size_t index = 0; index < size; ++index) data[index] = picture[index % picture.size()];
    return data;
}

double TimeRoundTrip(const TBytes& data) {
    TViewStream source(data);
    TMemoryStream packed;
    TMemoryStream expanded;
    return Time([&] {
        SaveCompressedStream(source, packed, source.Size());
        packed.SetPosition(0);
        LoadCompressedStream(packed, expanded);
    });
}

/// A list file among the temporary files.
class TListFile {
public:
    explicit TListFile(int count)
        : path_((std::filesystem::temp_directory_path() / ("ryx" + std::to_string(count) + ".bml")).string()) {
        const TBitmap picture(BallPixels(kListPictureSide));
        const auto list = Create<TRYXBitmapList>();
        while (list->Count() < count) list->Items(list->Add()).SetBitmap(picture);
        list->SaveToFile(path_);
    }
    ~TListFile() { DeleteFileA(path_.c_str()); }

    TListFile(const TListFile&) = delete;
    TListFile& operator=(const TListFile&) = delete;

    double TimeLoading() const {
        const auto list = Create<TRYXBitmapList>();
        return Time([&] { list->LoadFromFile(path_); });
    }

private:
    std::string path_;
};

}  // namespace

TFigures GreyAndMask() {
    const TBitmap picture(BallPixels(kPictureSide));
    const auto ours = [&] {
        TBitmap grey;
        TBitmap mask;
        TBitmap image;
        RYXBmpCreateGrayscale(grey, picture);
        RYXBmpCreateMasks(picture, mask, image, kBackdrop);
    };
    const TBitmap copy(picture.Pixels());
    const TMemoryDC dc(copy.Handle());
    const auto pixelByPixel = [&] {
        for (int y = 0; y < kPictureSide; ++y) {
            for (int x = 0; x < kPictureSide; ++x) SetPixel(dc, x, y, GetPixel(dc, x, y));
        }
    };
    return Compare([&] { return Time(ours); }, [&] { return Time(pixelByPixel); });
}

TFigures CompressAndExpand() {
    const TBytes large = BitmapData(kMegabytes * kMegabyte);
    const TBytes little = BitmapData(kMegabyte);
    TFigures figures =
        Compare([&] { return TimeRoundTrip(large); }, [&] { return kMegabytes * TimeRoundTrip(little); });
    figures.Remark = std::to_string(std::lround(kMegabytes * 1000 / figures.Ours)) + " MB/s";
    return figures;
}

TFigures LoadList() {
    const TListFile longFile(kLongList);
    const TListFile shortFile(kShortList);
    return Compare([&] { return longFile.TimeLoading(); },
                   [&] { return shortFile.TimeLoading() * kLongList / kShortList; });
}

}  // namespace ryx::bench
