// The lamp of examples/lamp. The first test is the one that tests/README.md shows, word for word.
#include "lamp.h"

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using Lamp = TFormTest;

TEST_F(Lamp, AClickSwitchesIt) {
    auto& lamp = Make<TLamp>(Bounds(10, 10, 6, 6));
    lamp.OnToggle = Log.Handler("toggle");

    Click(lamp);
    EXPECT_TRUE(lamp.Lit());
    EXPECT_TRUE(LooksLike(lamp, R"(
        .????.
        ??YY??
        ?YYYY?
        ?YYYY?
        ??YY??
        .????.)"));

    Click(lamp);
    EXPECT_FALSE(lamp.Lit());
    EXPECT_EQ(TSnapshot(lamp).At(3, 3), clGray);
    EXPECT_EQ(Log.Take(), "toggle, toggle");
}

TEST_F(Lamp, SettingLitTogglesOnlyOnAChange) {
    auto& lamp = Make<TLamp>(Bounds(10, 10, 6, 6));
    lamp.OnToggle = Log.Handler("toggle");

    lamp.SetLit(false);
    lamp.SetLit(true);
    lamp.SetLit(true);
    EXPECT_EQ(Log.Take(), "toggle");
    EXPECT_EQ(TSnapshot(lamp).At(3, 3), clYellow);
}

TEST_F(Lamp, StoresLitOnlyWhenItIsOn) {
    auto& lamp = Make<TLamp>(Bounds(10, 10, 32, 32));
    EXPECT_THAT(FormText(lamp), testing::Not(testing::HasSubstr("Lit")));

    lamp.SetLit(true);
    EXPECT_THAT(FormText(lamp), testing::HasSubstr("Lit = True"));
    EXPECT_TRUE(RoundTrip(lamp)->Lit());
}

}  // namespace
}  // namespace ryx::test
