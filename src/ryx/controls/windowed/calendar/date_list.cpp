#include <ryx/controls/windowed/calendar/date_list.h>

#include <ryx/platform/components/value_reader.h>
#include <ryx/platform/components/value_writer.h>
#include <ryx/platform/runtime/exception.h>

#include <cmath>

namespace ryx {
namespace {

/// 1 January of the year 1 and 31 December 9999: the first and the last day of the range.
constexpr double kFirstDay = -693'593;
constexpr double kLastDay = 2'958'465;
/// Past any day, and well within a double.
constexpr double kFar = 1e9;

TRYXDateListRecord Copied(const TRYXDateListRecord& record) {
    TRYXDateListRecord copy = record;
    copy.Description = RYXDateDescription(record.Description);
    return copy;
}

}  // namespace

std::string RYXDateDescription(std::string_view text) {
    return std::string(text.substr(0, TRYXDateListRecord::kMaxDescription));
}

void TRYXDateList::Describe(TClassBuilder<TRYXDateList>&) {}

void TRYXDateList::GetDate(int index, TRYXDateListRecord& record) const {
    if (index < 0) RaiseListIndexError(index);
    if (index < Count()) record = records_[static_cast<std::size_t>(index)];
}

void TRYXDateList::PutDate(int index, const TRYXDateListRecord& record) {
    if (index < 0) RaiseListIndexError(index);
    if (index < Count()) records_[static_cast<std::size_t>(index)] = Copied(record);
}

int TRYXDateList::AddDate(const TRYXDateListRecord& record) {
    records_.push_back(Copied(record));
    return Count() - 1;
}

void TRYXDateList::DeleteDate(int index) {
    if (index < 0 || index >= Count()) return;
    records_.erase(records_.begin() + index);
}

int TRYXDateList::Comp(const TRYXDateListRecord& first, const TRYXDateListRecord& second) {
    if (first.DateTime < second.DateTime) return -1;
    return first.DateTime > second.DateTime ? 1 : 0;
}

void TRYXDateList::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TRYXDateList*>(&source);
    if (!other) return Inherited::Assign(source);
    if (other != this) records_ = other->records_;
}

void RYXWriteDates(TValueWriter& writer, const TRYXDateList& dates) {
    writer.WriteListBegin();
    for (const TRYXDateListRecord& record : dates.Records()) {
        writer.WriteFloat(record.DateTime);
        writer.WriteString(record.Description);
    }
    writer.WriteListEnd();
}

std::vector<TRYXDateListRecord> RYXReadDates(TValueReader& reader) {
    std::vector<TRYXDateListRecord> records;
    reader.ReadListBegin();
    while (!reader.EndOfList()) {
        // The day is judged on the date as it is kept, not on the wider stored value, which may round up past the
        // last day. Before 30 December 1899 a time of day counts below its day, so the whole day is its integer part.
        const long double stored = reader.ReadFloat();
        const auto value = std::fabs(stored) < kFar ? static_cast<TDateTime>(stored) : kFar;
        if (std::trunc(value) < kFirstDay || std::trunc(value) > kLastDay)
            throw EReadError("A special date lies outside the years 1 to 9999");
        records.push_back({value, RYXDateDescription(reader.ReadString())});
    }
    reader.ReadListEnd();
    return records;
}

}  // namespace ryx
