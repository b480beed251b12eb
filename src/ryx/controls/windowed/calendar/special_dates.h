#pragma once

#include <ryx/controls/windowed/calendar/calendar_settings.h>
#include <ryx/controls/windowed/calendar/date_list.h>
#include <ryx/platform/components/collection.h>
#include <ryx/platform/graphics/canvas.h>

#include <string>

namespace ryx {

/// Draws one day cell in place of the calendar: `rect` is the cell, `day` the day of the month.
using TRYXDrawCellEvent = TEvent<void(TObject* sender, TCanvas& canvas, const TRect& rect, int day)>;

/// One group of special dates: its days, their look, the heading of their hints and an owner-drawn look. A form file
/// holds the dates as the property "FDates".
class RYX_API TRYXSpecialDates : public TCollectionItem {
    RYX_CLASS(TRYXSpecialDates, TCollectionItem)
    static void Describe(TClassBuilder<TRYXSpecialDates>&);

public:
    TRYXSpecialDates();

    /// Copies the style, copies of the dates, the caption and `AddTimeToHintText`.
    void Assign(const TPersistent& source) override;

    TRYXCalendarCell& Style() { return style_; }
    const TRYXCalendarCell& Style() const { return style_; }
    void SetStyle(const TRYXCalendarCell& style) { style_.Assign(style); }

    /// Setting another list takes copies of its entries.
    TRYXDateList& Dates() { return dates_; }
    const TRYXDateList& Dates() const { return dates_; }
    void SetDates(const TRYXDateList& dates) { dates_.Assign(dates); }

    /// Heads the group's part of a day hint.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { caption_ = caption; }

    /// Whether a day hint shows the time of each entry.
    bool AddTimeToHintText() const { return addTimeToHintText_; }
    void SetAddTimeToHintText(bool add) { addTimeToHintText_ = add; }

    /// Kept for the program; not stored.
    TRYXAlarmObject& Alarm() { return alarm_; }
    const TRYXAlarmObject& Alarm() const { return alarm_; }
    void SetAlarm(const TRYXAlarmObject& alarm) { alarm_.Assign(alarm); }

    /// When assigned, draws the group's days in place of the style.
    TRYXDrawCellEvent OnDraw;

protected:
    void DefineProperties(TFiler& filer) override;

private:
    void PartChanged(TObject*) { Changed(false); }

    TRYXCalendarCell style_;
    TRYXDateList dates_;
    TRYXAlarmObject alarm_;
    std::string caption_;
    bool addTimeToHintText_ = false;
};

/// The special-date groups of a calendar. A change in a group repaints nothing by itself.
class RYX_API TRYXSpecialDateGroups : public TCollectionOf<TRYXSpecialDates> {
    RYX_CLASS(TRYXSpecialDateGroups, TCollection)
    static void Describe(TClassBuilder<TRYXSpecialDateGroups>&);

public:
    /// `calendar` is the control that publishes the groups.
    explicit TRYXSpecialDateGroups(TPersistent* calendar) : TCollectionOf(calendar) {}

protected:
    void Update(TCollectionItem*) override {}
};

}  // namespace ryx
