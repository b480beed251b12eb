#include <ryx/forms/system/stop_watch.h>

#include <ryx/platform/runtime/win32.h>
#include <ryx/platform/ui/control_messages.h>
#include <ryx/platform/ui/label.h>
#include <ryx/platform/ui/screen.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using testing::MatchesRegex;

/// A label that keeps every caption it is given.
class TCaptionLog : public TLabel {
    RYX_CLASS(TCaptionLog, TLabel)
    static void Describe(TClassBuilder<TCaptionLog>&) {}

public:
    using TLabel::TLabel;

    std::vector<std::string> Captions;

protected:
    void WndProc(TMessage& message) override {
        Inherited::WndProc(message);
        if (message.Msg == CM_TEXTCHANGED) Captions.push_back(Caption());
    }
};

class StopWatch : public TFormTest {
protected:
    StopWatch() {
        label.SetCaption("Label");
        watch.SetControl(&label);
    }

    TCaptionLog& label = Make<TCaptionLog>(Bounds(0, 0, 100, 20));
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

TEST_F(StopWatch, StartingAgainShowsTheTimeSoFarAndStartsFromNought) {
    watch.Start();
    Sleep(60);
    label.Captions.clear();
    watch.Start();
    EXPECT_EQ(watch.Elapsed(), 0);
    EXPECT_FALSE(label.Enabled());
    ASSERT_EQ(label.Captions.size(), 2U);
    EXPECT_THAT(label.Captions[0], MatchesRegex(R"(Time: \d+\.\d\d)"));
    EXPECT_GE(std::stod(label.Captions[0].substr(6)), 0.06);
    EXPECT_EQ(label.Captions[1], "Time: ");
    // Measured from the second start, not the first one 60 ms before.
    EXPECT_LT(watch.Stop(), 0.05L);
}

TEST_F(StopWatch, FreedWhileRunningPutsBackTheCursorAndTheControl) {
    watch.SetWaitCursor(true);
    watch.Start();
    ASSERT_EQ(Screen().Cursor(), crHourGlass);
    watch.Free();
    EXPECT_EQ(Screen().Cursor(), crDefault);
    EXPECT_TRUE(label.Enabled());
}

TEST_F(StopWatch, FreedAfterStopLeavesTheCursorAlone) {
    watch.SetWaitCursor(true);
    watch.Start();
    watch.Stop();
    Screen().SetCursor(crCross);
    label.SetEnabled(false);
    watch.Free();
    EXPECT_EQ(Screen().Cursor(), crCross);
    EXPECT_FALSE(label.Enabled());
    Screen().SetCursor(crDefault);
}

TEST_F(StopWatch, ForgetsAControlThatIsFreed) {
    label.Free();
    EXPECT_EQ(watch.Control(), nullptr);
    watch.Start();
    EXPECT_GE(watch.Stop(), 0);
}

}  // namespace
}  // namespace ryx::test
