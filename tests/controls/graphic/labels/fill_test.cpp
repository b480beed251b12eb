/*
 * Tests of a label whose letters are filled with a brush or picture, and of a plain area filled
 * the same way. Both hold a fill object, whose style chooses between a brush, a bitmap and an
 * entry of a bitmap list. The tests set the fill, then count colours in a snapshot or compare it
 * pixel by pixel, and use an ordinary label as the measure for text without a fill. The last test
 * shares one list between both controls and checks them before and after a trip through form text.
 */
#include <ryx/controls/graphic/labels/fill.h>

#include <ryx/controls/graphic/labels/label_fill.h>
#include <ryx/foundation/containers/bitmap_list.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXFillStyle;

void FillWith(TRYXFillObject& fill, TColor color) {
    // The colour shows only while the brush is the chosen style, so both are set together.
    fill.SetStyle(sfBrush);
    fill.Brush().Set(color);
}

class Fills : public TFormTest {
protected:
    TRYXBitmapList& AddList(std::string_view picture) {
        auto& list = Make<TRYXBitmapList>();
        // The list is referred to by name in form text, so it needs one for the copy to find it.
        list.SetName("List");
        list.Items(list.Add()).SetBitmap(BitmapOf(picture));
        return list;
    }

    TRYXLabelFill& AddLabelFill() {
        auto& label = Make<TRYXLabelFill>();
        label.SetName("Label");
        return label;
    }
};

TEST_F(Fills, TheFillShowsInTheLettersAndNowhereElse) {
    Form().SetColor(clBlue);
    auto& label = AddLabelFill();
    // Taken before the fill is set, this gives the extent of the plain black letters to compare
    // with.
    const TRect ink = TSnapshot(label).BoundsOf(clBlack);
    FillWith(label.FillObject(), clRed);

    const TSnapshot filled(label);
    // Red and the form's blue make up the whole label, so no black text or mixed edge colour is
    // left.
    EXPECT_EQ(filled.Count(clRed) + filled.Count(clBlue), label.Width() * label.Height());
    // Letters cover less than half of the rectangle around them; a fill that spread over the whole
    // of it would exceed that.
    EXPECT_LT(filled.Count(clRed), ink.Width() * ink.Height() / 2);
    EXPECT_NEAR(filled.BoundsOf(clRed).Width(), ink.Width(), 2);
    EXPECT_NEAR(filled.BoundsOf(clRed).Height(), ink.Height(), 2);

    label.SetSize(kMaxCoordinate, kMaxCoordinate);
    // Even at the largest possible size the label paints the same letters. The whole form is
    // captured here, since the label is far larger than that.
    EXPECT_EQ(TSnapshot(Form()).Count(clRed), filled.Count(clRed));
}

TEST_F(Fills, AnEmptyOrDisabledLabelFillIsAnEffectLabel) {
    auto& label = AddLabelFill();
    auto& plain = Make<TRYXLabel>(Bounds(0, 100, 1, 1));
    plain.SetCaption(label.Caption());
    // These are the font settings a new label fill starts with, so both controls draw the same
    // caption alike.
    plain.Font().SetName("Arial");
    plain.Font().SetSize(28);
    EXPECT_EQ(TSnapshot(label), TSnapshot(plain));

    FillWith(label.FillObject(), clRed);
    label.SetEnabled(false);
    plain.SetEnabled(false);
    // A disabled label ignores its fill and is drawn like any disabled label.
    EXPECT_EQ(TSnapshot(label), TSnapshot(plain));
}

TEST_F(Fills, TheLettersKeepTheirShadow) {
    auto& label = AddLabelFill();
    FillWith(label.FillObject(), clRed);
    label.FontFx().SetShadowColor(clNavy);
    label.FontFx().SetStyle(TRYXThreeDStyle::tdShadow);
    const TSnapshot shown(label);
    // The shadow lies one pixel to the right of and below the letters, and the filled letters must
    // not cover or move it.
    EXPECT_EQ(shown.BoundsOf(clNavy).BottomRight(), shown.BoundsOf(clRed).BottomRight() + TPoint(1, 1));
}

TEST_F(Fills, ALabelFillRemembersTakingItsParentsFont) {
    AddLabelFill().SetParentFont(true);
    // Left to itself a new label fill has a font size of 28. The copy must keep the parent's size
    // and not return to that default.
    EXPECT_EQ(RoundTrip(Form())->Component<TRYXLabelFill>("Label").Font().Size(), Form().Font().Size());
}

TEST_F(Fills, AFillPaintsInsideItsBevelAndUnderItsCaption) {
    auto& fill = Make<TRYXFill>(Bounds(10, 10, 5, 4));
    fill.Bevel().SetStyleOuter(TRYXBevelStyle::bvLowered);
    FillWith(fill.FillObject(), clRed);
    // The bevel leaves 3 by 2 of the 5 by 4 pixels for the fill.
    EXPECT_TRUE(LooksLike(fill, "ssss? sRRRW sRRRW ?WWWW"));

    fill.SetSize(40, 41);
    fill.Caption().SetCaption("A caption that is too wide");
    const TRect ink = TSnapshot(fill).BoundsOf(clBlack);
    EXPECT_NEAR(ink.Center().Y, 20, 2);
    // The caption is wider than the area and is clipped at the bevel, while it stays centred
    // vertically near 41 / 2.
    EXPECT_EQ(ink.Intersection(fill.BeveledRect()), ink);
}

TEST_F(Fills, AFillIsTransparentWhileItLeavesGaps) {
    Form().SetColor(clBlue);
    auto& fill = Make<TRYXFill>(Bounds(10, 10, 3, 3));
    fill.SetColor(clYellow);
    fill.FillObject().SetBitmap(BitmapOf("R"));
    // A single red pixel centred in 3 by 3 leaves eight pixels that the fill does not cover.
    fill.FillObject().SetTileMode(TRYXTileMode::tmCenter);
    fill.FillObject().SetStyle(sfBitmap);
    EXPECT_FALSE(fill.Transparent());
    EXPECT_TRUE(LooksLike(fill, "YYY YRY YYY"));

    // With the default options the gaps get the control's own yellow. Without options the control
    // reports itself as transparent and the form's blue shows there.
    fill.FillObject().SetOptions({});
    EXPECT_TRUE(fill.Transparent());
    EXPECT_TRUE(LooksLike(fill, "BBB BRB BBB"));
}

TEST_F(Fills, BothTakeTheirPictureFromAListAlsoAfterAFormFile) {
    auto& label = AddLabelFill();
    auto& fill = Make<TRYXFill>(Bounds(200, 100, 4, 1));
    fill.SetName("Fill");
    auto& list = AddList("RG");
    label.FillObject().SetStyle(sfBitmapList);
    label.SetImageList(&list);
    fill.FillObject().SetStyle(sfBitmapList);
    fill.SetImageList(&list);
    // Two pixels from the list are repeated across the width of four.
    EXPECT_TRUE(LooksLike(fill, "RGRG"));
    const TSnapshot letters(label);
    EXPECT_GT(letters.Count(clLime), 0);

    auto copy = RoundTrip(Form());
    copy->Show();
    EXPECT_TRUE(LooksLike(copy->Component<TRYXFill>("Fill"), "RGRG"));
    // The snapshots are equal only if the copy has found its own list again and kept text, font
    // and fill.
    EXPECT_EQ(TSnapshot(copy->Component<TRYXLabelFill>("Label")), letters);
    copy.reset();

    list.Clear();
    // The controls keep no copy of the picture: once the list is empty, nothing of it is painted.
    EXPECT_TRUE(LooksLike(fill, "...."));
    EXPECT_EQ(TSnapshot(label).Count(clLime), 0);
}

}  // namespace
}  // namespace ryx::test
