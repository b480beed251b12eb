/*
 * Checks the size, text position, colours, accelerator and form-file reading of a label. Painting
 * is judged from snapshots, by the bounds or the number of the pixels of one colour. Tests of
 * painting use a label of fixed size, while those of sizing leave the automatic size on.
 */
#include <ryx/platform/ui/label.h>

#include <ryx/platform/ui/panel.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TAlignment;
using enum TTextLayout;

/// The height of a line of the default font.
constexpr int kLine = 13;

class LabelTest : public TFormTest {
protected:
    // The automatic size goes off first; otherwise the caption would replace the 100 by 60 size
    // that the tests count on.
    TLabel& AddFixedLabel(const std::string& caption) {
        auto& label = Make<TLabel>();
        label.SetAutoSize(false);
        label.SetBounds(10, 10, 100, 60);
        label.SetCaption(caption);
        return label;
    }
};

TEST_F(LabelTest, TakesTheSizeOfItsText) {
    auto& label = Make<TLabel>();
    label.SetCaption("One two");
    EXPECT_EQ(label.BoundsRect().Size(), (TSize{Form().Canvas().TextWidth("One two"), kLine}));

    // Wide enough for "One" but not for both words, so wrapping has to make two lines.
    label.SetWidth(Form().Canvas().TextWidth("One t"));
    label.SetWordWrap(true);
    EXPECT_EQ(label.Height(), 2 * kLine);
}

TEST_F(LabelTest, GrowsToTheLeftWhenAlignedToTheRight) {
    auto& label = Make<TLabel>(Bounds(200, 10, 20, kLine));
    label.SetAlignment(taRightJustify);
    label.SetCaption("A rather long caption");
    // The right edge stays at 200 + 20 = 220 while the left one moves out.
    EXPECT_EQ(label.BoundsRect().Right, 220);
    EXPECT_LT(label.Left(), 150);
}

TEST_F(LabelTest, PlacesItsText) {
    // Each box is 12 wide and one line high within 100 by 60. The centred one spans 50 - 6 to 50 +
    // 6 and starts at (60 - 13) / 2, rounded down to 23.
    const struct {
        TAlignment Alignment;
        TTextLayout Layout;
        TRect Within;
    } cases[] = {
        {taLeftJustify, tlTop, {0, 0, 12, kLine}},
        {taCenter, tlCenter, {44, 23, 56, 23 + kLine}},
        {taRightJustify, tlBottom, {88, 60 - kLine, 100, 60}},
    };
    auto& label = AddFixedLabel("H");
    for (const auto& [alignment, layout, within] : cases) {
        label.SetAlignment(alignment);
        label.SetLayout(layout);
        const TRect ink = TSnapshot(label).BoundsOf(clBlack);
        // Without this check a label that draws nothing would pass the next one.
        EXPECT_FALSE(ink.Empty()) << EnumName(alignment);
        // The intersection equals the ink just when no ink lies outside the box.
        EXPECT_EQ(ink.Intersection(within), ink) << EnumName(alignment);
    }
}

TEST_F(LabelTest, ShowsItsColourUnlessTransparent) {
    Form().SetColor(clBlue);
    auto& label = AddFixedLabel("");
    label.SetColor(clRed);
    // With no caption, all 6000 pixels show the background.
    EXPECT_EQ(TSnapshot(label).Count(clRed), 100 * 60);
    label.SetTransparent(true);
    EXPECT_EQ(TSnapshot(label).Count(clBlue), 100 * 60);
}

TEST_F(LabelTest, IsEmbossedWhenDisabled) {
    auto& label = AddFixedLabel("H");
    const TRect ink = TSnapshot(label).BoundsOf(clBlack);
    label.SetEnabled(false);
    const TSnapshot disabled(label);
    EXPECT_EQ(disabled.BoundsOf(clGray), ink);
    // The white copy lies one pixel to the right of the grey text and one below it.
    EXPECT_EQ(disabled.BoundsOf(clWhite), ink.Moved(1, 1));
}

TEST_F(LabelTest, ItsAcceleratorFocusesItsControlWhileThereIsOne) {
    // A doubled ampersand stands for a plain one, so the accelerator is the C after the single
    // one.
    auto& label = AddFixedLabel("Fish && &Chips");
    auto& panel = Make<TPanel>(Bounds(120, 10, 50, 20));
    label.SetFocusControl(&panel);
    TypeKeys({VK_MENU, 'C'});
    EXPECT_TRUE(panel.Focused());

    panel.Free();
    EXPECT_EQ(label.FocusControl(), nullptr);
}

TEST_F(LabelTest, IsReadFromAFormFile) {
    // Title refers to Box before Box has been read, so the link can be made only later in the
    // reading.
    ReadFormText(R"(
        object Form: TForm
          Font.Height = -24
          Font.Name = 'Arial'
          object Title: TLabel
            Caption = '&Title'
            FocusControl = Box
          end
          object Box: TPanel
          end
        end)",
                 Form());
    const auto& label = Form().Component<TLabel>("Title");
    EXPECT_EQ(label.FocusControl(), Form().FindComponent("Box"));
    EXPECT_TRUE(label.ParentFont());
    // A negative font height leaves out the internal leading, so a line is at least 24 pixels
    // high.
    EXPECT_GE(label.Height(), 24);
}

}  // namespace
}  // namespace ryx::test
