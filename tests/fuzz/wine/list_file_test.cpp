/*
 * Takes list files of the container's kinds through loading, drawing, storing and editing. `Fill`
 * populates one container, `ValidFiles` saves each of its lists twice, and `Fuzz` passes its
 * inputs to `Load` through a temporary file. There `RYXListGetFileType` decides which list reads
 * the file, so one test serves all kinds. An exception from loading or drawing ends that input,
 * and the later steps do not run.
 */
#include <ryx/foundation/containers/global_container.h>
#include <ryx/platform/runtime/file_stream.h>

#include "fuzzer.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXListItemClassType;

/// Small, so that most changes hit something other than a pixel.
void Fill(TRYXContainer& lists) {
    const TBitmap picture = BitmapOf("MRRM MGBM");
    for (const TRYXSavePixelFormat format : EnumValues<TRYXSavePixelFormat>()) {
        TRYXBitmapListItem& bitmap = lists.BitmapList().Items(lists.BitmapList().Add());
        bitmap.SetBitmap(picture);
        bitmap.SetPixelFormat(format);
        TRYXImageListItem& strip = lists.ImageList().Items(lists.ImageList().Add());
        // The last argument alternates with the format's ordinal, so the strips cover both of its
        // values.
        strip.ConvertBmpToIML(picture, 2, Ord(format) % 2 == 0);
        strip.SetPixelFormat(format);
    }
    TMemoryStream sound(WaveFile("ding ding ding ding"));
    lists.WaveList().Items(lists.WaveList().Add()).Wave().LoadFromStream(sound);
    lists.StringList().Items(lists.StringList().Add()).SetItems(TStringList{"one", "", "one, two, one, two"});
    for (TRYXCustomContainer* list : lists.Lists()) {
        list->Items(0).SetDescription("first");
        list->Items(0).SetIdent(7);
        // This second item stays as `Add` made it, so the files also hold an entry that nobody
        // filled.
        list->Add();
    }
}

/// Each kind, plain and compressed.
std::vector<std::string> ValidFiles() {
    const TTempFolder folder;
    const auto lists = Create<TRYXContainer>();
    Fill(*lists);
    std::vector<std::string> files;
    for (TRYXCustomContainer* list : lists->Lists()) {
        for (const bool compressed : {false, true}) {
            for (int i = 0; i < list->Count(); ++i) list->Items(i).SetCompressed(compressed);
            list->SaveToFile(folder.Path("list"));
            // Each save reuses the same path, so the bytes must be read before the next round
            // overwrites them.
            files.push_back(folder.Read("list"));
        }
    }
    return files;
}

void DrawImages(const TRYXCustomImageList& list) {
    TBitmap target(TSize{8, 8});
    for (int item = 0; item < list.Count(); ++item) {
        for (int image = 0; image < list.ItemCount(item); ++image) {
            list.Draw(target.Canvas(), 0, 0, item, image);
            list.DrawExt(target.Canvas(), target.Rect(), {TRYXBlitFlag::bfStretch}, item, image);
        }
    }
}

void EditStrips(const TRYXImageList& list) {
    for (int item = 0; item < list.Count(); ++item) {
        TRYXImageListItem& strip = list.Items(item);
        if (strip.Empty()) continue;
        // The target is one past the last index: a strip of 3 images moves image 0 to 3. The
        // insertion then has the strip as both source and destination.
        strip.Move(0, strip.Count());
        strip.InsertImages(0, strip);
    }
}

/// What a list has loaded, it must be able to store and load again.
void StoreAgain(TRYXCustomContainer& list) {
    TMemoryStream stream;
    EXPECT_NO_THROW(list.SaveToStream(stream));
    // Writing leaves the position at the end, where a load would find no data.
    stream.SetPosition(0);
    EXPECT_NO_THROW(list.LoadFromStream(stream));
}

void Load(const std::string& path) {
    const auto lists = Create<TRYXContainer>();
    const TRYXListFileInfo info = RYXListGetFileType(path);
    const auto all = lists->Lists();
    const auto found = std::ranges::find(all, info.Kind, &TRYXCustomContainer::ItemClassType);
    // A kind that matches no list still gets a load attempt, through the image list.
    TRYXCustomContainer& list = found == all.end() ? lists->ImageList() : **found;

    list.LoadFromFile(path);
    DrawImages(lists->BitmapList());
    DrawImages(lists->ImageList());
    StoreAgain(list);
    EditStrips(lists->ImageList());
    TFileStream file(path, TFileMode::fmOpenRead);
    // The offsets were taken from the file before loading. They still apply here, since the steps
    // in between change the lists and not the file. Each item is read over the one already loaded.
    for (int i = 0; i < list.Count(); ++i) RYXListGetItemFromStream(file, info.Offsets, i, list.Items(i));
}

TEST(Fuzzer, list_file) {
    const TTempFolder folder;
    Fuzz({"list_file", ValidFiles(), [&folder](std::string_view file) { Load(folder.Write("list", file)); }});
}

}  // namespace
}  // namespace ryx::test
