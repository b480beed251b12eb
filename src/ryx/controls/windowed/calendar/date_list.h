#pragma once

#include <ryx/platform/components/persistent.h>
#include <ryx/platform/runtime/date_time.h>

#include <string>
#include <string_view>
#include <vector>

// The dates of one special-date group of the month calendar, and how a form file holds them. Free of Windows, so that
// the fuzzers read the same bytes.

namespace ryx {

class TValueReader;
class TValueWriter;

/// One special date: a day with its time, a short description and two flags that the calendar keeps for the program.
struct TRYXDateListRecord {
    /// The longest description that a record keeps.
    static constexpr std::size_t kMaxDescription = 40;

    TDateTime DateTime = 0;
    std::string Description;
    bool Flag1 = false;
    bool Flag2 = false;

    bool operator==(const TRYXDateListRecord&) const = default;
};

/// The first `kMaxDescription` characters of `text`.
RYX_API std::string RYXDateDescription(std::string_view text);

/// Special dates in the order in which they were added; nothing sorts them. Every record that comes in is copied, and
/// its description cut to `kMaxDescription` characters.
class RYX_API TRYXDateList : public TPersistent {
    RYX_CLASS(TRYXDateList, TPersistent)
    static void Describe(TClassBuilder<TRYXDateList>&);

public:
    int Count() const { return static_cast<int>(records_.size()); }
    void Clear() { records_.clear(); }
    const std::vector<TRYXDateListRecord>& Records() const { return records_; }

    /// Copies the entry at `index` into `record`; an index at or past the end leaves `record` as it was. A negative
    /// index raises `EListError`.
    void GetDate(int index, TRYXDateListRecord& record) const;
    /// Replaces the entry at `index`; an index at or past the end does nothing, a negative one raises `EListError`.
    void PutDate(int index, const TRYXDateListRecord& record);
    /// Appends a copy, and returns its index.
    int AddDate(const TRYXDateListRecord& record);
    /// Removes the entry at `index`; any index that names none is ignored.
    void DeleteDate(int index);
    /// Keeps the order as it is: entries stay in the order of adding.
    void SortDates() {}
    /// -1, 0 or 1 as the first date is earlier than, equal to or later than the second.
    static int Comp(const TRYXDateListRecord& first, const TRYXDateListRecord& second);

    /// From another list: its entries, copied. Assigning a list to itself changes nothing.
    void Assign(const TPersistent& source) override;

private:
    std::vector<TRYXDateListRecord> records_;
};

/// Writes the list as a form file holds it: a list of a date-time and a description for each entry.
RYX_API void RYXWriteDates(TValueWriter& writer, const TRYXDateList& dates);

/// Reads such a list, cutting each description to `kMaxDescription` characters. A date is a float or an integer, and
/// must lie in the years 1 to 9999. Raises `EReadError` for a list that is damaged, cut short, of another type or out
/// of that range; then nothing has been read.
RYX_API std::vector<TRYXDateListRecord> RYXReadDates(TValueReader& reader);

}  // namespace ryx
