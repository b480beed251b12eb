/*
 * Checks the frames drawn when a form seems to burst open from a point. The drawing call is
 * replaced by a recorder, so nothing appears on the screen and exact rectangles can be compared.
 */
#include <ryx/foundation/core/explode.h>

#include "support/fake_call.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

class Explode : public TFormTest {
protected:
    Explode() { Form().SetBounds(100, 200, 400, 200); }

    /// The frames that `animation` draws. It must then draw the same again, to take them away.
    static std::vector<TRect> Frames(const std::function<void()>& animation) {
        std::vector<TRect> drawn;
        // The fake stands in for DrawFocusRect as long as this object lives, so it must outlast
        // the call to animation.
        const TFakeCall<decltype(DrawFocusRect)> draw("DrawFocusRect", [&drawn](HDC, const RECT* frame) {
            drawn.emplace_back(*frame);
            return TRUE;
        });
        animation();
        const auto middle = drawn.begin() + std::ssize(drawn) / 2;
        // DrawFocusRect inverts pixels, so drawing a frame a second time removes it. The second
        // half must therefore repeat the first.
        EXPECT_TRUE(std::equal(drawn.begin(), middle, middle, drawn.end()));
        return {drawn.begin(), middle};
    }
};

TEST_F(Explode, FramesGrowFromThePointToTheForm) {
    // Each of the 4 steps adds a quarter: the corner goes from (600, 0) towards (100, 200), first
    // to (475, 50), and the size starts at 100 by 50.
    const std::vector<TRect> expected{
        {475, 50, 575, 100}, {350, 100, 550, 200}, {225, 150, 525, 300}, {100, 200, 500, 400}};
    EXPECT_EQ(Frames([&] { RYXExplodeFormExt(&Form(), 600, 0, 4, 0); }), expected);

    MoveMouse(TPoint(600, 0));
    // An x of -1 means the pointer's position, and the 77 is then ignored.
    EXPECT_EQ(Frames([&] { RYXExplodeFormExt(&Form(), -1, 77, 4, 0); }), expected);
}

TEST_F(Explode, ABoxFliesBeforeItGrows) {
    // The 20 by 8 box flies to (300, 400), the middle of the form's lower edge, and from there its
    // sides spread to the form's bounds.
    std::vector<TRect> expected{{450, 100, 470, 108}, {400, 200, 420, 208}, {350, 300, 370, 308}, {300, 400, 320, 408},
                                {250, 350, 365, 406}, {200, 300, 410, 404}, {150, 250, 455, 402}, {100, 200, 500, 400}};
    EXPECT_EQ(Frames([&] { RYXExplodeFormExt2(&Form(), 500, 0, 4, 20, 8, 0, true); }), expected);

    expected.erase(expected.begin(), expected.begin() + 4);
    EXPECT_EQ(Frames([&] { RYXExplodeFormExt2(&Form(), 500, 0, 4, 20, 8, 0, false); }), expected);
}

TEST_F(Explode, TakesFortyStepsUnlessToldOtherwise) {
    // Three steps are too few and give way to 40, while the 4 used above is kept. The flying
    // variant has 40 for each half.
    EXPECT_EQ(Frames([&] { RYXExplodeFormExt(&Form(), 0, 0, 3, 0); }).size(), 40U);
    EXPECT_EQ(Frames([&] { RYXExplodeForm2(&Form()); }).size(), 80U);
    EXPECT_EQ(Frames([] { RYXExplodeForm(nullptr); }).size(), 0U);
}

}  // namespace
}  // namespace ryx::test
