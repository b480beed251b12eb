// The wizard of examples/trip, run as a user would: keys on the calendar, a drag of the track bar, and Next.
#include "trip_form.h"

#include <ryx/controls/windowed/calendar/custom_calendar.h>
#include <ryx/controls/windowed/status/status_bar.h>
#include <ryx/controls/windowed/track/track_bar.h>
#include <ryx/controls/windowed/wizard/wizard.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

class Trip : public TFormTest {
protected:
    Trip() {
        trip_->Show();
        Pump();
    }

    TRYXAssist& Wizard() { return trip_->Component<TRYXAssist>("Wizard"); }
    std::string Status(int panel) { return trip_->Component<TRYXStatusBar>("Status").Panels().Item(panel).Text(); }
    void PressNext() {
        Click(Wizard().GetButton(TRYXInternalButtons::btnNext));
        Pump();
    }

    std::unique_ptr<TTripForm> trip_ = Create<TTripForm>();
};

TEST_F(Trip, WalksFromTheDayToTheNightsToTheSummaryAndBooks) {
    auto& calendar = trip_->Component<TRYXCalendar>("Calendar");
    calendar.SetDate(EncodeDate(2027, 1, 4));
    calendar.SetFocus();
    TypeKey(VK_RIGHT);
    EXPECT_EQ(Status(0), "Step 1 of 3");
    EXPECT_EQ(Status(1), "Tuesday 5 January 2027, 3 nights");

    PressNext();
    auto& nights = trip_->Component<TRYXTrackBar>("Nights");
    ASSERT_EQ(Wizard().ActivePage(), &trip_->Component<TRYXAssistPage>("NightsPage"));
    nights.SetFocus();
    TypeKey(VK_PRIOR);  // Page Up: a page of 7 nights more
    EXPECT_EQ(nights.Position(), 10);
    EXPECT_EQ(trip_->Component<TControl>("NightsText").Caption(), "10 nights");
    EXPECT_EQ(Status(0), "Step 2 of 3");

    PressNext();
    EXPECT_EQ(trip_->Component<TControl>("Summary").Caption(), "Tuesday 5 January 2027, 10 nights");
    EXPECT_EQ(Status(0), "Step 3 of 3");
    EXPECT_FALSE(trip_->Booked());

    PressNext();  // Next reads Finish on the last page
    EXPECT_TRUE(trip_->Booked());
    EXPECT_EQ(Status(0), "Booked");
}

TEST_F(Trip, BackGoesToTheDayAndKeepsTheNights) {
    PressNext();
    trip_->Component<TRYXTrackBar>("Nights").SetPosition(1);
    Click(Wizard().GetButton(TRYXInternalButtons::btnPrev));
    Pump();
    EXPECT_EQ(Wizard().ActivePage(), &trip_->Component<TRYXAssistPage>("DatePage"));
    EXPECT_TRUE(Status(1).ends_with(", 1 night")) << Status(1);
}

}  // namespace
}  // namespace ryx::test
