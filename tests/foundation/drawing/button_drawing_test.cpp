/*
 * Draws button faces of 7 by 7 pixels in each look and compares them with pictures, then checks
 * the content rectangle that RYXDrawBtnFace returns. Style and state choose the frame, the flags
 * vary it, and the face colour fills what lies inside unless the style leaves the ground alone.
 * Most tests go through Face, which turns one call into a snapshot that can be compared or cut
 * into parts.
 */
#include <ryx/foundation/drawing/button_drawing.h>

#include <ryx/platform/ui/screen.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXButtonState;
using enum TRYXFaceFlag;
using enum TRYXUserButtonStyle;

/// A yellow face on a red ground.
TSnapshot Face(TRYXUserButtonStyle style, TRYXButtonState state, TRYXFaceFlags flags = {}, TSize size = {7, 7}) {
    // Red shows what the style does not paint, such as the whole of ubsExplorer when it is up. Cut
    // corners are not red, since they are painted in the button colour.
    TBitmap bitmap(TPixels(size, ToPixel(clRed)));
    RYXDrawBtnFace(bitmap.Canvas(), bitmap.Rect(), style, state, flags, clYellow);
    return bitmap;
}

TEST(ButtonFace, EachLookHasItsFrame) {
    const struct {
        TRYXUserButtonStyle Style;
        TRYXButtonState State;
        TRYXFaceFlags Flags;
        const char* Picture;
    } cases[] = {
        {ubsWin40, bsUp, {ffSpeedFrame}, "WWWWWW# WYYYYs# WYYYYs# WYYYYs# WYYYYs# Wsssss# #######"},
        {ubsWin40, bsDown, {ffSpeedFrame}, "######W #sssslW #sYYYlW #sYYYlW #sYYYlW #lllllW WWWWWWW"},
        {ubsWin40, bsDown, {ffSpeedFrame, ffSunkenEdge}, "ssssssW s####lW s#YYYlW s#YYYlW s#YYYlW slllllW WWWWWWW"},
        {ubsWin40, bsDown, {}, "####### #sssss# #sYYYs# #sYYYs# #sYYYs# #sssss# #######"},
        {ubsWin40, bsUp, {ffDarkFrame}, "####### #WWWW## #WYYs## #WYYs## #Wsss## ####### #######"},
        {ubsWin31, bsUp, {}, "####### #WWWWs# #WWWss# #WWYss# #Wssss# #sssss# #######"},
        {ubsWin31, bsDown, {ffCutCorners}, ".#####. ####### ##YYYY# ##YYYY# ##YYYY# ##YYYY# .#####."},
        {ubsWin31, bsUp, {ffCutCorners, ffDarkFrame}, ".#####. ####### ##???## ##???## ##???## ####### .#####."},
        {ubsIDE, bsUp, {ffSpeedFrame}, "####### #WWWWs# #WYYYs# #WYYYs# #WYYYs# #sssss# #######"},
        {ubsIDE, bsDown, {ffSpeedFrame}, "####### #sssss# #sYYYY# #sYYYY# #sYYYY# #sYYYY# #######"},
        {ubsFlat, bsUp, {}, "YYYYYYY YYYYYYY YYYYYYY YYYYYYY YYYYYYY YYYYYYY YYYYYYY"},
        {ubsFlat, bsMouseOver, {}, "WWWWWWs WYYYYYs WYYYYYs WYYYYYs WYYYYYs WYYYYYs sssssss"},
        {ubsNavigator, bsDown, {}, "####### #ssssW# #sYYYW# #sYYYW# #sYYYW# #WWWWW# #######"},
        {ubsExplorer, bsUp, {}, "RRRRRRR RRRRRRR RRRRRRR RRRRRRR RRRRRRR RRRRRRR RRRRRRR"},
        {ubsExplorerColored, bsOptionSet, {}, "ssssssW sRRRRRW sRRRRRW sRRRRRW sRRRRRW sRRRRRW WWWWWWW"},
        {ubsIntegrated, bsUp, {}, "......# .WWWWs# .WYYYs# .WYYYs# .WYYYs# .sssss# #######"},
        {ubsIntegrated, bsDisabledDown, {}, "sssssss sYYYYYs sYYYYYs sYYYYYs sYYYYYs sYYYYYs sssssss"},
    };
    // The failure message names style and state but not the flags, so cases that differ only in
    // flags have to be told apart by their picture.
    for (const auto& [style, state, flags, picture] : cases) {
        EXPECT_TRUE(LooksLike(Face(style, state, flags), picture)) << EnumName(style) << ' ' << EnumName(state);
    }
}

TEST(ButtonFace, AutoDetectFollowsTheStyleOfTheSystem) {
    // This comparison has to come before the flag is cleared, because the style is looked up
    // during each call.
    EXPECT_EQ(Face(ubsAutoDetect, bsDown), Face(ubsWin40, bsDown));
    NewStyleControls() = false;
    EXPECT_EQ(Face(ubsAutoDetect, bsDown), Face(ubsWin31, bsDown));
}

TEST(ButtonFace, ALatchedFaceIsCheckeredUnlessItIsFlatAndPlain) {
    // The part lies inside the frames, so only the fill is compared. White falls where x + y is
    // even: (2, 2) is white, (3, 2) yellow.
    const TRect middle(2, 2, 5, 4);
    EXPECT_TRUE(LooksLike(Face(ubsFlat, bsOptionSet).Part(middle), "WYW YWY"));
    EXPECT_TRUE(LooksLike(Face(ubsWin40, bsOptionSet, {ffLatchPlain}).Part(middle), "WYW YWY"));
    EXPECT_TRUE(LooksLike(Face(ubsFlat, bsOptionSet, {ffLatchPlain}).Part(middle), "YYY YYY"));
}

TEST(ButtonFace, ThePatternDoesNotStayInTheBrush) {
    TBitmap bitmap(TSize{7, 7});
    RYXDrawBtnFace(bitmap.Canvas(), bitmap.Rect(), ubsWin40, bsOptionSet, {}, clYellow);
    // A brush that still held the checkered pattern would not paint the 7 * 7 = 49 pixels in plain
    // blue.
    bitmap.Canvas().Brush().SetColor(clBlue);
    bitmap.Canvas().FillRect(bitmap.Rect());
    EXPECT_EQ(TSnapshot(bitmap).Count(clBlue), 49);
}

TEST(ButtonFace, TheFocusRectangleLiesFourPixelsInside) {
    // The focus rectangle has the same place in both states; it does not move with the content of
    // a pressed button.
    for (const TRYXButtonState state : {bsUp, bsDown}) {
        // Dots on yellow are its inverse.
        EXPECT_EQ(Face(ubsWin40, state, {ffFocused}, {20, 16}).BoundsOf(clBlue), TRect(4, 4, 16, 12));
    }
}

TEST(ButtonFace, GivesTheRectangleForTheContent) {
    TBitmap bitmap(TSize{75, 25});
    const auto content = [&](TRYXUserButtonStyle style, TRYXButtonState state, TRYXFaceFlags flags = {}) {
        return RYXDrawBtnFace(bitmap.Canvas(), bitmap.Rect(), style, state, flags, clBtnFace);
    };
    // The content is inset by 3 when the button is up and moves by one pixel when it is down. The
    // Win31 look and the focus each make the inset 4. An open drop-down with focus gives the
    // rectangle of a pressed button without focus, and not the focused one moved by a pixel, which
    // would be (5, 5, 72, 22).
    EXPECT_EQ(content(ubsWin40, bsUp), TRect(3, 3, 72, 22));
    EXPECT_EQ(content(ubsWin40, bsDown), TRect(4, 4, 73, 23));
    EXPECT_EQ(content(ubsWin31, bsUp), TRect(4, 4, 71, 21));
    EXPECT_EQ(content(ubsWin40, bsUp, {ffFocused}), TRect(4, 4, 71, 21));
    EXPECT_EQ(content(ubsWin40, bsDropDownOpen, {ffFocused}), TRect(4, 4, 73, 23));
}

}  // namespace
}  // namespace ryx::test
