// The "FDates" data of a calendar's special-date group: a list of dates, each with its description. What reads must
// lie in the years 1 to 9999 with at most 40 characters of description, and must come back alike from what it writes;
// everything else is refused as a whole.

#include <ryx/controls/windowed/calendar/date_list.h>
#include <ryx/controls/windowed/calendar/date_offset.h>
#include <ryx/platform/components/value_reader.h>
#include <ryx/platform/components/value_writer.h>
#include <ryx/platform/runtime/exception.h>

#include "memory_limit.h"

#include <cmath>
#include <cstdlib>

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

/// The first and the last day that a date can name. A time of day may follow either: before 1900 it counts below its
/// day, so the day is the whole part of the value.
constexpr double kFirstDay = -693'593;
constexpr double kLastDay = 2'958'465;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ryx::test::TMemoryLimit limit;
    std::vector<ryx::TRYXDateListRecord> records;
    try {
        ryx::TValueReader reader(ryx::TByteView{data, size});
        records = ryx::RYXReadDates(reader);
    } catch (const ryx::EReadError&) {
        return 0;
    }
    ryx::TRYXDateList dates;
    for (const ryx::TRYXDateListRecord& record : records) {
        Require(std::trunc(record.DateTime) >= kFirstDay && std::trunc(record.DateTime) <= kLastDay);
        Require(record.Description.size() <= ryx::TRYXDateListRecord::kMaxDescription);
        dates.AddDate(record);
        // A day's offsets either give another date or are refused.
        try {
            ryx::RYXOffsetDateTime(record.DateTime, 1, -13, 40, 25, -61, 61, 150);
        } catch (const ryx::EConvertError&) {
            // Out of the years, or a day that the month lacks.
        }
    }

    ryx::TValueWriter writer;
    ryx::RYXWriteDates(writer, dates);
    ryx::TValueReader again(writer.Bytes());
    const std::vector<ryx::TRYXDateListRecord> reread = ryx::RYXReadDates(again);
    Require(reread.size() == records.size());
    for (std::size_t i = 0; i < reread.size(); ++i) {
        Require(reread[i].DateTime == records[i].DateTime && reread[i].Description == records[i].Description);
    }
    return 0;
}
