/*
 * Tests of a label that places a glyph from a bitmap list beside or above its text and sizes
 * itself for both. The fixture measures the caption and can add a glyph of a given size, a red
 * square with a one-pixel edge, so that position and transparency can be read from the colours.
 * The tests then change the side, the offsets, the bevel and the list, and check the label's size
 * or its snapshot.
 */
#include <ryx/controls/graphic/labels/glyph_label.h>

#include <ryx/foundation/containers/bitmap_list.h>
#include <ryx/foundation/drawing/bitmap_fill.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXTextArrange;

constexpr int kSpacing = 2;

class GlyphLabel : public TFormTest {
protected:
    GlyphLabel() {
        Label.SetCaption("Some text");
        // The text takes its width plus 2, and 15 pixels in height, which the expected sizes below
        // build on.
        Text = {Form().Canvas().TextWidth("Some text") + 2, 15};
    }

    /// Shows a red square inside a transparent margin of one pixel.
    void ShowGlyph(int size) {
        TBitmap glyph;
        RYXBmpCreateFromRect(glyph, Bounds(0, 0, size, size), clOlive);
        glyph.Canvas().Brush().Set(clRed);
        glyph.Canvas().FillRect(glyph.Rect().Inflated(-1, -1));
        // Each call adds a new entry and selects it, so a later glyph replaces an earlier one on
        // show while both stay in the list.
        const int index = List.Add();
        List.Items(index).SetBitmap(glyph);
        Label.SetImageList(&List);
        Label.SetListIndex(index);
    }

    TSize Size() const { return Label.BoundsRect().Size(); }

    TRYXBitmapList& List = Make<TRYXBitmapList>();
    TRYXGlyphLabel& Label = Make<TRYXGlyphLabel>();
    TSize Text;
};

TEST_F(GlyphLabel, SizesItselfForGlyphAndText) {
    // The spacing is counted even while there is no glyph.
    EXPECT_EQ(Size(), (TSize{Text.Width + kSpacing, Text.Height}));
    ShowGlyph(16);
    // Side by side the widths add up and the larger height counts, here 16 against 15. With the
    // text on top the heights add up instead: 15 + 2 + 16 = 33.
    EXPECT_EQ(Size(), (TSize{Text.Width + kSpacing + 16, 16}));
    Label.Alignment().SetAlignText2Glyph(taTop);
    EXPECT_EQ(Size(), (TSize{Text.Width, Text.Height + kSpacing + 16}));
    ShowGlyph(80);
    Label.Alignment().SetOffsetX(3);
    Label.Alignment().SetOffsetY(5);
    // The glyph of 80 is wider than the text and sets the width; the offsets add 3 to it and 5 to
    // the height, which gives 83 by 102.
    EXPECT_EQ(Size(), (TSize{80 + 3, Text.Height + kSpacing + 80 + 5}));
}

TEST_F(GlyphLabel, DrawsTheGlyphTransparentlyOnTheChosenSide) {
    ShowGlyph(16);
    const TSnapshot right(Label);
    // The glyph starts at the left edge, and its margin leaves a square of 16 - 2 = 14 pixels,
    // starting at 1.
    EXPECT_EQ(right.BoundsOf(clRed), Bounds(1, 1, 14, 14));
    EXPECT_EQ(right.Count(clOlive), 0);
    EXPECT_GE(right.BoundsOf(clBlack).Left, 16 + kSpacing);

    Label.Alignment().SetAlignText2Glyph(taLeft);
    EXPECT_EQ(TSnapshot(Label).BoundsOf(clRed), Bounds(Text.Width + kSpacing + 1, 1, 14, 14));
}

TEST_F(GlyphLabel, ALargeGlyphFitsInsideTheBevel) {
    ShowGlyph(32);
    Label.Bevel().SetBorderInnerWidth(4);
    EXPECT_EQ(Label.Height(), 40);
    // The border of 4 and the margin of 1 put the square at 5, and 32 + 2 * 4 gives the height of
    // 40.
    EXPECT_EQ(TSnapshot(Label).BoundsOf(clRed), Bounds(5, 5, 30, 30));
}

TEST_F(GlyphLabel, ShrinksWhenItsImageGoes) {
    ShowGlyph(32);
    // Emptying the list and freeing it are separate ways to lose the image, and the label has to
    // notice both. After the second the list must not be used again.
    List.Clear();
    EXPECT_EQ(Label.Height(), Text.Height);
    ShowGlyph(32);
    List.Free();
    EXPECT_EQ(Label.Height(), Text.Height);
    EXPECT_EQ(TSnapshot(Label).Count(clRed), 0);
}

TEST_F(GlyphLabel, LooksTheSameAfterAFormFile) {
    List.SetName("List");
    Label.SetName("Label");
    ShowGlyph(20);
    Label.Alignment().SetAlignText2Glyph(taBottom);
    const TSnapshot before(Label);
    const auto copy = RoundTrip(Form());
    copy->Show();
    EXPECT_EQ(TSnapshot(copy->Component<TRYXGlyphLabel>("Label")), before);
}

}  // namespace
}  // namespace ryx::test
