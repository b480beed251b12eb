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

/// Its streams keep their memory from run to run: otherwise the heap would serve the little one from pages that it has
/// at hand, and only the large one would pay for fresh ones.
class TRoundTrip {
public:
    explicit TRoundTrip(int megabytes) : source_(BitmapData(megabytes * kMegabyte)) {}

    double Run() {
        for (TStream* stream : {&source_, &packed_, &expanded_}) stream->SetPosition(0);
        return Time([this] {
            SaveCompressedStream(source_, packed_, source_.Size());
            packed_.SetPosition(0);
            LoadCompressedStream(packed_, expanded_);
        });
    }

private:
    TMemoryStream source_;
    TMemoryStream packed_;
    TMemoryStream expanded_;
};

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

    /// All the lists stay until the end, so that equal numbers of bitmaps take equal amounts of fresh memory.
    double TimeLoading(int times) const {
        const auto owner = Create<TComponent>();
        return Time([&] {
            for (int time = 0; time < times; ++time) owner->Make<TRYXBitmapList>().LoadFromFile(path_);
        });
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
    TRoundTrip large(kMegabytes);
    TRoundTrip little(1);
    TFigures figures = Compare([&] { return large.Run(); }, [&] { return kMegabytes * little.Run(); });
    figures.Remark = std::to_string(std::lround(kMegabytes * 1000 / figures.Ours)) + " MB/s";
    return figures;
}

TFigures LoadList() {
    const TListFile longFile(kLongList);
    const TListFile shortFile(kShortList);
    return Compare([&] { return longFile.TimeLoading(1); },
                   [&] { return shortFile.TimeLoading(kLongList / kShortList); });
}

}  // namespace ryx::bench
