/*
 * Publishes the properties of a special-date group, copies one group into another and streams the
 * dates under "FDates". Changes to the style and the alarm both arrive at PartChanged, which calls
 * Changed(false); the dates and the caption have no such hook here.
 */
#include <ryx/controls/windowed/calendar/special_dates.h>

#include <ryx/platform/components/reader.h>
#include <ryx/platform/components/writer.h>

namespace ryx {

void TRYXSpecialDates::Describe(TClassBuilder<TRYXSpecialDates>& group) {
    using T = TRYXSpecialDates;
    group.Property("Style", &T::Style, &T::SetStyle);
    // The filer stores them as "FDates".
    group.Property("Dates", &T::Dates, &T::SetDates).Stored(false);
    group.Property("Caption", &T::Caption, &T::SetCaption);
    group.Property("AddTimeToHintText", &T::AddTimeToHintText, &T::SetAddTimeToHintText).Default(false);
    group.Publish("Index", "DisplayName");
    group.Event("OnDraw", &T::OnDraw);
}

TRYXSpecialDates::TRYXSpecialDates() {
    style_.OnChange = alarm_.OnChange = {this, &TRYXSpecialDates::PartChanged};
}

void TRYXSpecialDates::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TRYXSpecialDates*>(&source);
    if (!other) return Inherited::Assign(source);
    // The alarm and OnDraw are not copied: the target keeps its own.
    style_.Assign(other->style_);
    dates_.Assign(other->dates_);
    caption_ = other->caption_;
    addTimeToHintText_ = other->addTimeToHintText_;
}

void TRYXSpecialDates::DefineProperties(TFiler& filer) {
    Inherited::DefineProperties(filer);
    filer.DefineProperty(
        "FDates",
        [this](TReader& reader) {
            // RYXReadDates returns the complete list before the loop adds anything, so a damaged
            // list throws with dates_ untouched. The entries are appended to whatever the group
            // already holds.
            for (const TRYXDateListRecord& record : RYXReadDates(reader)) dates_.AddDate(record);
        },
        [this](TWriter& writer) { RYXWriteDates(writer, dates_); }, true);
}

void TRYXSpecialDateGroups::Describe(TClassBuilder<TRYXSpecialDateGroups>&) {}

}  // namespace ryx
