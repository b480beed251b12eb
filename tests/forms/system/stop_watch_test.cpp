#include <ryx/forms/system/stop_watch.h>

#include <ryx/platform/runtime/win32.h>
#include <ryx/platform/ui/label.h>
#include <ryx/platform/ui/screen.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using testing::MatchesRegex;

class StopWatch : public TFormTest {
protected:
    StopWatch() {
        label.SetCaption("Label");
        watch.SetControl(&label);
    }

    TLabel& label = Make<TLabel>(Bounds(0, 0, 100, 20));
    TRYXStopWatch& watch = Form().Make<TRYXStopWatch>();
};

TEST_F(StopWatch, StopWithoutStartChangesNothing) {
    watch.SetWaitCursor(true);
    Screen().SetCursor(crCross);
    EXPECT_EQ(watch.Stop(), 0);
    EXPECT_EQ(label.Caption(), "Label");
    EXPECT_TRUE(label.Enabled());
    EXPECT_EQ(Screen().Cursor(), crCross);
    Screen().SetCursor(crDefault);
}

TEST_F(StopWatch, ShowsItselfOnTheControlAndTheCursor) {
    watch.SetWaitCursor(true);
    watch.SetSuffix(" s");
    watch.Start();
    EXPECT_EQ(label.Caption(), "Time: ");
    EXPECT_FALSE(label.Enabled());
    EXPECT_EQ(Screen().Cursor(), crHourGlass);

    Sleep(20);
    const long double seconds = watch.Stop();
    EXPECT_GE(seconds, 0.019L);
    EXPECT_LT(seconds, 30);
    EXPECT_THAT(label.Caption(), MatchesRegex(R"(Time: \d+\.\d\d s)"));
    EXPECT_TRUE(label.Enabled());
    EXPECT_EQ(Screen().Cursor(), crDefault);
}

TEST_F(StopWatch, ShowsTheDecimalsAsked) {
    watch.SetDigits(4);
    watch.SetCaption("");
    watch.Start();
    watch.Stop();
    EXPECT_THAT(watch.GetDisplayCaption(), MatchesRegex(R"(\d+\.\d\d\d\d)"));
    watch.SetDigits(0);
    EXPECT_THAT(watch.GetTimeString(), MatchesRegex(R"(\d+)"));
}

TEST_F(StopWatch, StopMeasuresAgainFromTheSameStart) {
    watch.Start();
    Sleep(5);
    const long double first = watch.Stop();
    Sleep(5);
    const long double second = watch.Stop();
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    EXPECT_EQ(watch.Elapsed(), second);
}

TEST_F(StopWatch, StartingAgainStartsFromNought) {
    watch.Start();
    Sleep(30);
    watch.Start();
    EXPECT_EQ(watch.Elapsed(), 0);
    EXPECT_FALSE(label.Enabled());
    EXPECT_LT(watch.Stop(), 30);
}

TEST_F(StopWatch, ForgetsAControlThatIsFreed) {
    label.Free();
    EXPECT_EQ(watch.Control(), nullptr);
    watch.Start();
    EXPECT_GE(watch.Stop(), 0);
}

}  // namespace
}  // namespace ryx::test
