/*
 * Fills and builds small bitmaps and compares them with pictures that have one letter per pixel
 * and a space between rows. The fills work on a device context and leave the pixels outside their
 * rectangle yellow, while the builders replace a whole bitmap. Two tests copy the pixels inside
 * OnChange, so a bitmap announced before it is finished would fail.
 */
#include <ryx/foundation/drawing/bitmap_fill.h>

#include <ryx/platform/runtime/scope.h>

#include "support/test_bed.h"
#include "yellow_sheet.h"

namespace ryx::test {
namespace {

TEST(BitmapFill, APatternDarkensWhatIsThere) {
    TBitmap sheet = BitmapOf("YYYYY");
    // White keeps the yellow and cyan turns it green, as a bitwise AND does; the fifth pixel lies
    // outside the rectangle.
    RYXFillPattern(sheet.Canvas().Handle(), {0, 0, 4, 1}, BitmapOf("WC"));
    EXPECT_TRUE(LooksLike(sheet, "YGYGY"));
}

TEST(BitmapFill, ATextureCoversExactlyTheRectangleFromItsOrigin) {
    const struct {
        TRect Rect;
        TPoint Origin;
        const char* Picture;
    } cases[] = {
        {{1, 0, 4, 3}, {0, 0}, "YRBRY YGCGY YRBRY YYYYY"},  {{1, 0, 4, 3}, {1, 1}, "YCGCY YBRBY YCGCY YYYYY"},
        {{1, 0, 4, 3}, {2, 5}, "YGCGY YRBRY YGCGY YYYYY"},  {{1, 1, 2, 2}, {0, 0}, "YYYYY YRYYY YYYYY YYYYY"},
        {{1, 0, 4, 3}, {-1, 0}, "YYYYY YYYYY YYYYY YYYYY"},
    };
    // The origin names the texture pixel that falls on the rectangle's corner, modulo the 2 by 2
    // size: (2, 5) acts as (0, 1) and starts with G. The negative origin paints nothing.
    for (const auto& [rect, origin, picture] : cases) {
        TBitmap sheet = YellowSheet(5, 4);
        RYXFillTexture(sheet.Canvas().Handle(), rect, BitmapOf("RB GC"), origin);
        EXPECT_TRUE(LooksLike(sheet, picture));
        EXPECT_EQ(sheet.Canvas().ClipRect(), sheet.Rect());
    }
}

TEST(BitmapFill, AnIconStandsOnTheColour) {
    const TBitmap colors = BitmapOf("R# #B");
    TBitmap mask = colors;
    // Black pixels become white in the mask, which lets the ground show through the icon there.
    mask.Mask(clBlack);
    ICONINFO info{TRUE, 0, 0, mask.Handle(), colors.Handle()};
    HICON handle = CreateIconIndirect(&info);
    const TFinally destroy([handle] { DestroyIcon(handle); });
    TIcon icon;
    icon.SetHandle(handle);

    TBitmap bitmap;
    TPixels announced;
    bitmap.OnChange = [&](TObject*) { announced = bitmap.Pixels(); };
    RYXIcon2Bitmap(bitmap, icon, clYellow);
    // An icon without a handle must not announce a lime picture after the first one.
    RYXIcon2Bitmap(bitmap, TIcon(), clLime);
    EXPECT_TRUE(LooksLike(announced, "RY YB"));
}

TEST(BitmapFill, TakesTheSizeOfARectangleThatIsNotEmpty) {
    TBitmap bitmap;
    RYXBmpCreateFromRect(bitmap, {5, 5, 8, 6}, clRed);
    RYXBmpCreateFromRect(bitmap, {5, 5, 5, 6}, clBlue);
    RYXBmpFromDesktop(bitmap, {});
    EXPECT_TRUE(LooksLike(bitmap, "RRR"));
}

using DesktopPicture = TFormTest;

TEST_F(DesktopPicture, ShowsWhatIsOnTheScreen) {
    Form().SetColor(clAqua);
    Pump();
    TBitmap bitmap;
    TPixels announced;
    bitmap.OnChange = [&](TObject*) { announced = bitmap.Pixels(); };
    RYXBmpFromDesktop(bitmap, {Form().ClientToScreen({0, 0}), TSize{2, 1}});
    EXPECT_TRUE(LooksLike(announced, "CC"));
}

}  // namespace
}  // namespace ryx::test
