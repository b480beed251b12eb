/*
 * Checks when an image list creates, empties and destroys the native list behind it. Images are
 * added and counted partly through the native handle, so both views must agree. Ownership is
 * tested with the shell's list, which has to survive, and with a list of its own, which must not.
 */
#include <ryx/platform/graphics/image_list.h>

#include <ryx/platform/graphics/icon.h>

#include "support/test_bed.h"

#include <shellapi.h>

namespace ryx::test {
namespace {

TEST(ImageList, MakesAnEmptyListOfItsSizeWhenAsked) {
    auto list = Create<TImageList>();
    EXPECT_FALSE(list->HandleAllocated());
    list->SetWidth(24);
    // Asking for the handle creates the native list, with the width set before and the default
    // height of 16.
    HIMAGELIST handle = list->Handle();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(list->Count(), 0);
    int width = 0;
    int height = 0;
    ImageList_GetIconSize(handle, &width, &height);
    EXPECT_EQ(TSize(width, height), TSize(24, 16));

    ImageList_AddMasked(handle, BitmapOf("RRRRRRRRRRRRRRRRRRRRRRRR").Handle(), CLR_NONE);
    EXPECT_EQ(list->Count(), 1);
    // A new size discards the images, so dimensions have to be set before anything is added.
    list->SetHeight(1);
    EXPECT_EQ(list->Count(), 0);
}

TEST(ImageList, LetsTheShellsListGoWithoutDestroyingIt) {
    SHFILEINFOA info{};
    auto* shells = reinterpret_cast<HIMAGELIST>(
        SHGetFileInfoA("C:\\", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
    ASSERT_NE(shells, nullptr);
    const int icons = ImageList_GetImageCount(shells);
    {
        auto list = Create<TImageList>();
        // The list belongs to the shell. Sharing is switched on before the handle is set, so that
        // neither replacing the handle nor destroying the object takes the icons with it.
        list->SetShareImages(true);
        list->SetHandle(shells);
        EXPECT_EQ(list->Count(), icons);
        list->SetHandle(nullptr);
        EXPECT_EQ(list->Count(), 0);
        // Set once more so that the end of the block tests the destructor, after the null handle
        // has tested the other way of letting go.
        list->SetHandle(shells);
    }
    EXPECT_EQ(ImageList_GetImageCount(shells), icons);

    // One of its own goes with it.
    HIMAGELIST owned = nullptr;
    {
        auto list = Create<TImageList>();
        // This native list was created by the object itself and is not shared, so its one image
        // must be gone after the block.
        owned = list->Handle();
        ImageList_AddMasked(owned, BitmapOf(std::string(16, 'R')).Handle(), CLR_NONE);
        EXPECT_EQ(ImageList_GetImageCount(owned), 1);
    }
    EXPECT_EQ(ImageList_GetImageCount(owned), 0);
}

TEST(ImageList, TakesAnIconWithItsMask) {
    // Two by two pixels: red and black, and below them red and a transparent one.
    // clang-format off
    const TBytes file = {
        0, 0, 1, 0, 1, 0,
        2, 2, 2, 0, 1, 0, 1, 0, 64, 0, 0, 0, 22, 0, 0, 0,
        40, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 255, 0,
        0x80, 0, 0, 0, 0x80, 0, 0, 0,
        0x40, 0, 0, 0, 0, 0, 0, 0,
    };
    // clang-format on
    TIcon icon;
    TViewStream stream(file);
    icon.LoadFromStream(stream);

    auto list = Create<TImageList>();
    list->SetWidth(2);
    list->SetHeight(2);
    EXPECT_EQ(list->AddIcon(icon), 0);
    EXPECT_EQ(list->AddIcon(icon), 1);
    // An icon without a picture is refused with -1 and leaves the count at 2.
    EXPECT_EQ(list->AddIcon(TIcon()), -1);
    EXPECT_EQ(list->Count(), 2);

    TBitmap drawn(TSize{2, 2});
    // Draws the second copy on white: the masked pixel has to let the ground through, which shows
    // that AddIcon took over the mask as well as the colours.
    ImageList_Draw(list->Handle(), 1, drawn.Canvas().Handle(), 0, 0, ILD_NORMAL);
    EXPECT_TRUE(LooksLike(drawn, "R# RW"));
}

}  // namespace
}  // namespace ryx::test
