/*
 * Checks the properties of a bar's sections and items: icon size and scrolling, fonts, assignment,
 * display names, item heights and repainting. Several tests set up two sections differently and
 * change one thing, to show which of them it reaches.
 */
#include "button_bar_fixture.h"

#include <ryx/foundation/styles/text_drawing.h>

namespace ryx::test {
namespace {

using Sections = TButtonBarTest;

TEST_F(Sections, ChangingTheIconSizeScrollsToTheTopAndKeepingItDoesNot) {
    Section(1).ScrollPos = 120;
    // Large icons are already set, so this is no change and the position of 120 survives.
    Section(1).SetUseSmallImages(false);
    EXPECT_EQ(Section(1).ScrollPos, 120);
    Section(1).SetUseSmallImages(true);
    EXPECT_EQ(Section(1).ScrollPos, 0);
    EXPECT_TRUE(Section(1).UseSmallImages());
}

TEST_F(Sections, AFontOfItsOwnEndsParentFontAndABarFontReachesOnlyThoseThatFollowIt) {
    // Changing the font object itself is enough to end ParentFont. The bar's later size of 11
    // therefore reaches section 1, while section 0 keeps 14.
    Section(0).Font().SetSize(14);
    EXPECT_FALSE(Section(0).ParentFont());
    Bar.Font().SetName("Arial");
    Bar.Font().SetSize(11);
    EXPECT_EQ(Section(1).Font().Name(), "Arial");
    EXPECT_EQ(Section(1).Font().Size(), 11);
    EXPECT_TRUE(Section(1).ParentFont());
    EXPECT_EQ(Section(0).Font().Size(), 14);
    EXPECT_FALSE(Section(0).ParentFont());
}

TEST_F(Sections, AssignLeavesTheTagOfAnItemAndTheHintAndGlyphSettingsOfASection) {
    Item(0, 0).SetTag(7);
    Item(0, 1).SetTag(3);
    Item(0, 0).SetHint("first");
    Item(0, 0).SetImageIndex(4);
    Item(0, 1).Assign(Item(0, 0));
    EXPECT_EQ(Item(0, 1).Caption(), "A0");
    EXPECT_EQ(Item(0, 1).Hint(), "first");
    EXPECT_EQ(Item(0, 1).ImageIndex(), 4);
    EXPECT_EQ(Item(0, 1).Tag(), 3);

    Section(0).SetShowHint(true);
    Section(0).SetTransparentGlyphs(false);
    Section(0).SetReadOnly(true);
    Section(0).SetListIndex(2);
    // The items are replaced by copies of those of section 0. Its second item took the caption
    // "A0" above, hence "A0 A0 A2".
    Section(1).Assign(Section(0));
    EXPECT_EQ(Section(1).Caption(), "A");
    EXPECT_TRUE(Section(1).ReadOnly());
    EXPECT_EQ(Section(1).ListIndex(), 2);
    EXPECT_EQ(Captions(1), "A0 A0 A2");
    EXPECT_FALSE(Section(1).ShowHint());
    EXPECT_TRUE(Section(1).TransparentGlyphs());
}

TEST_F(Sections, WithoutACaptionTheDesignerListsTheDefaultName) {
    // Section 2 starts empty, so the new item has index 0.
    Bar.AddNamedItemToSection(2, "");
    EXPECT_EQ(Item(2, 0).DisplayName(), "TRYXButtonBarItem");
    EXPECT_EQ(Item(0, 0).DisplayName(), "A0");
    EXPECT_EQ(Bar.AddNamedSection("").DisplayName(), "TRYXButtonBarSection");
}

TEST_F(Sections, ItemHeightsComeFromTheBarOrWithoutAListFromTheCaption) {
    EXPECT_EQ(Section(0).GetItemHeight(), 60);
    Section(0).SetUseSmallImages(true);
    EXPECT_EQ(Section(0).GetItemHeight(), 20);
    // A height of -1 makes the bar give none. Section 0 shows small icons and section 1 large
    // ones, so both fall back to the caption's height plus 10.
    Bar.SetInteger(TRYXButtonBar::kSmallItemHeight, -1);
    Bar.SetInteger(TRYXButtonBar::kLargeItemHeight, -1);
    const int caption = RYXGet3DTextHeight(&Section(0).Font3D(), Section(0).Font());
    EXPECT_EQ(Section(0).GetItemHeight(), caption + 10);
    EXPECT_EQ(Section(1).GetItemHeight(), caption + 10);
}

TEST_F(Sections, AnItemsChangeWaitsForTheNextPaintAndASectionsRepaintsAtOnce) {
    TSnapshot before(Bar);
    Item(0, 0).SetCaption("Renamed");
    // The caption is already changed here, but nothing has asked for a repaint, so the old picture
    // still shows.
    EXPECT_EQ(TSnapshot(Bar), before);
    Section(0).SetTransparentGlyphs(false);  // repaints, and shows the caption that waited
    EXPECT_NE(TSnapshot(Bar), before);
}

}  // namespace
}  // namespace ryx::test
