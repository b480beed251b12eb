/*
 * Tests the calendar's setting objects on their own, without a form: the cell mask, the header,
 * the cell look, the alarm and the groups of special dates. `TChangeCount` takes over an object's
 * `OnChange` to show which setters announce a change. The tests of `Assign` alter a source, copy
 * it to a target and check what arrived and, in some cases, what the target kept.
 */
#include <ryx/controls/windowed/calendar/calendar_settings.h>
#include <ryx/controls/windowed/calendar/special_dates.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

// The first lower-case d without a slash before it becomes the value, so "dd" gives "7d" and "/dd"
// gives "/d7"; the slash stays in the text. Without such a d the value replaces the last
// character, as in "ab" and "x", or follows a closing "/d".
TEST(CalendarCellMask, PutsTheValueInPlaceOfTheFirstFreeD) {
    const struct {
        std::string_view Mask;
        std::string_view Shown;
    } cases[] = {
        {"", "7"},  {"d", "7"},    {"d.", "7."},    {"<d>", "<7>"}, {"(d)", "(7)"}, {"/dd", "/d7"}, {"ab", "a7"},
        {"x", "7"}, {"/d", "/d7"}, {"a/d", "a/d7"}, {"dd", "7d"},   {"Dd", "D7"},   {"d/d", "7/d"},
    };
    for (const auto& each : cases) EXPECT_EQ(RYXMaskedCellText(each.Mask, "7"), each.Shown) << each.Mask;
}

/// Counts the changes that an object announces.
struct TChangeCount {
    // The handler keeps this counter's address, so the counter must not be moved or copied, and
    // has to live as long as the object can still change.
    explicit TChangeCount(TRYXObject& object) {
        object.OnChange = [this](TObject*) { ++Count; };
    }
    int Count = 0;
};

// A height of 7 is refused silently, and 8 is the first change. The button style is stored without
// an announcement while there are no month buttons; adding them is change 2, and the next style is
// change 3.
TEST(CalendarHeader, RefusesLowHeightsAndAnnouncesTheButtonStyleOnlyWithMonthButtons) {
    TRYXCalendarHeader header;
    TChangeCount changes(header);
    header.SetMinHeight(7);
    EXPECT_EQ(header.MinHeight(), 16);
    header.SetMinHeight(8);
    EXPECT_EQ(header.MinHeight(), 8);
    EXPECT_EQ(changes.Count, 1);

    header.SetBtnStyle(TRYXUserButtonStyle::ubsFlat);
    EXPECT_EQ(header.ButtonStyle(), TRYXUserButtonStyle::ubsFlat);
    EXPECT_EQ(changes.Count, 1);
    header.SetElements({TRYXHeaderElement::heMonthBtns});
    header.SetBtnStyle(TRYXUserButtonStyle::ubsIntegrated);
    EXPECT_EQ(changes.Count, 3);

    header.SetRepeatingInterval(300);
    header.Style().Font().SetColor(clRed);
    EXPECT_EQ(changes.Count, 4) << "the interval announces nothing, the style's font does";
}

// The source's 500 and 30 stay behind: the target keeps the interval of 100 and the height of 16
// that it was made with.
TEST(CalendarHeader, AssignLeavesTheIntervalAndTheHeight) {
    TRYXCalendarHeader source;
    source.SetElements({TRYXHeaderElement::heYear});
    source.SetBoolean(TRYXCalendarHeader::kButtonsToText, true);
    source.SetBoolean(TRYXCalendarHeader::kUseLongMonthNames, false);
    source.SetBoolean(TRYXCalendarHeader::kRepeatedBtnClick, false);
    source.SetBtnStyle(TRYXUserButtonStyle::ubsFlat);
    source.SetRepeatingInterval(500);
    source.SetMinHeight(30);
    source.Style().SetMask("<d>");
    TRYXCalendarHeader target;
    target.Assign(source);
    EXPECT_EQ(target.Elements(), TRYXHeaderElements{TRYXHeaderElement::heYear});
    EXPECT_TRUE(target.ButtonsToText());
    EXPECT_FALSE(target.UseLongMonthNames());
    EXPECT_FALSE(target.RepeatedBtnClick());
    EXPECT_EQ(target.ButtonStyle(), TRYXUserButtonStyle::ubsFlat);
    EXPECT_EQ(target.Style().Mask(), "<d>");
    EXPECT_EQ(target.RepeatingInterval(), 100);
    EXPECT_EQ(target.MinHeight(), 16);
}

TEST(CalendarCell, AssignCopiesTheLookButKeepsTheAlignment) {
    TRYXCalendarCell source;
    source.Font().SetColor(clRed);
    source.Font3D().SetShadowColor(clBlue);
    source.Bevel().SetMode(TRYXBevelMode::bmStandard);
    source.FillObject().SetStyle(TRYXFillStyle::sfBrush);
    source.SetMask("d.");
    source.SetAlignment(TRYXAlignment::agTopLeft);
    TRYXCalendarCell target;
    // Differs from the source's alignment, so that a copied one would show.
    target.SetAlignment(TRYXAlignment::agBottomRight);
    target.Assign(source);
    EXPECT_EQ(target.Font().Color(), clRed);
    EXPECT_EQ(target.Font3D().ShadowColor(), clBlue);
    EXPECT_EQ(target.Bevel().Mode(), TRYXBevelMode::bmStandard);
    EXPECT_EQ(target.FillObject().Style(), TRYXFillStyle::sfBrush);
    EXPECT_EQ(target.Mask(), "d.");
    EXPECT_EQ(target.Alignment(), TRYXAlignment::agBottomRight);
}

TEST(CalendarCell, AChangeInAnyPartIsTheCellsChange) {
    TRYXCalendarCell cell;
    TChangeCount changes(cell);
    cell.Font().SetSize(20);
    cell.Font3D().SetShadowColor(clBlue);
    cell.Bevel().SetMode(TRYXBevelMode::bmStandard);
    cell.FillObject().SetStyle(TRYXFillStyle::sfBrush);
    cell.SetMask("x");
    // The same mask again is no change, so six calls make five.
    cell.SetMask("x");
    EXPECT_EQ(changes.Count, 5);
}

// The eight are three switches, the mode and four offsets. The offsets 1 to 4 all differ, so that
// swapped ones would show. `Assign` copies without raising the target's `OnChange`.
TEST(AlarmObject, AssignCopiesAllEightSettings) {
    TRYXAlarmObject source;
    source.SetBoolean(TRYXAlarmObject::kEnabled, true);
    source.SetBoolean(TRYXAlarmObject::kRegardHours, false);
    source.SetBoolean(TRYXAlarmObject::kRegardMinutes, true);
    source.SetAlarm(TRYXAlarmMode::amAfter);
    for (int i = 0; i < 4; ++i) source.SetOffset(i, i + 1);
    TRYXAlarmObject target;
    TChangeCount changes(target);
    target.Assign(source);
    EXPECT_TRUE(target.GetBoolean(TRYXAlarmObject::kEnabled));
    EXPECT_FALSE(target.GetBoolean(TRYXAlarmObject::kRegardHours));
    EXPECT_TRUE(target.GetBoolean(TRYXAlarmObject::kRegardMinutes));
    EXPECT_EQ(target.Alarm(), TRYXAlarmMode::amAfter);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(target.GetOffset(i), i + 1);
    EXPECT_EQ(changes.Count, 0);
}

TEST(SpecialDates, AssigningTheGroupsCopiesDatesCaptionsAndTimeSwitch) {
    TRYXSpecialDateGroups source(nullptr);
    TRYXSpecialDates& group = source.Add();
    group.Style().SetMask("[d]");
    group.SetCaption("Holidays");
    group.SetAddTimeToHintText(true);
    group.Dates().AddDate({EncodeDate(2024, 12, 25), "Christmas"});

    TRYXSpecialDateGroups target(nullptr);
    // `Assign` replaces the groups that the target had; if it added to them, the count would be 2.
    target.Add().SetCaption("gone");
    target.Assign(source);
    group.Dates().Clear();
    ASSERT_EQ(target.Count(), 1);
    EXPECT_EQ(target[0].Style().Mask(), "[d]");
    EXPECT_EQ(target[0].Caption(), "Holidays");
    EXPECT_TRUE(target[0].AddTimeToHintText());
    ASSERT_EQ(target[0].Dates().Count(), 1) << "copies, which the source's clearing leaves";
    EXPECT_EQ(target[0].Dates().Records()[0].Description, "Christmas");
}

}  // namespace
}  // namespace ryx::test
