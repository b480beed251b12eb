/*
 * Checks where the bar puts its headers, items, captions, images and scroll buttons, and what it
 * draws there. A test sets a state, has the bar painted, and compares the rectangles kept in
 * sections and items, or the pixels of a TSnapshot. The paint does more than draw: it brings a
 * section index out of range back to 0 and plays the slide to a newly opened section, which a
 * derived bar records. Further tests cover the links to an ini control and to image lists, and how
 * such lists are stored in the form's text.
 */
#include "button_bar_fixture.h"

#include <ryx/foundation/containers/global_container.h>
#include <ryx/foundation/containers/image_list.h>
#include <ryx/foundation/controls/panel_fill.h>
#include <ryx/foundation/core/ini_ctrl.h>

#include <vector>

namespace ryx::test {
namespace {

using testing::HasSubstr;
using testing::Not;

using Layout = TButtonBarTest;

TEST_F(Layout, HeadersStackAboveAndBelowTheOpenSectionWhoseItemsFillTheRoomBetween) {
    Bar.SetHeight(200);
    Bar.SetActiveSection(1);
    PaintNow();
    EXPECT_EQ(Section(0).HeaderRect, TRect(0, 0, kWidth, 20));
    EXPECT_EQ(Section(1).HeaderRect, TRect(0, 20, kWidth, 40));
    EXPECT_EQ(Section(2).HeaderRect, TRect(0, 180, kWidth, 200));
    // One pixel stays free below the header that ends at 40 and above the one that starts at 180,
    // and 20 on each side. At 60 pixels an item, the second ends at 161 and a third would pass the
    // area's end at 179.
    EXPECT_EQ(Section(1).ItemAreaRect, TRect(20, 41, kWidth - 20, 179));
    EXPECT_EQ(Item(1, 0).ItemRect, TRect(20, 41, kWidth - 20, 101));
    EXPECT_EQ(Item(1, 1).ItemRect, TRect(20, 101, kWidth - 20, 161));

    Bar.SetSingleSectionMode(true);
    EXPECT_EQ(Bar.ActiveSection(), 0);
    PaintNow();
    EXPECT_EQ(Section(0).ItemAreaRect, TRect(20, 1, kWidth - 20, 199));
    // No header is drawn: the top shows the background, not a button's face.
    EXPECT_NE(TSnapshot(Bar).At(80, 10), clSilver);
    // Nor does one take a click in the margin, where "C" lay.
    Click(Bar, TPoint(10, 190));
    EXPECT_EQ(Bar.ActiveSection(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Section(i).HeaderRect.Empty()) << i;
}

TEST_F(Layout, WithoutSectionsItPaintsAsAFillPanel) {
    auto& panel = Make<TRYXPanelFill>(Bounds(200, 10, kWidth, kHeight));
    panel.Bevel().SetStyleOuter(TRYXBevelStyle::bvNone);
    panel.Bevel().SetStyleInner(TRYXBevelStyle::bvNone);
    panel.FillObject().SetStyle(TRYXFillStyle::sfBrush);
    panel.FillObject().Brush().SetColor(clAppWorkSpace);
    Bar.Sections().Clear();
    // A known colour comes first: the comparison below would also hold if both controls were wrong
    // in the same way.
    EXPECT_EQ(TSnapshot(Bar).At(80, 120), clGray);
    EXPECT_EQ(TSnapshot(Bar), TSnapshot(panel));
}

TEST_F(Layout, AnIndexBeyondTheSectionsOpensTheFirstAtTheNextPaint) {
    for (const int index : {3, 17, -1, -5}) {
        SCOPED_TRACE(index);
        Bar.SetActiveSection(index);
        PaintNow();
        EXPECT_EQ(Bar.ActiveSection(), 0);
    }
}

TEST_F(Layout, ASectionThatGainsRoomScrollsBackToTheTop) {
    Bar.SetActiveSection(1);
    PaintNow();
    // The furthest scroll is what the items need less the room there is, here 1205 - 178 = 1027.
    Section(1).ScrollPos = Bar.GetSectionItemSpaceNeeded() - Bar.GetSectionItemSpaceExist();
    PaintNow();
    ASSERT_FALSE(Section(1).UpButtonRect.Empty());
    // The room grows to 1338 pixels, from 41 to 1379. That is more than the 1205 needed, so
    // nothing is left to scroll.
    Bar.SetHeight(1400);
    PaintNow();
    EXPECT_EQ(Section(1).ScrollPos, 0);
    EXPECT_EQ(Item(1, 0).ItemRect.Top, Section(1).ItemAreaRect.Top);
    // The buttons are gone, and so is the place where the up button was.
    EXPECT_TRUE(Section(1).UpButtonRect.Empty());
    EXPECT_TRUE(Section(1).DownButtonRect.Empty());
}

TEST_F(Layout, ABarTooShortForItsHeadersShowsNoScrollButtonsForAnEmptySection) {
    Bar.SetHeight(50);
    Bar.SetActiveSection(2);
    PaintNow();
    // Three headers need 60 pixels and the bar has 50, so the area's bottom lies above its top;
    // the room is then reported as 0, not as a negative number.
    EXPECT_LT(Section(2).ItemAreaRect.Height(), 0);
    EXPECT_EQ(Bar.GetSectionItemSpaceExist(), 0);
    EXPECT_TRUE(Section(2).UpButtonRect.Empty());
    EXPECT_TRUE(Section(2).DownButtonRect.Empty());
}

TEST_F(Layout, ScrollButtonsShowWhereTheListCanScroll) {
    Bar.SetActiveSection(1);
    PaintNow();
    // Beside the item area's right edge, 4 pixels inside its top and bottom.
    const TRect up(140, 45, 156, 61);
    const TRect down(140, 199, 156, 215);
    // Judged by the pixels drawn, not just by the rectangle kept: a button covers 16 by 16 = 256
    // of them, and more than 100 must be silver.
    const auto shown = [&](const TRect& button) { return TSnapshot(Bar).Part(button).Count(clSilver) > 100; };
    EXPECT_FALSE(shown(up));
    EXPECT_TRUE(shown(down));
    EXPECT_EQ(Section(1).DownButtonRect, down);

    Section(1).ScrollPos = Bar.GetSectionItemSpaceNeeded() - Bar.GetSectionItemSpaceExist();
    PaintNow();
    EXPECT_TRUE(shown(up));
    EXPECT_FALSE(shown(down));

    // Section "C" has no items, and no buttons.
    Bar.SetActiveSection(2);
    PaintNow();
    EXPECT_TRUE(Section(2).UpButtonRect.Empty());
    EXPECT_TRUE(Section(2).DownButtonRect.Empty());
}

TEST_F(Layout, AnItemWithoutAnImageCentresItsCaptionInTheBottomBand) {
    const TRYXButtonBarItem& item = Item(0, 0);
    const int caption = RYXGet3DTextHeight(&Bar.Font3D(), Section(0).Font());
    EXPECT_EQ(item.TextRect, TRect(20, 81 - caption - 4, 140, 81));
    // The item spans 20 to 140 across and 21 to 81 down. The image's place is 12 pixels in from
    // each side and 7 below the top, and reaches to the bottom, overlapping the caption's band.
    EXPECT_EQ(item.GlyphRect, TRect(32, 28, 128, 81));
    const TRect text = TSnapshot(Bar).Part(item.TextRect).BoundsOf(clBlack);
    // Both edges count from the left of the part, so with equal margins their sum is the width: 40
    // and 80 in 120, say. The tolerance of 2 lets the centre be off by one pixel.
    EXPECT_NEAR(text.Left + text.Right, item.TextRect.Width(), 2);
}

TEST_F(Layout, AnOwnLargeGlyphWinsAndIsCentred) {
    auto& list = Make<TRYXImageList>();
    list.Items(list.Add()).ConvertBmpToIML(BitmapOf("BBBB BBBB BBBB GBBB"), 4, false);
    Bar.SetLargeImageList(&list);
    Section(0).SetListIndex(0);
    // The list has one image, so index 5 shows none, and any blue pixel must come from item 0.
    for (int i = 1; i < 3; ++i) Item(0, i).SetImageIndex(5);
    TBitmap glyph(TSize{32, 32});
    glyph.Canvas().Brush().Set(clRed);
    glyph.Canvas().FillRect(glyph.Rect());
    Item(0, 0).SetGlyph(1, glyph);
    // Drawn transparently, the one-coloured glyph would leave nothing.
    Section(0).SetTransparentGlyphs(false);
    EXPECT_EQ(Item(0, 0).GlyphRect.Left, 20 + (120 - 32) / 2);
    EXPECT_EQ(TSnapshot(Bar).BoundsOf(clRed), TRect(64, 28, 96, 60));
    EXPECT_EQ(TSnapshot(Bar).Count(clBlue), 0);
    // Without the glyph the list's image shows.
    Item(0, 0).SetGlyph(1, TBitmap());
    PaintNow();
    EXPECT_GT(TSnapshot(Bar).Count(clBlue), 0);
}

TEST_F(Layout, ASmallItemsCaptionFollowsItsImageOrElseSitsAtTheBottom) {
    auto& list = Make<TRYXImageList>();
    list.Items(list.Add()).ConvertBmpToIML(BitmapOf("RRGG RRGG"), 2, false);
    Bar.SetSmallImageList(&list);
    Section(0).SetListIndex(0);
    Section(0).SetUseSmallImages(true);
    // Item 0 gets a glyph of its own, item 2 an index that the list lacks, and item 1 is left to
    // the list's image.
    Item(0, 0).SetGlyph(0, TBitmap(TSize{8, 6}));
    Item(0, 2).SetImageIndex(5);
    PaintNow();
    const int caption = RYXGet3DTextHeight(&Bar.Font3D(), Section(0).Font());
    struct TCase {
        const char* Name;
        TRect Glyph;
        TRect Text;
    };
    // Cells of 20 pixels from y = 21 on; images 7 pixels below a cell's top, captions 4 pixels below an image's top
    // and one pixel right of it.
    const TCase cases[] = {
        {"own glyph", TRect(20, 28, 28, 34), TRect(29, 32, 140, 41)},
        {"list image", TRect(25, 48, 27, 50), TRect(28, 52, 140, 61)},
        {"none", TRect(25, 68, 25, 68), TRect(26, 81 - caption, 140, 81)},
    };
    // Item i belongs to case i. For the list image, the cell starts at 41 and the image at 41 + 7
    // = 48; the caption starts at (27 + 1, 48 + 4) = (28, 52).
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].Name);
        EXPECT_EQ(Item(0, i).GlyphRect, cases[i].Glyph);
        EXPECT_EQ(Item(0, i).TextRect, cases[i].Text);
    }
}

TEST_F(Layout, AnAmpersandInACaptionUnderlinesTheNextLetter) {
    struct TCase {
        const char* Name;
        // A function, so that the rectangle is read after each paint and not when the table is
        // built.
        std::function<TRect()> Place;
        std::function<void(const std::string&)> SetCaption;
    };
    const TCase cases[] = {
        {"header", [this] { return Section(1).HeaderRect; },
         [this](const std::string& text) { Section(1).SetString(0, text); }},
        {"item", [this] { return Item(0, 1).TextRect; },
         [this](const std::string& text) { Item(0, 1).SetString(0, text); }},
    };
    for (const TCase& each : cases) {
        SCOPED_TRACE(each.Name);
        each.SetCaption("Files");
        PaintNow();
        const TRect plain = TSnapshot(Bar).Part(each.Place()).BoundsOf(clBlack);
        // The underline lies below the letters, under the "F", which it may pass by a pixel.
        each.SetCaption("&Files");
        PaintNow();
        const TRect underlined = TSnapshot(Bar).Part(each.Place()).BoundsOf(clBlack);
        EXPECT_NEAR(underlined.Left, plain.Left, 1);
        // An unchanged right edge shows that the ampersand takes no room in the centred text.
        EXPECT_EQ(underlined.Right, plain.Right);
        EXPECT_GE(underlined.Bottom, plain.Bottom);
        // A doubled one is drawn as itself.
        each.SetCaption("&&Files");
        PaintNow();
        // The text is centred, so one more character moves its start to the left, by more than the
        // one pixel that the underline was allowed.
        EXPECT_LT(TSnapshot(Bar).Part(each.Place()).BoundsOf(clBlack).Left, plain.Left - 1);
    }
}

TEST_F(Layout, TheItemUnderThePointerIsFilledAndFramedByTheFocusStyle) {
    Bar.FocusStyle = TRYXButtonBarFocusStyle::bfText;
    MoveMouse(Bar, ItemPoint(1));
    EXPECT_EQ(Bar.HotItem(), 1);
    const TRYXButtonBarItem& item = Item(0, 1);
    const TSnapshot shown(Bar);
    // Inside the frame the fill shows, and at the corner the frame itself. The image's place is
    // not filled, since this style marks the caption only.
    EXPECT_EQ(shown.At(item.TextRect.Left + 3, item.TextRect.Top + 2), TColor(0xC0C0C0));
    EXPECT_EQ(shown.At(item.TextRect.Left, item.TextRect.Top), clWhite);
    EXPECT_NE(shown.At(item.GlyphRect.Left + 3, item.GlyphRect.Top + 3), TColor(0xC0C0C0));
}

/// Records the frames of the slide instead of showing them.
class TSlidingBar : public TRYXButtonBar {
    RYX_CLASS(TSlidingBar, TRYXButtonBar)
    static void Describe(TClassBuilder<TSlidingBar>&) {}

public:
    using TRYXButtonBar::TRYXButtonBar;

    std::vector<std::pair<TRect, TRect>> Frames;

protected:
    // Notes the rectangles and then hands the frame on to the base class, so recording leaves the
    // slide as it is.
    void SlideFrame(const TBitmap& picture, const TRect& from, const TRect& to) override {
        Frames.emplace_back(from, to);
        TRYXButtonBar::SlideFrame(picture, from, to);
    }
};

TEST_F(Layout, OpeningALowerSectionSlidesItsHeaderUpFrameByFrame) {
    auto& bar = Make<TSlidingBar>(Bounds(200, 10, kWidth, kHeight));
    bar.Bevel().SetStyleOuter(TRYXBevelStyle::bvNone);
    bar.Bevel().SetStyleInner(TRYXBevelStyle::bvNone);
    for (const char* name : {"A", "B", "C"}) bar.AddNamedSection(name);
    bar.Repaint();
    bar.Frames.clear();
    bar.SetActiveSection(2);
    bar.Repaint();
    // The band runs from below the old open header to the item area's bottom; the two headers between, 40 pixels,
    // come along. 179 frames of one more pixel each: the last one is the whole band.
    ASSERT_EQ(bar.Frames.size(), 179u);
    // A frame holds the 40 pixels of headers plus its own number: the first copies 41 rows from y
    // = 198 to y = 20, and the last 40 + 179 = 219 rows, from 20 to 239.
    EXPECT_EQ(bar.Frames.front(), std::pair(TRect(0, 198, kWidth, 239), TRect(0, 20, kWidth, 61)));
    EXPECT_EQ(bar.Frames[1], std::pair(TRect(0, 197, kWidth, 239), TRect(0, 20, kWidth, 62)));
    EXPECT_EQ(bar.Frames.back(), std::pair(TRect(0, 20, kWidth, 239), TRect(0, 20, kWidth, 239)));
    // The slide has used up the section it came from, so the next paint has nothing to repeat.
    EXPECT_EQ(bar.PreviousSection(), -1);
    EXPECT_EQ(bar.Sections()[2].HeaderRect, TRect(0, 40, kWidth, 60));

    bar.Frames.clear();
    bar.SetActiveSection(0);
    bar.Repaint();
    // Upwards the band is copied from its top, onto its bottom.
    ASSERT_EQ(bar.Frames.size(), 179u);
    EXPECT_EQ(bar.Frames.front(), std::pair(TRect(0, 20, kWidth, 61), TRect(0, 198, kWidth, 239)));
    EXPECT_EQ(bar.Frames.back().second, TRect(0, 20, kWidth, 239));

    // Without a change of section, and without SoftScroll, there is no slide.
    bar.Frames.clear();
    bar.Repaint();
    bar.SoftScroll = false;
    bar.SetActiveSection(1);
    bar.Repaint();
    EXPECT_TRUE(bar.Frames.empty());
}

TEST_F(Layout, APreviousSectionThatNamesNoneSlidesNothing) {
    auto& bar = Make<TSlidingBar>(Bounds(200, 10, kWidth, kHeight));
    for (const char* name : {"A", "B", "C"}) bar.AddNamedSection(name);
    for (const int previous : {200000000, 5, -7}) {
        SCOPED_TRACE(previous);
        // No paint may come between the two calls: it would turn the bad index into 0, and the
        // previous section would then be a valid one.
        bar.SetActiveSection(previous);
        bar.SetActiveSection(1);
        ASSERT_EQ(bar.PreviousSection(), previous);
        bar.Frames.clear();
        bar.Repaint();
        EXPECT_TRUE(bar.Frames.empty());
        EXPECT_EQ(bar.ActiveSection(), 1);
    }
}

TEST_F(Layout, AnIniControlDroppedOnTheFormLinksItselfOnlyToABarThatAsksForALink) {
    auto& linked = Make<TRYXButtonBar>(Bounds(200, 10, 100, 100));
    // This has to be set before the ini control is made, as the link is expected right after its
    // creation.
    linked.SetIniUse(TRYXIniUse::ioUseLink);
    auto& store = Make<TRYXIniCtrl>();
    EXPECT_EQ(linked.IniLink(), &store);
    EXPECT_EQ(Bar.IniLink(), nullptr);
    store.Free();
    EXPECT_EQ(linked.IniLink(), nullptr);
}

TEST_F(Layout, AListIndexThatNamesNoItemOfTheListsShowsNoImages) {
    auto& list = Make<TRYXImageList>();
    list.Items(list.Add()).ConvertBmpToIML(BitmapOf("RRGG RRGG"), 2, false);
    Bar.SetLargeImageList(&list);
    Bar.SetSmallImageList(&list);
    Bar.SetInteger(TRYXButtonBar::kLargeItemHeight, -1);
    // The image is red all over, so drawn transparently it could vanish, and the zero counts below
    // would prove nothing.
    Section(0).SetTransparentGlyphs(false);
    for (const int index : {-1, 1, 1000}) {
        SCOPED_TRACE(index);
        Section(0).SetListIndex(index);
        // Index 1, the first past the end, is tried with the small list, the other two with the
        // large one.
        Section(0).SetUseSmallImages(index == 1);
        PaintNow();
        EXPECT_EQ(TSnapshot(Bar).Count(clRed), 0);
    }
    Section(0).SetListIndex(0);
    Section(0).SetUseSmallImages(false);
    PaintNow();
    // The counter-check: with a valid index, each of the three items shows its 2 by 2 red pixels.
    EXPECT_EQ(TSnapshot(Bar).Count(clRed), 3 * 4);
}

TEST_F(Layout, AGlobalListIsStoredOnlyByItsIdent) {
    auto& local = Make<TRYXImageList>();
    local.SetName("Local");
    // The container's list is shared and written by its ident, while the local one is a component
    // of the form and is written by its name.
    Bar.SetSmallImageList(&RYXContainer().ImageList());
    Bar.SetLargeImageList(&local);
    const std::string text = FormText(Form());
    EXPECT_THAT(text, HasSubstr("InternalSL = 'RYXIML30'"));
    EXPECT_THAT(text, Not(HasSubstr("SmallImageList")));
    EXPECT_THAT(text, HasSubstr("LargeImageList = Local"));
    EXPECT_THAT(text, Not(HasSubstr("InternalLL")));
    auto bar = Create<TRYXButtonBar>();
    ReadFormText("object TRYXButtonBar InternalSL = 'RYXIML30' InternalLL = 'RYXBML30' end", *bar);
    EXPECT_EQ(bar->SmallImageList(), &RYXContainer().ImageList());
    EXPECT_EQ(bar->LargeImageList(), &RYXContainer().BitmapList());
    // A list that is freed leaves the bar.
    local.Free();
    EXPECT_EQ(Bar.LargeImageList(), nullptr);
}

TEST_F(Layout, SettingTheOpenSectionAgainKeepsThePreviousOne) {
    Bar.SetActiveSection(1);
    EXPECT_EQ(Bar.PreviousSection(), 0);
    // If this call recorded anew, section 1 would become its own previous one, and the slide from
    // 0 would be lost.
    Bar.SetActiveSection(1);
    EXPECT_EQ(Bar.PreviousSection(), 0);
}

}  // namespace
}  // namespace ryx::test
