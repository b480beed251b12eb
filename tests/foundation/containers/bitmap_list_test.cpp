/*
 * Checks a list with one whole bitmap per item, first with bitmaps set directly and then with
 * bitmaps fetched on demand from a list file, single files or resources. An item's ident selects
 * the picture within the source, and the picture is loaded when Bitmap() is called. The fixture
 * holds an empty list with one item and a temporary folder for the files.
 */
#include <ryx/foundation/containers/bitmap_list.h>

#include <ryx/platform/runtime/environment.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXBlitFlag;
using enum TRYXContainerSource;

constexpr int kRedBlueResource = 700;

class BitmapList : public testing::Test {
protected:
    // The fixed prefix adds no folder, so full paths from Folder are used as they are.
    BitmapList() { List->SetPrefix(TRYXPathPrefix::ppFixed); }

    std::unique_ptr<TRYXBitmapList> List = Create<TRYXBitmapList>();
    // This must be declared after List, which its initialiser uses.
    TRYXBitmapListItem& Item = List->Items(List->Add());
    TTempFolder Folder;
};

TEST_F(BitmapList, ServesWholeBitmapsAndAnswersBeyondThem) {
    EXPECT_EQ(List->ItemCount(0), 0);
    Item.SetBitmap(BitmapOf("RBG MRM"));
    // The second index is not checked here, since an item is one picture: even 99 is valid.
    EXPECT_TRUE(List->IsValidItem(0, 99));
    EXPECT_EQ(List->Dimensions(0), (TSize{3, 2}));
    EXPECT_EQ(List->GetColorAtPoint({2, 0}, 0, 99), clLime);

    TBitmap target = BitmapOf("......... .........");
    List->Draw(target.Canvas(), 0, 0, 0, 0);
    List->DrawExt(target.Canvas(), Bounds(3, 0, 3, 2), {bfTransparent}, 0, 0);
    // Red is the transparent colour here instead of fuchsia, and the clip rectangle cuts off the
    // third column. That leaves ".B." over "M.." on the right.
    List->ClipDraw(target.Canvas(), Bounds(6, 0, 2, 2), {bfTransparent, bfClip}, clRed, 0, 0);
    EXPECT_TRUE(LooksLike(target, "RBGRBG.B. MRM.R.M.."));

    // One past the end is answered with neutral values by these three calls, but ItemRect throws.
    // A negative index throws even in Dimensions.
    EXPECT_FALSE(List->IsValidItem(1, 0));
    EXPECT_EQ(List->Dimensions(1), TSize());
    EXPECT_EQ(List->TransparentColor(1, 0), clWhite);
    EXPECT_THROW(List->ItemRect(1, 0), EListError);
    EXPECT_THROW(List->Dimensions(-1), EListError);
}

TEST_F(BitmapList, FetchesAMissingBitmapFromFilesAtRunTime) {
    const auto stored = Create<TRYXBitmapList>();
    stored->Add();
    stored->Items(stored->Add()).SetBitmap(BitmapOf("G"));
    stored->SaveToFile(Folder.Path("tools.bml"));
    BitmapOf("Y").SaveToFile(Folder.Path("too1.bmp"));
    List->SetFileName(Folder.Path("tools.bml"));
    Item.SetIdent(1);

    List->SetSource(sdFile);
    // Counting does not load the picture, so the count is 0 until Bitmap() has fetched it.
    EXPECT_EQ(List->ItemCount(0), 0);
    EXPECT_TRUE(LooksLike(List->Bitmap(), "G"));
    EXPECT_EQ(List->ItemCount(0), 1);

    // The new source replaces the picture already fetched. "tools.bml" with ident 1 now leads to
    // "too1.bmp" in the same folder.
    List->SetSource(sdPath);
    EXPECT_TRUE(LooksLike(List->Bitmap(), "Y"));

    Item.FreeData();
    Item.SetIdent(2);
    EXPECT_THROW(List->Bitmap(), EFOpenError);
    // The same missing file that throws at run time gives an empty bitmap in a designer.
    List->SetDesigning(true);
    EXPECT_TRUE(List->Bitmap().Empty());
}

TEST_F(BitmapList, FetchesFromResources) {
    Item.SetIdent(kRedBlueResource);
    List->SetSource(sdAppResource);
    EXPECT_TRUE(LooksLike(List->Bitmap(), "RB"));

    const std::string library = Folder.Path("art.dll");
    // The test program carries the resource itself, so a copy of it can serve as the library.
    ASSERT_TRUE(CopyFileA(ParamStr(0).c_str(), library.c_str(), TRUE));
    List->SetFileName(library);
    List->SetSource(sdLibResource);
    EXPECT_TRUE(LooksLike(List->Bitmap(), "RB"));
    EXPECT_TRUE(RYXBmpLoadFromFile(library, kRedBlueResource + 1).Empty());
    EXPECT_TRUE(RYXBmpLoadFromFile(Folder.Path("missing.dll"), kRedBlueResource).Empty());
}

}  // namespace
}  // namespace ryx::test
