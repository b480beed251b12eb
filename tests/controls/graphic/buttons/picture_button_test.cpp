/*
 * Checks a button that draws its looks from six equal cells in one strip, and the strip class
 * behind it. The fixture loads three pictures with their masks, and the tests drive the button
 * with simulated mouse input and compare pixels, logged clicks and stored form text. Taking the
 * log also empties it, so an expectation covers what happened since the previous one.
 */
#include <ryx/controls/graphic/buttons/picture_button.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

class PictureButton : public TFormTest {
protected:
    PictureButton() {
        // The pictures for up, down and disabled come first, then their masks in the same order.
        // Black in a mask lets the picture through: W## over #RR shows as .RR.
        Button.Set3DPics(BitmapOf("#RR RR#"), BitmapOf("BB# BB#"), BitmapOf("##G ##G"), BitmapOf("W## ##W"),
                         BitmapOf("##W ##W"), BitmapOf("WW# WW#"));
        Button.OnClick = Log.Handler("click");
    }

    TRYX3DEffectButton& Button = Make<TRYX3DEffectButton>(Bounds(10, 10, 5, 2));
};

TEST_F(PictureButton, WithoutPicturesItIsAFramedRectangle) {
    auto& button = Make<TRYX3DCaptionButton>();
    button.SetTop(50);
    button.SetColor(clYellow);
    button.OnClick = Log.Handler("click");
    EXPECT_EQ(TSnapshot(button).BoundsOf(clBlack), TRect(0, 0, 50, 50));
    EXPECT_EQ(TSnapshot(button).Count(clYellow), 48 * 48);
    EXPECT_EQ(FormText(button).find("Cell"), std::string::npos);

    Click(button);
    Drag(button, {5, 5}, {90, 5});
    EXPECT_EQ(Log.Take(), "click");
}

TEST_F(PictureButton, ShowsEachPictureThroughItsMask) {
    EXPECT_TRUE(LooksLike(Button, ".RR.. RR..."));
    PressMouse(Button, TPoint(1, 0));
    EXPECT_TRUE(LooksLike(Button, "BB... BB..."));
    ReleaseMouse();
    Button.SetEnabled(false);
    EXPECT_TRUE(LooksLike(Button, "..G.. ..G.."));
}

TEST_F(PictureButton, OnlyTheBlackOfTheUpMaskTakesClicks) {
    // To the right and to the left of that mask, the strip is black too.
    Click(Button, TPoint(0, 0));
    // The up mask is cell 3 and starts at strip column 9, so x = 3 would read column 12 and x = -2
    // column 7, both black. The hit test has to stop at the cell's own width.
    Click(Button, TPoint(3, 0));
    Drag(Button, {1, 0}, {-2, 0});
    EXPECT_EQ(Log.Take(), "");

    Click(Button, TPoint(0, 1));
    Button.SetAllowTransparency(false);
    Click(Button, TPoint(3, 0));
    EXPECT_EQ(Log.Take(), "click, click");
}

TEST_F(PictureButton, StoresItsStripInEachFormat) {
    // Empty pictures leave the cells as they were; the strip compared below still has its colours.
    Button.Set3DPics({}, {}, {}, {}, {}, {});
    EXPECT_NE(FormText(Button).find("CellCount = 6\n  CellWidth = 3\n  CellBitmap = {"), std::string::npos);

    for (const bool compressed : {false, true}) {
        for (const auto format : {TRYXSavePixelFormat::spfDefault, TRYXSavePixelFormat::spf4bit}) {
            Button.SetCompressed(compressed);
            Button.SetPixelFormat(format);
            const auto copy = RoundTrip(Button);
            EXPECT_TRUE(LooksLike(copy->Pictures().Strip(), "#RRBB###GW####WWW# RR#BB###G##W##WWW#"));
            EXPECT_EQ(copy->Pictures().Strip().PixelFormat() == TPixelFormat::pf4bit,
                      format == TRYXSavePixelFormat::spf4bit);
            copy->SetParent(&Form());
            copy->SetTop(30);
            EXPECT_TRUE(LooksLike(*copy, ".RR.. RR..."));
        }
    }
}

TEST(Clip, GrowsForNewCellsAndIsDividedAnewByItsCount) {
    TRYXClip clip;
    clip.SetCell(-1, BitmapOf("RG"));
    clip.SetCell(1, BitmapOf("BY"));
    EXPECT_TRUE(LooksLike(clip.Strip(), "RGBY"));

    // Four columns over four cells make each cell one column wide, so cell 2 is B and cell 4 lies
    // past the end.
    clip.SetCellCount(4);
    EXPECT_TRUE(LooksLike(clip.GetCell(2), "B"));
    EXPECT_TRUE(clip.GetCell(4).Empty());

    clip.SetCellCount(0);
    EXPECT_TRUE(clip.Empty());
}

}  // namespace
}  // namespace ryx::test
