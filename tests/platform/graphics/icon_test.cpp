/*
 * Loads a tiny icon from bytes in memory, draws it and saves it again. The helpers turn an icon
 * into bytes or into a bitmap, so that tests can compare either form. Further tests follow the
 * icon's handle through copies and clearing, and feed the loader damaged versions of the same
 * bytes.
 */
#include <ryx/platform/graphics/icon.h>

#include <ryx/platform/runtime/exception.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// Two by two pixels: red and black, and below them red and a transparent one.
// clang-format off
const TBytes kFile = {
    0, 0, 1, 0, 1, 0,                                              // one picture
    2, 2, 2, 0, 1, 0, 1, 0, 64, 0, 0, 0, 22, 0, 0, 0,              // its entry
    40, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0,   // its header
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 255, 0,                                      // black and red
    0x80, 0, 0, 0, 0x80, 0, 0, 0,                                  // the pixels, from the bottom
    0x40, 0, 0, 0, 0, 0, 0, 0,                                     // the mask
};
// clang-format on

void Load(TIcon& icon, const TBytes& bytes) {
    TViewStream stream(bytes);
    icon.LoadFromStream(stream);
}

TBytes Saved(const TIcon& icon) {
    TMemoryStream stream;
    icon.SaveToStream(stream);
    return stream.Bytes();
}

TBitmap Drawn(const TIcon& icon) {
    // The bitmap starts out white, so a transparent pixel shows as W in the expected text.
    TBitmap bitmap(icon.Size());
    bitmap.Canvas().Draw(0, 0, icon);
    return bitmap;
}

TEST(Icon, DrawsThroughItsMaskAndSavesWhatItLoaded) {
    TIcon icon;
    Load(icon, kFile);
    EXPECT_TRUE(LooksLike(Drawn(icon), "R# RW"));
    EXPECT_EQ(Saved(icon), kFile);
}

TEST(Icon, ACopyOfAHandleOutlivesItAndCanBeSaved) {
    TIcon icon;
    Load(icon, kFile);
    TIcon copy;
    // SetHandle must give copy an icon of its own, since clearing the first one would otherwise
    // leave copy with nothing to save.
    copy.SetHandle(icon.Handle());
    icon.Clear();
    Load(icon, Saved(copy));
    EXPECT_TRUE(LooksLike(Drawn(icon), "R# RW"));
}

TEST(Icon, DestroysItsHandleWhenTheLastCopyLetsGo) {
    const auto alive = [](HICON handle) {
        // GetIconInfo fails for a destroyed icon. When it succeeds it creates two bitmaps that the
        // caller has to delete.
        ICONINFO parts{};
        if (!GetIconInfo(handle, &parts)) return false;
        DeleteObject(parts.hbmColor);
        DeleteObject(parts.hbmMask);
        return true;
    };
    TIcon icon;
    Load(icon, kFile);
    HICON handle = icon.Handle();
    TIcon copy;
    // Unlike SetHandle in the test above, Assign shares the handle. It must outlast the first
    // Clear and go with the second.
    copy.Assign(icon);
    EXPECT_EQ(copy.Handle(), handle);
    icon.Clear();
    EXPECT_TRUE(alive(handle));
    copy.Clear();
    EXPECT_FALSE(alive(handle));
}

TEST(Icon, RefusesADamagedFileAndStaysAsItWas) {
    TIcon icon;
    Load(icon, kFile);
    // Each entry names a fault, the position of one byte and its new value. Numbers are stored
    // lowest byte first, so 0x7F at 21 turns the picture's offset from 22 into 0x7F000016.
    const std::tuple<const char*, int, std::uint8_t> faults[] = {
        {"a cursor", 2, 2},       {"no pictures", 4, 0},        {"many pictures", 5, 0xFF}, {"huge size", 17, 0xFF},
        {"far offset", 21, 0x7F}, {"negative width", 29, 0x80}, {"too high", 30, 200},      {"odd depth", 36, 3},
        {"compressed", 38, 1},    {"many colours", 57, 0x40},
    };
    for (const auto& [fault, position, value] : faults) {
        TBytes bytes = kFile;
        bytes[position] = value;
        EXPECT_THROW(Load(icon, bytes), EInvalidGraphic) << fault;
    }
    // Tries every shortened length from one byte to one less than the whole file.
    for (auto end = kFile.begin() + 1; end != kFile.end(); ++end) {
        EXPECT_THROW(Load(icon, TBytes(kFile.begin(), end)), EInvalidGraphic);
    }
    // All the refused loads went to the same icon, which must still hold its first picture.
    EXPECT_EQ(Saved(icon), kFile);
}

}  // namespace
}  // namespace ryx::test
