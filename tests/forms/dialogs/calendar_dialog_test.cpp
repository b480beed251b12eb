/*
 * Drives the calendar dialog through its open form and checks the date it holds afterwards. Each
 * test sets a known date, leaves a TModalAnswer to click or type, and calls Execute, which returns
 * true when a date was taken and false when the form was refused. The calendar control is
 * reachable only while the form is open, so whatever concerns it is read inside the answer.
 */
#include <ryx/forms/dialogs/calendar_dialog.h>

#include <ryx/controls/windowed/calendar/custom_calendar.h>
#include <ryx/platform/runtime/date_text.h>

#include "support/test_bed.h"

#include "box.h"

#include <algorithm>
#include <cmath>

namespace ryx::test {
namespace {

/// A point of the calendar's client area on that day of the month shown.
std::optional<TPoint> PointOfDay(const TRYXCustomCalendar& calendar, int day) {
    // Scans row by row in steps of two, so the first hit lies near the upper left corner of the
    // day's cell. Moving three pixels on keeps the click off the edge: a hit at (40, 60) gives
    // (43, 63).
    for (int y = 0; y < calendar.ClientHeight(); y += 2) {
        for (int x = 0; x < calendar.ClientWidth(); x += 2) {
            if (calendar.DayAt(x, y) == day) return TPoint{x + 3, y + 3};
        }
    }
    return std::nullopt;
}

class CalendarDialog : public TFormTest {
protected:
    TRYXCalendarDlg& Dialog = Make<TRYXCalendarDlg>();
    const std::string Birthday = DateToStr(EncodeDate(2001, 2, 3));
};

TEST_F(CalendarDialog, ItStartsAtTheMomentOfItsCreationAndTakesNoTextThatIsNoDate) {
    // Date values count in days, so the tolerance is one minute, enough for the time between
    // creation and check.
    EXPECT_NEAR(Dialog.DateValue(), Now(), 1.0 / (24 * 60));
    Dialog.SetDate(Birthday);
    EXPECT_EQ(Dialog.DateValue(), EncodeDate(2001, 2, 3));
    for (const char* text : {"", "31/31/2001", "2/29/2001", "soon"}) {
        // Goes back to the known date for each text, so a present moment left by the previous text
        // cannot pass for this one's result. 2/29/2001 is among them because 2001 is no leap year.
        Dialog.SetDate(Birthday);
        EXPECT_NO_THROW(Dialog.SetDate(text));
        EXPECT_NEAR(Dialog.DateValue(), Now(), 1.0 / (24 * 60)) << text;
    }
}

TEST_F(CalendarDialog, CancelEscAndClosingLeaveTheDate) {
    const std::function<void(HWND)> refusals[] = {
        [](HWND window) { Click(*Captioned(BoxOf(window), "Cancel")); },
        [](HWND) { TypeKey(VK_ESCAPE); },
        [](HWND window) { PostMessageA(window, WM_CLOSE, 0, 0); },
    };
    for (const auto& refusal : refusals) {
        Dialog.SetDate(Birthday);
        const TModalAnswer answer(refusal);
        EXPECT_FALSE(Dialog.Execute());
        EXPECT_EQ(answer.Caption(), "Calendar...");
        // The text must come back unchanged, whichever way the form was refused.
        EXPECT_EQ(Dialog.Date(), Birthday);
    }
}

TEST_F(CalendarDialog, ADoubleClickedDayBecomesTheDateWithoutATimeOfDay) {
    Dialog.SetDate(Birthday);
    const TModalAnswer answer([](HWND window) {
        auto& calendar = *ControlsOf<TRYXCalendar>(BoxOf(window)).front();
        const std::optional<TPoint> day = PointOfDay(calendar, 17);
        ASSERT_TRUE(day);
        DoubleClick(calendar, *day);
    });
    EXPECT_TRUE(Dialog.Execute());
    // Compares exactly and not within a tolerance, so the smallest fraction for a time of day
    // would fail.
    EXPECT_EQ(Dialog.DateValue(), EncodeDate(2001, 2, 17));
}

TEST_F(CalendarDialog, TheCurrentDateButtonTakesTheCalendarToTodayWithoutClosing) {
    Dialog.SetDate(Birthday);
    Dialog.SetActualDateButton(true);
    Dialog.SetCustomButton("&Week");
    Dialog.SetHints(TStringList{"Take it", "Leave it", "Whole weeks", "(none)"});
    TRect ok;
    TRect today;
    TRect custom;
    std::vector<std::string> tabOrder;
    std::vector<std::string> hints;
    const TModalAnswer answer([&](HWND window) {
        TForm& box = BoxOf(window);
        TButton& current = *Captioned(box, "Current date");
        std::vector<TWinControl*> stops = ControlsOf<TWinControl>(box);
        // Tab order counts among the children of one parent, so controls nested deeper are dropped
        // before sorting.
        std::erase_if(stops, [&](const TWinControl* each) { return each->Parent() != &box; });
        std::ranges::sort(stops, {}, &TWinControl::TabOrder);
        for (TWinControl* stop : stops) {
            tabOrder.push_back(dynamic_cast<TRYXCalendar*>(stop) ? "calendar" : stop->Caption());
            hints.push_back(stop->Hint());
        }
        ok = Captioned(box, "OK")->BoundsRect();
        today = current.BoundsRect();
        custom = Captioned(box, "&Week")->BoundsRect();
        Click(current);
        Pump();
        EXPECT_EQ(Dialog.Calendar()->GetDate(), Date());
        EXPECT_TRUE(IsWindowVisible(window));
        Click(*Captioned(box, "OK"));
    });
    EXPECT_TRUE(Dialog.Execute());
    EXPECT_EQ(Dialog.DateValue(), Date());
    EXPECT_EQ(Dialog.Calendar(), nullptr);
    // The optional buttons stack upwards from OK in steps of 34: with OK at 200, the current date
    // button stands at 166 and the custom one at 132.
    EXPECT_EQ(today.Top, ok.Top - 34);
    EXPECT_EQ(custom.Top, today.Top - 34);
    EXPECT_THAT(tabOrder, testing::ElementsAre("&Week", "Current date", "OK", "Cancel", "calendar"));
    // The hint lines go to OK, Cancel and the custom button in that order, while the list here
    // follows the tab order. The fourth line reaches no control.
    EXPECT_THAT(hints, testing::ElementsAre("Whole weeks", "", "Take it", "Leave it", ""));
}

}  // namespace
}  // namespace ryx::test
