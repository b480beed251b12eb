#include <ryx/platform/graphics/picture.h>

#include <ryx/platform/runtime/exception.h>

#include "support/temp_folder.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// A bitmap of the program's own, which a picture copies as a bitmap.
class TTileBitmap : public TBitmap {
    RYX_CLASS(TTileBitmap, TBitmap)
    static void Describe(TClassBuilder<TTileBitmap>&);
};

void TTileBitmap::Describe(TClassBuilder<TTileBitmap>&) {}

TEST(Picture, HoldsOneKindAtATimeAndSaysWhenItChanges) {
    TPicture picture;
    int changes = 0;
    picture.OnChange = [&changes] { ++changes; };
    EXPECT_EQ(picture.Graphic(), nullptr);
    EXPECT_EQ(picture.Width(), 0);

    picture.Bitmap() = BitmapOf("RB");
    EXPECT_EQ(picture.Width(), 2);
    const int afterBitmap = changes;
    EXPECT_EQ(afterBitmap, 2);  // the new bitmap, then its picture
    // Drawing on the bitmap that it holds counts as a change.
    picture.Bitmap().Canvas().Pixel(0, 0);
    EXPECT_EQ(changes, afterBitmap);
    picture.Bitmap().Canvas().SetPixel(0, 0, clBlue);
    EXPECT_GT(changes, afterBitmap);

    // Asking for another kind puts an empty one in its place.
    const int beforeIcon = changes;
    TIcon& icon = picture.Icon();
    EXPECT_TRUE(icon.Empty());
    EXPECT_EQ(picture.Graphic(), &icon);
    EXPECT_EQ(changes, beforeIcon + 1);
    EXPECT_EQ(&picture.Icon(), &icon);
    EXPECT_EQ(changes, beforeIcon + 1);

    picture.SetGraphic(nullptr);
    EXPECT_EQ(picture.Graphic(), nullptr);
    EXPECT_EQ(changes, beforeIcon + 2);
}

TEST(Picture, CopiesToAndFromOtherPicturesAndGraphics) {
    TPicture picture;
    const TBitmap source = BitmapOf("RG");
    picture.Assign(source);
    ASSERT_NE(dynamic_cast<TBitmap*>(picture.Graphic()), nullptr);

    TPicture copy;
    copy.Assign(picture);
    picture.Bitmap().Canvas().SetPixel(0, 0, clBlue);
    EXPECT_TRUE(LooksLike(copy.Bitmap(), "RG"));

    TBitmap target;
    target.Assign(picture);
    EXPECT_TRUE(LooksLike(target, "BG"));

    // A descendant of a kind comes in as that kind.
    TTileBitmap tile;
    tile.Assign(BitmapOf("BR"));
    picture.Assign(tile);
    ASSERT_NE(dynamic_cast<TBitmap*>(picture.Graphic()), nullptr);
    EXPECT_TRUE(LooksLike(picture.Bitmap(), "BR"));

    // An empty picture has nothing to give.
    TPicture empty;
    EXPECT_THROW(target.Assign(empty), EConvertError);
}

TEST(Picture, LoadsEachKindByItsFilesExtension) {
    const TTempFolder folder;
    BitmapOf("RB").SaveToFile(folder.Path("two.BMP"));
    TIcon icon;
    icon.SetHandle(LoadIconA(nullptr, IDI_APPLICATION));
    icon.SaveToFile(folder.Path("one.ico"));

    TPicture picture;
    picture.LoadFromFile(folder.Path("two.BMP"));
    ASSERT_NE(dynamic_cast<TBitmap*>(picture.Graphic()), nullptr);
    EXPECT_TRUE(LooksLike(picture.Bitmap(), "RB"));

    picture.LoadFromFile(folder.Path("one.ico"));
    ASSERT_NE(dynamic_cast<TIcon*>(picture.Graphic()), nullptr);
    EXPECT_EQ(picture.Icon().Size(), icon.Size());

    // What cannot be read leaves the picture as it was.
    folder.Write("other.gif", "GIF89a");
    folder.Write("broken.bmp", "BM");
    for (const char* name : {"other.gif", "broken.bmp", "missing.emf"}) {
        SCOPED_TRACE(name);
        EXPECT_ANY_THROW(picture.LoadFromFile(folder.Path(name)));
        EXPECT_NE(dynamic_cast<TIcon*>(picture.Graphic()), nullptr);
    }
    EXPECT_THROW(picture.LoadFromFile(folder.Path("other.gif")), EInvalidGraphic);
    EXPECT_THROW(TPicture().SaveToFile(folder.Path("none.bmp")), EInvalidGraphicOperation);
}

}  // namespace
}  // namespace ryx::test
