/*
 * Drives a calendar bound to a date field through clicks, keys and header buttons, and checks the
 * calendar, the field and the data set against each other. A picked day is first held by the
 * calendar while the data set goes into edit mode; leaving the calendar or posting the record
 * carries it into the field. The tests take the store as their parameter, and two of them also
 * read the row back by SQL on the ODBC store.
 */
#include <ryx/controls/graphic/buttons/speed_button.h>
#include <ryx/data/values/db_calendar.h>

#include <ryx/platform/runtime/date_time.h>

#include "data/values/bound_controls.h"
#include "support/event_log.h"
#include "support/snapshot.h"

namespace ryx::test {
namespace {

using testing::HasSubstr;

/// A calendar bound to the people's birthdays: Ada 10 December 1815, Blaise 19 June 1623, Carl 30 April 1777 at six
/// in the morning.
class DBCalendar : public TBoundTest {
protected:
    DBCalendar() {
        Calendar.SetDataSource(&Source());
        Calendar.SetDataField("Born");
        Pump();
    }

    /// Clicks the day of the shown month.
    void ClickDay(int day) {
        Calendar.Repaint();
        // Probes every third pixel, row by row, so the first hit lies near the top left corner of
        // the cell, and the click goes one pixel further in. A cell less than three pixels wide or
        // high could be missed.
        for (int y = 1; y < Calendar.Height(); y += 3) {
            for (int x = 1; x < Calendar.Width(); x += 3) {
                if (Calendar.DayAt(x, y) != day) continue;
                Click(Calendar, TPoint{x + 1, y + 1});
                return Pump();
            }
        }
        // FAIL() returns from this method only; the test that called it runs on with no day
        // clicked.
        FAIL() << "no cell shows day " << day;
    }

    // Reads the field and not the calendar, so a test can tell a day that is merely picked from
    // one that is written.
    TDateTime Born() { return Field("Born").AsDateTime(); }

    TRYXDBCalendar& Calendar = Make<TRYXDBCalendar>({10, 10, 240, 190});
};

TEST_P(DBCalendar, ShowsItsFieldAndFollowsTheRecord) {
    TEventLog log;
    // Attached after the fixture has bound the calendar, so the first showing is not logged. The
    // three entries are the two moves and the close.
    Calendar.OnDataChange = [&](TObject* sender) { log.Add(sender == &Calendar.Link() ? "link" : "other"); };
    EXPECT_EQ(Calendar.GetDate(), EncodeDate(1815, 12, 10));
    People().Next();
    EXPECT_EQ(Calendar.GetDate(), EncodeDate(1623, 6, 19));
    People().Next();
    EXPECT_EQ(Calendar.GetDate(), EncodeDate(1777, 4, 30));
    EXPECT_TRUE(Calendar.ReadOnly()) << "until the record is edited";
    People().Close();
    EXPECT_EQ(log.Take(), "link, link, link");
    EXPECT_TRUE(Calendar.ControlStyle().Contains(TControlStyleFlag::csReplicatable));
}

TEST_P(DBCalendar, ClickingADayEditsTheRecordAndLeavingWritesIt) {
    ClickDay(20);
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    EXPECT_EQ(Calendar.GetDate(), EncodeDate(1815, 12, 20));
    EXPECT_EQ(Born(), EncodeDate(1815, 12, 10)) << "not before the calendar is left";
    EXPECT_EQ(Leave(), "");
    EXPECT_EQ(Born(), EncodeDate(1815, 12, 20));
    // Leaving has put the day into the field of the record being edited; the post is what sends it
    // to the store.
    People().Post();
    EXPECT_EQ(Field("Born").AsDateTime(), EncodeDate(1815, 12, 20));
    if (GetParam() == TStore::ODBC) {
        EXPECT_EQ(Sql("SELECT date(Born) FROM people WHERE Name = 'Ada'"), "1815-12-20\n");
    }
}

TEST_P(DBCalendar, APickedDayKeepsTheTimeOfDayAndReachesAPostWithoutLeaving) {
    // Carl is the one with a time in his birthday: 30 April 1777 06:00 with day 15 picked must
    // become 15 April 1777 06:00. No Leave() comes before the post, so the post itself has to
    // fetch the pending day.
    People().SetRecNo(3);
    ClickDay(15);
    People().Post();
    EXPECT_EQ(Born(), CombineDateTime(EncodeDate(1777, 4, 15), EncodeTime(6, 0, 0)));
    if (GetParam() == TStore::ODBC) {
        EXPECT_EQ(Sql("SELECT datetime(Born) FROM people WHERE Name = 'Carl'"), "1777-04-15 06:00:00\n");
    }
}

TEST_P(DBCalendar, KeysAndTheHeaderButtonsMoveTheDateOnlyInEditMode) {
    Calendar.Header().SetElements({TRYXHeaderElement::heMonthName, TRYXHeaderElement::heMonthBtns,
                                   TRYXHeaderElement::heYear, TRYXHeaderElement::heYearBtns});
    // The exact dates below count on one step for one click.
    Calendar.Header().SetBoolean(TRYXCalendarHeader::kRepeatedBtnClick, false);
    Pump();
    Calendar.SetFocus();
    Pump();
    Key(VK_RIGHT);
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    EXPECT_EQ(Calendar.GetDate(), EncodeDate(1815, 12, 11));
    Click(Calendar.NextMonthButton());
    Pump();
    // From 11 December 1815 the next month carries into the next year.
    EXPECT_EQ(Calendar.GetDate(), EncodeDate(1816, 1, 11));
    EXPECT_EQ(Leave(), "");
    People().Post();
    EXPECT_EQ(Born(), EncodeDate(1816, 1, 11));

    // From here the source no longer goes into edit mode by itself, so both the key and the header
    // button must leave 11 January 1816 as it is.
    Source().SetAutoEdit(false);
    TEventLog log;
    Calendar.OnKeyDown = log.Handler("key");
    Calendar.SetFocus();
    Key(VK_RIGHT);
    Click(Calendar.PrevYearButton());
    Pump();
    EXPECT_EQ(Calendar.GetDate(), EncodeDate(1816, 1, 11));
    EXPECT_EQ(People().State(), TDataSetState::dsBrowse);
    EXPECT_EQ(log.Take(), "key") << "a refused key still reaches the program";
    EXPECT_EQ(Leave(), "");

    // With no field there is no record to edit, so the calendar moves freely although automatic
    // editing is still off: 10 January, then 11 January by key, then 11 February by button.
    Calendar.SetDataField("");
    Calendar.SetDate(EncodeDate(2000, 1, 10));
    Calendar.SetFocus();
    Key(VK_RIGHT);
    Click(Calendar.NextMonthButton());
    Pump();
    EXPECT_EQ(Calendar.GetDate(), EncodeDate(2000, 2, 11)) << "without a field, as a plain calendar";
    EXPECT_EQ(log.Take(), "key");
    EXPECT_EQ(Leave(), "");
}

TEST_P(DBCalendar, AReadOnlyFieldOrDataSourceRefusesAClickSilently) {
    // Each pass sets up one obstacle alone: first a read-only field under a source that edits,
    // then a writable field under a source that does not.
    for (const bool readOnlyField : {true, false}) {
        Field("Born").SetReadOnly(readOnlyField);
        Source().SetAutoEdit(readOnlyField);
        ClickDay(20);
        EXPECT_EQ(Calendar.GetDate(), EncodeDate(1815, 12, 10));
        EXPECT_EQ(People().State(), TDataSetState::dsBrowse);
        EXPECT_EQ(Leave(), "");
    }
    EXPECT_EQ(Born(), EncodeDate(1815, 12, 10));
}

TEST_P(DBCalendar, ADateTheFieldRefusesKeepsTheFocus) {
    // The validator runs when the day is written to the field, so clicking the 13th passes and the
    // exception comes up while leaving. Leave() returns its text from the application's handler.
    Field("Born").OnValidate = [](TField* field) {
        if (DecodeDate(field->AsDateTime()).Day == 13) throw EDatabaseError("unlucky");
    };
    ClickDay(13);
    EXPECT_THAT(Leave(), HasSubstr("unlucky"));
    EXPECT_TRUE(Calendar.Focused());
    EXPECT_EQ(Calendar.GetDate(), EncodeDate(1815, 12, 13)) << "the user's choice stays, to be mended";
    ClickDay(14);
    EXPECT_EQ(Leave(), "");
    EXPECT_EQ(Born(), EncodeDate(1815, 12, 14));
}

TEST_P(DBCalendar, PaintsACopyAndLetsGoOfADataSetThatIsClosedOrFreed) {
    // An unbound calendar of the same size, beside it, shows what each date looks like.
    Form().SetClientSize({500, 300});
    auto& plain = Make<TRYXDBCalendar>({250, 10, 480, 190});
    const auto looks = [&plain](TDateTime date) {
        plain.SetDate(date);
        plain.Repaint();
        return TSnapshot(plain);
    };
    Calendar.SetControlState(TControlStateFlag::csPaintCopy, true);
    Calendar.Repaint();
    const TSnapshot copy(Calendar);
    EXPECT_EQ(copy, looks(EncodeDate(1815, 12, 10)));
    // Shows that the comparison can tell two neighbouring days apart; otherwise two equally blank
    // pictures would satisfy the line before.
    EXPECT_NE(copy, looks(EncodeDate(1815, 12, 11)));
    Calendar.SetControlState(TControlStateFlag::csPaintCopy, false);
    People().Close();
    EXPECT_EQ(Calendar.Field(), nullptr);
    People().Open();
    // Reopening starts at Ada again, and the calendar finds its field anew without being bound a
    // second time.
    People().Next();
    EXPECT_EQ(Calendar.GetDate(), EncodeDate(1623, 6, 19));
    // The data set goes while the calendar is still bound to it. The click and the leaving that
    // follow must cope with having no field.
    FreePeople();
    ClickDay(20);
    EXPECT_EQ(Leave(), "");
    delete &Source();
    EXPECT_EQ(Calendar.DataSource(), nullptr);
}

// TEST_P only registers the test bodies; this line supplies the stores that they run with.
RYX_BOTH_STORES(DBCalendar);

}  // namespace
}  // namespace ryx::test
