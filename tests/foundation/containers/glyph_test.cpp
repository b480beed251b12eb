/*
 * Checks button glyphs, from splitting a bitmap into cells through choosing or deriving the
 * picture for a state to drawing it. Pictures are built when first asked for and kept in slots of
 * lists that glyphs of the same size share through one cache. A change to the bitmap or the count
 * discards them, and the next request builds them again. The cache tests therefore watch slot
 * numbers, use counts and handles as glyphs come and go.
 */
#include <ryx/foundation/containers/glyph.h>

#include <ryx/foundation/containers/glyph_cache.h>

#include "support/test_bed.h"

#include <deque>

namespace ryx::test {
namespace {

using enum TRYXButtonState;
using enum TRYXGlyphStyle;

/// The first `count` of five pictures of 2 by 2, each with one pixel that is not transparent.
TBitmap Cells(int count) {
    TBitmap cells = BitmapOf("MRMGMBMCMN MMMMMMMMMM");
    // Narrowing cuts off cells on the right. In each cell the top right pixel has the colour and
    // fuchsia is transparent.
    cells.SetWidth(2 * count);
    return cells;
}

/// The picture on yellow.
TSnapshot Drawn(TRYXGlyph& glyph, TRYXButtonState state, std::string_view text = "", TSize size = {2, 2}) {
    // Transparent pixels leave the yellow sheet visible, so a "Y" in an expected picture means
    // that nothing was drawn there.
    TBitmap sheet(TPixels(size, ToPixel(clYellow)));
    TRYX3DCaption effect;
    glyph.DrawButtonGlyphAndText(sheet.Canvas(), text, &effect, sheet.Rect(), state, TRYXGlyphTextLayout(),
                                 RYXEnabledStyle(true), false);
    return sheet;
}

TEST(Glyph, CountsTheSquaresOfItsBitmap) {
    TRYXGlyph glyph;
    // The count is width divided by height if that is a whole number: 64 / 16 = 4. 40 and 0 give
    // no such count and keep the 4, 6 squares are too many and give 1, and 5 is accepted.
    for (const auto& [width, count] : {std::pair{64, 4}, {40, 4}, {0, 4}, {96, 1}, {80, 5}}) {
        glyph.SetGlyph(TBitmap(TSize{width, 16}));
        EXPECT_EQ(glyph.NumGlyphs(), count) << width;
    }
    // A count of 0 is ignored.
    glyph.SetNumGlyphs(0);
    EXPECT_EQ(glyph.NumGlyphs(), 5);
}

TEST(Glyph, EachStateShowsItsOwnCellOrAStandIn) {
    // One letter for each state. A lone grey pixel is of average brightness, which is the shadow colour, and a picture
    // with nothing black has no disabled look.
    const std::tuple<TRYXGlyphStyle, int, std::string> cases[] = {
        {gsStandard, 1, "RYRRRRRY"}, {gsStandard, 3, "RGBRRRRG"}, {gsStandard, 5, "RGBCNRRG"},
        {gsExplorer, 1, "sYRRRRRY"}, {gsExplorer, 3, "sGBBBBRG"}, {gsExplorer, 5, "sGBCNBNG"},
    };
    TRYXGlyph glyph;
    for (const auto& [style, count, colors] : cases) {
        glyph.SetStyle(style);
        glyph.SetGlyph(Cells(count));
        for (const TRYXButtonState state : EnumValues<TRYXButtonState>()) {
            EXPECT_TRUE(LooksLike(Drawn(glyph, state), std::string("Y") + colors[Ord(state)] + " YY"))
                << EnumName(style) << ' ' << count << ' ' << EnumName(state);
        }
    }
}

TEST(Glyph, TheDisabledPictureEmbossesWhatIsBlack) {
    TRYXGlyph glyph;
    glyph.SetGlyph(BitmapOf("#R MM"));
    // The black pixel becomes shadow in place and white one pixel further right and down; the red
    // one vanishes.
    EXPECT_TRUE(LooksLike(Drawn(glyph, bsDisabledUp), "sY YW"));
    EXPECT_EQ(glyph.GetButtonGlyph(bsDisabledDown), glyph.GetButtonGlyph(bsDisabledUp));
}

TEST(Glyph, EveryChangeRebuildsThePictures) {
    TEventLog log;
    TRYXGlyph glyph;
    glyph.SetGlyph(Cells(1));
    glyph.OnChange = log.Handler("change");
    EXPECT_TRUE(LooksLike(Drawn(glyph, bsUp), "YR YY"));
    glyph.Glyph().Canvas().SetPixel(1, 1, clBlue);
    EXPECT_TRUE(LooksLike(Drawn(glyph, bsUp), "YR YB"));
    // Red is now see-through and fuchsia is drawn like any other colour, which gives "MY MB".
    glyph.Glyph().SetTransparentColor(clRed);
    EXPECT_TRUE(LooksLike(Drawn(glyph, bsUp), "MY MB"));
    // Drawing on the canvas and changing the transparent colour each report once; the first
    // SetGlyph came before the handler.
    EXPECT_EQ(log.Take(), "change, change");
    glyph.SetNumGlyphs(2);
    // Two glyphs in a bitmap two pixels wide leave cells one pixel wide, so the right column stays
    // yellow.
    EXPECT_TRUE(LooksLike(Drawn(glyph, bsUp), "MY MY"));
}

TEST(Glyph, AHandlerThatPaintsAtOnceSeesTheNewCount) {
    TRYXGlyph glyph;
    // The handler draws inside SetGlyph, so the count must be set before the event fires. Built
    // with a count of 1, the pictures would be 6 wide instead of 2.
    glyph.OnChange = [&](TObject*) { Drawn(glyph, bsUp); };
    glyph.SetGlyph(Cells(3));
    ASSERT_NE(glyph.GlyphList(), nullptr);
    EXPECT_EQ(glyph.GlyphList()->Width(), 2);
}

TEST(Glyph, WithoutABitmapOnlyTheCaptionIsDrawn) {
    TRYXGlyph glyph;
    // -1 stands for no picture.
    EXPECT_EQ(glyph.GetButtonGlyph(bsDown), -1);
    EXPECT_GT(Drawn(glyph, bsUp, "H", {20, 20}).Count(clBlack), 0);
}

TEST(Glyph, ABitmapWithTooFewColumnsIsRefused) {
    TRYXGlyph glyph;
    glyph.SetGlyph(Cells(1));
    glyph.SetNumGlyphs(3);
    // Two columns cannot be split into three cells. The failure must not leave an empty list
    // behind in the cache.
    EXPECT_THROW(glyph.GetButtonGlyph(bsUp), EInvalidGraphicOperation);
    EXPECT_TRUE(RYXGlyphCache()->Empty());
}

TEST(GlyphCache, AListLivesWhileASlotIsHeldAndSlotsAreUsedAgain) {
    {
        auto first = std::make_unique<TRYXGlyph>();
        TRYXGlyph second;
        first->SetGlyph(Cells(1));
        second.SetGlyph(BitmapOf("BB MM"));
        EXPECT_EQ(first->GetButtonGlyph(bsUp), 0);
        EXPECT_EQ(second.GetButtonGlyph(bsUp), 1);
        // Both pictures are 2 by 2 and so share a list, in slots 0 and 1.
        EXPECT_EQ(first->GlyphList(), second.GlyphList());

        first.reset();
        EXPECT_EQ(second.GlyphList()->UseCount(), 1);
        // The disabled picture moves into slot 0, freed by the first glyph, while the picture in
        // slot 1 stays where it is.
        EXPECT_EQ(second.GetButtonGlyph(bsDisabledUp), 0);
        EXPECT_TRUE(LooksLike(Drawn(second, bsUp), "BB YY"));
        second.Init();
        EXPECT_TRUE(RYXGlyphCache()->Empty());
    }
    // The cache itself is gone once no glyph is left.
    EXPECT_EQ(RYXGlyphCache(), nullptr);
}

TEST(GlyphCache, EqualPicturesShareOneSlotUntilTheLastUserGoes) {
    // More than one strip could hold side by side.
    std::deque<TRYXGlyph> glyphs(2100);
    TPixels picture({16, 16}, ToPixel(clFuchsia));
    picture(1, 0) = ToPixel(clRed);
    for (TRYXGlyph& glyph : glyphs) {
        glyph.SetGlyph(TBitmap(picture));
        ASSERT_EQ(glyph.GetButtonGlyph(bsUp), 0);
    }
    EXPECT_EQ(glyphs.front().GlyphList(), glyphs.back().GlyphList());
    // The use count is of slots, not of glyphs: 2100 glyphs hold this one.
    EXPECT_EQ(glyphs.front().GlyphList()->UseCount(), 1);
    while (glyphs.size() > 1) glyphs.pop_back();

    // One pixel apart, with the same size and transparent colour: a slot of its own, and so is its disabled picture.
    picture(0, 0) = ToPixel(clBlue);
    TRYXGlyph other;
    other.SetGlyph(TBitmap(picture));
    EXPECT_EQ(other.GetButtonGlyph(bsUp), 1);
    EXPECT_EQ(other.GetButtonGlyph(bsDisabledUp), 2);
    EXPECT_EQ(glyphs.front().GetButtonGlyph(bsDisabledUp), 3);
    EXPECT_TRUE(LooksLike(Drawn(other, bsUp), "BR YY"));
    // The remaining glyph still finds its picture in slot 0, although the others that shared it
    // are gone.
    EXPECT_TRUE(LooksLike(Drawn(glyphs.front(), bsUp), "YR YY"));
}

TEST(GlyphCache, ABuiltGlyphGivesUpItsHandleButNotThatOfAnotherBitmap) {
    TRYXGlyph glyph;
    glyph.SetGlyph(Cells(1));
    HBITMAP own = glyph.Glyph().Handle();
    glyph.GetButtonGlyph(bsUp);
    // GetObjectType returns 0 for a handle that no longer exists: once the pictures are built, the
    // glyph's bitmap needs no GDI object.
    EXPECT_EQ(GetObjectType(own), 0U);

    const TBitmap shared = Cells(2);
    HBITMAP lent = shared.Handle();
    glyph.SetGlyph(shared);
    glyph.GetButtonGlyph(bsUp);
    // Here the handle belongs to `shared` as well, so building must leave it alone.
    EXPECT_EQ(shared.Handle(), lent);
}

}  // namespace
}  // namespace ryx::test
