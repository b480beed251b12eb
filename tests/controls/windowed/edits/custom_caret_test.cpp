/*
 * Compares the settings of the editors' caret with the caret that the system really has. A probe
 * window with the focus owns the caret under test. The setters only store values; BuildCaret turns
 * them into a shape, Enable shows it, and Disable and DestroyCaret end the showing. The tests read
 * the outcome back from the system, including the blink rate, which is shared with the whole
 * desktop.
 */
#include <ryx/controls/windowed/edits/custom_caret.h>

#include "platform/ui/probe.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXCaretStyles;
using enum TRYXCaretBitmap;

class RYXCaretTest : public TFormTest {
protected:
    RYXCaretTest() { Owner.SetFocus(); }

    /// The caret's rectangle at (0, 0), as the system has it.
    static TRect Shape() {
        // Without a caret the rectangle is empty, so a missing caret fails the comparison instead
        // of reading an empty optional.
        const std::optional<TCaretReading> reading = ReadCaret();
        return reading ? reading->Rect : TRect();
    }

    // Declared before Caret, which is constructed from it; both exist before the constructor's
    // body sets the focus.
    TWindowProbe& Owner = Make<TWindowProbe>(Bounds(10, 10, 100, 30));
    TRYXCaret Caret{Owner};
};

TEST_F(RYXCaretTest, StartsWithTheDesktopsBlinkRateAndAThinLine) {
    EXPECT_EQ(Caret.BlinkRate(), TCaret::BlinkTime());
    EXPECT_EQ(Caret.Style(), csDefault);
    EXPECT_EQ(Caret.Width(), 2);
    EXPECT_EQ(Caret.Height(), 10);
    EXPECT_EQ(Caret.CaretBmpMode(), cbBmpSize);
    EXPECT_TRUE(Caret.Bitmap().Empty());
}

TEST_F(RYXCaretTest, EachStyleMakesItsShape) {
    // The sizes all differ, so a result tells its source: 14 is the default height, 7 by 5 the set
    // size, 3 by 9 the picture.
    Caret.SetWidth(7);
    Caret.SetHeight(5);
    Caret.SetDefaultHeight(14);
    TBitmap picture;
    picture.SetSize({3, 9});
    Caret.SetBitmap(picture);
    struct TCase {
        TRYXCaretStyles Style;
        TRYXCaretBitmap Mode;
        TSize Expected;
    };
    for (const TCase step : {TCase{csDefault, cbBmpSize, {1, 14}},
                             {csBlock, cbBmpSize, {7, 5}},
                             {csUnder, cbBmpSize, {7, 1}},
                             {csOver, cbBmpSize, {7, 1}},
                             {csUnderBlock, cbBmpSize, {7, 5}},
                             {csBitmap, cbBmpSize, {3, 9}},
                             {csBitmap, cbTile, {7, 5}},
                             {csBitmap, cbStretch, {7, 5}}}) {
        Caret.SetStyle(step.Style);
        Caret.SetCaretBmpMode(step.Mode);
        Caret.BuildCaret();
        EXPECT_EQ(Shape(), TRect(step.Expected)) << static_cast<int>(step.Style) << " " << static_cast<int>(step.Mode);
    }
}

TEST_F(RYXCaretTest, AChangeShowsAtTheNextBuildAndEnableBuildsOnlyOnce) {
    Caret.SetStyle(csBlock);
    Caret.Enable();
    EXPECT_EQ(Shape(), TRect(TSize{2, 10}));
    EXPECT_TRUE(Caret.Caret().Visible());

    Caret.SetWidth(6);
    Caret.Disable();
    // Enable shows the caret built earlier, so the new width of 6 does not appear yet.
    Caret.Enable();
    EXPECT_EQ(Shape(), TRect(TSize{2, 10}));

    // An owner that destroys the caret builds it again itself.
    Caret.DestroyCaret();
    // After DestroyCaret, Enable alone makes no new caret; BuildCaret has to come first.
    Caret.Enable();
    EXPECT_FALSE(ReadCaret());
    Caret.BuildCaret();
    Caret.Enable();
    EXPECT_EQ(Shape(), TRect(TSize{6, 10}));
}

TEST_F(RYXCaretTest, ItsBlinkRateHoldsWhileItShowsAndTheDesktopsComesBack) {
    const UINT desktops = TCaret::BlinkTime();
    Caret.SetBlinkRate(static_cast<std::uint16_t>(desktops + 150));
    Caret.Enable();
    EXPECT_EQ(TCaret::BlinkTime(), desktops + 150);
    Caret.Disable();
    EXPECT_EQ(TCaret::BlinkTime(), desktops);
    // The caret shows again here, so that DestroyCaret has to restore the rate without a Disable
    // before it.
    Caret.Enable();
    Caret.DestroyCaret();
    EXPECT_EQ(TCaret::BlinkTime(), desktops);
}

TEST_F(RYXCaretTest, ACaretOfADesignedControlNeverShows) {
    Form().SetDesigning(true);
    Caret.Enable();
    EXPECT_FALSE(ReadCaret());
    Form().SetDesigning(false);
}

TEST_F(RYXCaretTest, AnEmptyBitmapStillMakesACaret) {
    Caret.SetStyle(csBitmap);
    // An empty picture gives no size to take, yet a caret must exist.
    Caret.BuildCaret();
    EXPECT_TRUE(ReadCaret());
}

TEST_F(RYXCaretTest, AssignCopiesTheRateTheSizeAndTheStyleOnly) {
    TRYXCaret other(Owner);
    other.SetBlinkRate(321);
    other.SetWidth(4);
    other.SetHeight(8);
    other.SetStyle(csUnder);
    other.SetCaretBmpMode(cbTile);
    other.Bitmap().SetSize({2, 2});
    Caret.Assign(other);
    EXPECT_EQ(Caret.BlinkRate(), 321);
    EXPECT_EQ(Caret.Width(), 4);
    EXPECT_EQ(Caret.Height(), 8);
    EXPECT_EQ(Caret.Style(), csUnder);
    EXPECT_EQ(Caret.CaretBmpMode(), cbBmpSize);
    EXPECT_TRUE(Caret.Bitmap().Empty());
}

}  // namespace
}  // namespace ryx::test
