/*
 * Checks that pictures turn into bitmaps and match them again, and that pixels are found by
 * colour.
 */
#include "support/snapshot.h"

#include "support/printing.h"

namespace ryx::test {
namespace {

TEST(Snapshot, MatchesItsOwnPictureAndNoOther) {
    const TBitmap bitmap = BitmapOf("R.  .o", {{'o', clOlive}});

    EXPECT_TRUE(LooksLike(bitmap, "Rf f?", {{'f', clBtnFace}}));
    EXPECT_FALSE(LooksLike(bitmap, "R."));
    EXPECT_FALSE(LooksLike(bitmap, "R.. .??"));
    EXPECT_FALSE(LooksLike(bitmap, "R. .x"));
    // Olive has no symbol in this legend, so Text invents the first spare one, `0`, and explains
    // it below the picture.
    EXPECT_STREQ(LooksLike(bitmap, "R. .B").message(),
                 "The first difference is at 1, 1\nExpected:\nR.\n.B\nFound:\nR.\n.0\n0 = clOlive\n");
}

TEST(Snapshot, FindsPixelsByColour) {
    const TSnapshot snapshot = BitmapOf("....  ..R.  .R..  ....");

    EXPECT_EQ(snapshot.At(2, 1), clRed);
    EXPECT_EQ(snapshot.Count(clBtnFace), 14);
    // Red lies at 2, 1 and 1, 2; the right and bottom sides are exclusive.
    EXPECT_EQ(snapshot.BoundsOf(clRed), TRect(1, 1, 3, 3));
    EXPECT_EQ(snapshot.BoundsOf(clBlue), TRect());
    EXPECT_TRUE(LooksLike(snapshot.Part({2, 1, 4, 3}), "R. .."));
}

}  // namespace
}  // namespace ryx::test
