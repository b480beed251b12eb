/*
 * Pixel tests for the two image controls, one painting from a bitmap list and one from its own
 * bitmap or that of a linked image. A fixture puts one 2 by 2 picture in a list and shows it in a
 * 3 by 2 image; the other tests build their images themselves. Each test changes properties, takes
 * a snapshot and compares it with a picture string that has one letter per pixel and a space
 * between rows. The last test sends both kinds through form text and paints the copies.
 */
#include <ryx/controls/graphic/images/list_image.h>
#include <ryx/controls/graphic/images/n_image.h>
#include <ryx/foundation/containers/bitmap_list.h>
#include <ryx/foundation/controls/panel_fill.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXBitmapStyle;
using enum TRYXTransparentMode;

class ListImage : public TFormTest {
protected:
    ListImage() {
        // The bitmap gets index 0, and the image shows it without being given an index. Its four
        // pixels tell the corners apart: red and blue above, yellow and blue below.
        List.Items(List.Add()).SetBitmap(BitmapOf("RB YB"));
        Image.SetImageList(&List);
    }

    TRYXBitmapList& List = Make<TRYXBitmapList>();
    TRYXLImage& Image = Make<TRYXLImage>(Bounds(5, 7, 3, 2));
};

TEST_F(ListImage, EachStylePlacesThePictureInsideTheBevel) {
    // The 8 by 6 image loses one pixel on each side to the bevel, so the pictures are 6 by 4.
    // sbCenter leaves (6 - 2) / 2 = 2 columns and (4 - 2) / 2 = 1 row free. The ratio styles
    // enlarge by 4 / 2 = 2 to 4 by 4, but sbKeepHeight enlarges by 6 / 2 = 3 to 6 by 6 and loses
    // the two lowest rows, which leaves three red rows and one yellow.
    const std::pair<TRYXBitmapStyle, const char*> cases[] = {
        {sbNone, "RB.... YB.... ...... ......"},         {sbCenter, "...... ..RB.. ..YB.. ......"},
        {sbStretch, "RRRBBB RRRBBB YYYBBB YYYBBB"},      {sbTile, "RBRBRB YBYBYB RBRBRB YBYBYB"},
        {sbKeepAspRatio, "RRBB.. RRBB.. YYBB.. YYBB.."}, {sbKeepWidth, "RRBB.. RRBB.. YYBB.. YYBB.."},
        {sbKeepHeight, "RRRBBB RRRBBB RRRBBB YYYBBB"},
    };
    Image.SetSize(8, 6);
    Image.Bevel().SetStyleOuter(TRYXBevelStyle::bvLowered);
    for (const auto& [style, picture] : cases) {
        SCOPED_TRACE(picture);
        Image.SetStyle(style);
        const TSnapshot shown(Image);
        EXPECT_TRUE(LooksLike(shown.Part(Bounds(1, 1, 6, 4)), picture));
        // The frame of 48 - 24 = 24 pixels must hold nothing but the two bevel colours, so a
        // picture that spills over it changes the count.
        EXPECT_EQ(shown.Count(clGray) + shown.Count(clWhite), 8 * 6 - 6 * 4);
    }
}

TEST_F(ListImage, SizesItselfAsFarAsItsAlignmentAllows) {
    Image.Bevel().SetStyleOuter(TRYXBevelStyle::bvLowered);
    Image.SetStyle(sbAutosize);
    Pump();
    // Two pixels of picture and one of bevel on each side make 4. Size changes here, the position
    // does not.
    EXPECT_EQ(Image.BoundsRect(), Bounds(5, 7, 4, 4));
    EXPECT_EQ(TSnapshot(Image).At(1, 1), clRed);

    Image.SetAlign(TAlign::alTop);
    EXPECT_EQ(TSnapshot(Image).At(1, 1), clRed);
    // The alignment dictates the width of 400, while the height still follows the picture.
    EXPECT_EQ(Image.BoundsRect(), Bounds(0, 0, 400, 4));

    Image.SetAlign(TAlign::alNone);
    List.Free();
    Pump();
    // With its list gone the image takes a fixed size instead of shrinking to nothing.
    EXPECT_EQ(Image.BoundsRect().Size(), (TSize{22, 22}));
}

TEST_F(ListImage, ShowsItsParentOrItsColourThroughTheGaps) {
    auto& panel = Make<TRYXPanelFill>(Bounds(20, 20, 40, 40));
    // Green and cyan alternate by column, so each gap tells which column of the panel lies behind
    // it. At left 5 the image covers the columns 5, 6 and 7, which are cyan, green and cyan.
    panel.FillObject().SetBitmap(BitmapOf("GC"));
    panel.FillObject().SetTileMode(TRYXTileMode::tmTile);
    panel.FillObject().SetStyle(TRYXFillStyle::sfBitmap);
    Image.SetParent(&panel);
    Image.SetColor(clFuchsia);
    EXPECT_TRUE(LooksLike(Image, "RBC YBC"));
    Image.SetForceTransparent(true);
    // The lower left pixel, yellow in the bitmap, is now see-through as well and shows the cyan of
    // column 5.
    EXPECT_TRUE(LooksLike(Image, "RBC CBC"));
    Image.SetTransparent(false);
    EXPECT_TRUE(LooksLike(Image, "RBM MBM"));
    Image.SetSilentMove(true);
    Image.SetLeft(6);
    // After a silent move the gaps show the parent again, although Transparent is still off.
    // Columns 6 and 8 of the panel are both green.
    EXPECT_TRUE(LooksLike(Image, "RBG GBG"));
    Image.SetListIndex(1);
    // The list has no second bitmap, so the whole area gets the image's own colour.
    EXPECT_TRUE(LooksLike(Image, "MMM MMM"));
}

using BitmapImage = TFormTest;

TEST_F(BitmapImage, EachKindOfTransparency) {
    // The lower left pixel, yellow, is see-through in tpRestoreBack and painted in the set colour,
    // red, in tpTransparentColor. tpRBTranspColor makes the red pixels see-through instead.
    const std::pair<TRYXTransparentMode, const char*> cases[] = {
        {tpNone, "RB YB"}, {tpRestoreBack, "RB .B"}, {tpTransparentColor, "RB RB"}, {tpRBTranspColor, ".B YB"}};
    auto& image = Make<TRYXNImage>(Bounds(5, 7, 2, 2));
    image.SetBitmap(BitmapOf("RB YB"));
    image.TransparentStyle().SetColor(clRed);
    for (const auto& [mode, picture] : cases) {
        image.TransparentStyle().SetMode(mode);
        EXPECT_TRUE(LooksLike(image, picture));
    }
}

TEST_F(BitmapImage, ShowsTheBitmapOfALinkedImageUntilThatIsFreed) {
    auto& image = Make<TRYXNImage>(Bounds(5, 7, 2, 1));
    image.SetBitmap(BitmapOf("RR"));
    // A link to itself is refused; the image would otherwise look for its bitmap in itself.
    image.SetControl(&image);
    EXPECT_FALSE(image.HasControl());

    auto stranger = Create<TRYXNImage>();
    stranger->SetBitmap(BitmapOf("BY"));
    image.SetControl(stranger.get());
    EXPECT_TRUE(LooksLike(image, "BY"));
    // Freeing the linked image must clear the pointer, after which the image's own bitmap shows
    // again.
    stranger.reset();
    EXPECT_EQ(image.Control(), nullptr);
    EXPECT_TRUE(LooksLike(image, "RR"));
}

TEST_F(BitmapImage, ACopyIsPaintedFromTheBitmapThatADescendantFills) {
    class TRowImage : public TRYXCustomNImage {
    public:
        using TRYXCustomNImage::TRYXCustomNImage;

        // With a spare bitmap the result refers to the caller's object, which has to outlive its
        // use. Without one it is the image's own bitmap, empty here, so the first picture is
        // blank.
        const TBitmap& GetBitmap(TBitmap* spare) const override { return spare ? *spare = BitmapOf("GY") : Bitmap(); }
    };
    auto& image = Make<TRowImage>(Bounds(5, 7, 2, 1));
    EXPECT_TRUE(LooksLike(image, ".."));
    image.SetControlState(TControlStateFlag::csPaintCopy, true);
    image.Invalidate();
    EXPECT_TRUE(LooksLike(image, "GY"));
}

TEST_F(ListImage, BothKindsComeBackFromAFormFile) {
    auto& owner = Make<TRYXNImage>(Bounds(20, 0, 2, 1));
    auto& follower = Make<TRYXNImage>(Bounds(30, 0, 4, 1));
    // References between components are written to the form text by name, so the list and the
    // linked image need one to be found again.
    List.SetName("List");
    Image.SetName("Image");
    owner.SetName("Owner");
    follower.SetName("Follower");
    Image.SetStyle(sbTile);
    owner.SetBitmap(BitmapOf("GC"));
    follower.SetControl(&owner);
    follower.SetStyle(sbStretch);

    const auto form = Create<TForm>();
    ReadFormText(FormText(Form()), *form);
    form->Show();
    EXPECT_TRUE(LooksLike(form->Component<TRYXLImage>("Image"), "RBR YBY"));
    // The follower has no bitmap of its own: two pixels from its owner, stretched to four, prove
    // that the link was restored.
    EXPECT_TRUE(LooksLike(form->Component<TRYXNImage>("Follower"), "GGCC"));
}

}  // namespace
}  // namespace ryx::test
