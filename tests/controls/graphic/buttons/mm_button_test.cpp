#include <ryx/controls/graphic/buttons/mm_button.h>

#include <ryx/foundation/containers/global_container.h>

#include "support/hex.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXBitmapStyle;
using enum TRYXButtonState;

constexpr TRYXButtonFaceIndex kNoFace{-1, -1};

/// The button has a red up face and a blue down face, each with a transparent left half.
class MMButton : public TFormTest {
protected:
    MMButton() {
        TRYXImageListItem& strip = List.Items(List.Add());
        strip.SetWidth(4);
        strip.SetHeight(2);
        strip.Add(BitmapOf("MMRR MMRR"));
        strip.Add(BitmapOf("MMBB MMBB"));

        TRYXButtonFaceIndices faces;
        faces.fill(kNoFace);
        Button.SetButtonFaceIndices(faces);
        Button.SetButtonFaceIndex(bsUp, RYXFaceIndex(0, 0));
        Button.SetButtonFaceIndex(bsDown, RYXFaceIndex(0, 1));
        Button.SetButtonFaceImageList(&List);
        Button.SetTransCol();
        Button.OnClick = Log.Handler("click");
    }

    /// The top row, with an "x" for each pixel that takes a click.
    std::string ClickableRow() {
        Pump();
        std::string row;
        for (int x = 0; x < Button.Width(); ++x) {
            Click(Button, TPoint(x, 0));
            row += Log.Take() == "click" ? 'x' : '.';
        }
        return row;
    }

    TRYXImageList& List = Make<TRYXImageList>();
    TRYXMMButton& Button = Make<TRYXMMButton>(Bounds(10, 10, 8, 2));
};

TEST_F(MMButton, InEachStyleTheVisiblePixelsTakeTheClicks) {
    const struct {
        TRYXBitmapStyle Style;
        const char* Look;
        const char* Clickable;
    } cases[] = {{sbNone, "..RR.... ..RR....", "..xx...."},         {sbCenter, "....RR.. ....RR..", "....xx.."},
                 {sbStretch, "....RRRR ....RRRR", "....xxxx"},      {sbTile, "..RR..RR ..RR..RR", "..xx..xx"},
                 {sbKeepWidth, "..RR.... ..RR....", "..xx...."},    {sbKeepHeight, "....RRRR ....RRRR", "....xxxx"},
                 {sbKeepAspRatio, "..RR.... ..RR....", "..xx...."}, {sbAutosize, "..RR ..RR", "..xx"}};
    for (const auto& [style, look, clickable] : cases) {
        SCOPED_TRACE(static_cast<int>(style));
        Button.SetButtonFaceStyle(style);
        Pump();
        EXPECT_TRUE(LooksLike(Button, look));
        EXPECT_EQ(ClickableRow(), clickable);
    }
}

TEST_F(MMButton, TheTransparentPixelsShowTheColorTheParentOrThemselves) {
    Button.SetColor(clYellow);
    EXPECT_TRUE(LooksLike(Button, "YYRRYYYY YYRRYYYY"));
    Button.SetForceTransparent(false);
    EXPECT_TRUE(LooksLike(Button, "MMRRYYYY MMRRYYYY"));
    Button.SetTransparent(true);
    EXPECT_TRUE(LooksLike(Button, "..RR.... ..RR...."));
}

TEST_F(MMButton, AStateWithoutAFaceBorrowsOneAndStillTakesClicks) {
    Button.SetButtonFaceStyle(sbAutosize);
    Button.SetAllowMouseOver(true);
    Button.SetGroupIndex(1);
    Button.SetAllowAllUp(true);
    Pump();

    MoveMouse(Button, TPoint(3, 0));
    EXPECT_EQ(Button.State(), bsMouseOver);
    EXPECT_TRUE(LooksLike(Button, "..RR ..RR"));
    Click(Button, TPoint(3, 0));
    EXPECT_EQ(Button.State(), bsOptionSet);
    EXPECT_TRUE(LooksLike(Button, "..BB ..BB"));
    Click(Button, TPoint(3, 0));
    EXPECT_FALSE(Button.Pressed());
}

TEST_F(MMButton, CanBeClickedWithoutADownFace) {
    Button.SetButtonFaceIndex(bsDown, kNoFace);
    EXPECT_EQ(ClickableRow(), "..xx....");
}

TEST_F(MMButton, APressMovesTheCaptionByCaptionDown) {
    Button.SetSize(60, 40);
    Button.SetButtonFaceStyle(sbStretch);
    Button.SetCaption("Go");
    Button.SetCaptionDown(3);
    const TRect up = TSnapshot(Button).BoundsOf(clBlack);
    PressMouse(Button, TPoint(50, 20));
    EXPECT_EQ(TSnapshot(Button).BoundsOf(clBlack), up.Moved(3, 3));
}

TEST_F(MMButton, WithoutPicturesItIsBlankAndDeaf) {
    Button.SetButtonFaceStyle(sbAutosize);
    Button.SetButtonFaceIndex(bsUp, RYXFaceIndex(7, 0));
    Pump();
    EXPECT_EQ(Button.ClientRect(), TRect(0, 0, 20, 20));

    Button.SetButtonFaceIndex(bsUp, RYXFaceIndex(0, 0));
    EXPECT_EQ(ClickableRow(), "..xx");
    delete &List;
    EXPECT_EQ(ClickableRow(), "....");
    EXPECT_TRUE(LooksLike(Button, ".... ...."));
}

TEST_F(MMButton, StoresItsFacesItsColorAndAGlobalList) {
    Button.SetButtonFaceImageList(&RYXContainer().ImageList());
    TMemoryStream file;
    WriteComponent(file, Button);
    std::string indices;
    for (const int index : {0, -1, -1, -1, 0, -1, -1, 0, -1, -1, -1, 1, -1, -1}) indices += Int32(index);
    EXPECT_NE(file.Text().find("ButtonFaceIndicesNew\x0A" + Sized(indices)), std::string::npos);
    EXPECT_NE(file.Text().find("ButtonFaceTransColNew\x0A" + Sized(Hex("FF00FF00"))), std::string::npos);

    const auto copy = RoundTrip(Button);
    EXPECT_EQ(copy->ButtonFaceImageList(), &RYXContainer().ImageList());
    EXPECT_EQ(copy->GetButtonFaceIndex(bsDown), RYXFaceIndex(0, 1));
    EXPECT_EQ(copy->GetButtonFaceIndex(bsDisabledDown), RYXFaceIndex(0, 0));
    EXPECT_EQ(copy->TransCol(), clFuchsia);
}

TEST_F(MMButton, ReadsTheBareBytesOfOlderFormFiles) {
    const auto name = [](const std::string& text) { return static_cast<char>(text.size()) + text; };
    std::string pairs;
    for (int state = 0; state < 7; ++state) pairs += Int32(state) + Int32(10 + state);
    const std::string bytes = "TPF0" + name("TRYXMMButton") + name("") + name("ButtonFaceIndices") + pairs +
                              name("ButtonFaceTransCol") + Hex("FF000000") + Hex("0000");
    TViewStream file(bytes);
    const auto button = Create<TRYXMMButton>();
    ReadComponent(file, *button);

    EXPECT_EQ(button->GetButtonFaceIndex(bsUp), RYXFaceIndex(0, 10));
    EXPECT_EQ(button->GetButtonFaceIndex(bsDropDownOpen), RYXFaceIndex(6, 16));
    EXPECT_EQ(button->TransCol(), clRed);
}

}  // namespace
}  // namespace ryx::test
