/*
 * Checks a list of dated entries and the byte form in which it is stored. The list tests build a
 * TRYXDateList from Record and compare it through Listed, which turns it into one line of text.
 * The storage tests send a list through a writer and back through a reader, or hand the reader
 * bytes made to be refused. Records hold a day number with the time as its fraction, so many
 * expectations are plain numbers.
 */
#include <ryx/controls/windowed/calendar/date_list.h>
#include <ryx/controls/windowed/calendar/special_dates.h>
#include <ryx/platform/components/value_reader.h>
#include <ryx/platform/components/value_writer.h>
#include <ryx/platform/runtime/exception.h>

#include <gtest/gtest.h>

#include <cmath>

namespace ryx::test {
namespace {

TRYXDateListRecord Record(int day, std::string description, bool flag1 = false, bool flag2 = false) {
    return {EncodeDate(2024, 3, day), std::move(description), flag1, flag2};
}

/// The dates of a list, as "day:description" in list order.
std::string Listed(const TRYXDateList& dates) {
    std::string listed;
    for (const TRYXDateListRecord& record : dates.Records()) {
        if (!listed.empty()) listed += " ";
        // Only the day of the month is shown, so entries of different months would look alike
        // here; Record keeps to March 2024.
        listed += std::to_string(DecodeDate(record.DateTime).Day) + ":" + record.Description;
    }
    return listed;
}

TEST(DateList, KeepsTheOrderOfAddingAndCopiesWhatComesIn) {
    TRYXDateList dates;
    EXPECT_EQ(dates.AddDate(Record(3, "c")), 0);
    EXPECT_EQ(dates.AddDate(Record(1, "a")), 1);
    EXPECT_EQ(dates.AddDate(Record(2, "b")), 2);
    // Sorting on request leaves the order of adding as it is: the days still read 3, 1, 2
    // afterwards.
    dates.SortDates();
    EXPECT_EQ(Listed(dates), "3:c 1:a 2:b");

    const TRYXDateListRecord put = Record(9, "nine", true, true);
    dates.PutDate(1, put);
    TRYXDateListRecord got;
    dates.GetDate(1, got);
    EXPECT_EQ(got, put);
    EXPECT_EQ(Listed(dates), "3:c 9:nine 2:b");

    // Index 3 is one past the last of the three entries. The entry added next stands at the end of
    // the list, so the 45 characters cut to 40 are its own.
    dates.PutDate(3, Record(5, "past the end"));
    dates.AddDate(Record(4, std::string(45, 'x')));
    EXPECT_EQ(dates.Records().back().Description, std::string(40, 'x'));
}

TEST(DateList, IndicesPastTheEndChangeNothingAndNegativeOnesRaise) {
    TRYXDateList dates;
    dates.AddDate(Record(1, "a"));
    // Filled beforehand, so that an index past the end can be seen to leave the caller's record
    // untouched.
    TRYXDateListRecord kept = Record(7, "kept");
    dates.GetDate(1, kept);
    EXPECT_EQ(kept, Record(7, "kept"));
    // Deleting ignores a negative index, while getting and putting raise EListError for it.
    dates.DeleteDate(-1);
    dates.DeleteDate(1);
    EXPECT_EQ(Listed(dates), "1:a");
    EXPECT_THROW(dates.GetDate(-1, kept), EListError);
    EXPECT_THROW(dates.PutDate(-1, kept), EListError);
    dates.DeleteDate(0);
    EXPECT_EQ(dates.Count(), 0);
}

TEST(DateList, ComparesByDateAndTime) {
    // Both entries fall on one day, at 6:00 and at 12:00, and their descriptions sort the other
    // way round. A comparison by whole days would give 0, and one by description the opposite
    // sign.
    const TRYXDateListRecord early{EncodeDate(2024, 3, 1) + 0.25, "b"};
    const TRYXDateListRecord late{EncodeDate(2024, 3, 1) + 0.5, "a"};
    EXPECT_EQ(TRYXDateList::Comp(early, late), -1);
    EXPECT_EQ(TRYXDateList::Comp(late, early), 1);
    EXPECT_EQ(TRYXDateList::Comp(early, {early.DateTime, "other"}), 0);
}

TEST(DateList, AssigningTakesCopiesAndItselfChangesNothing) {
    TRYXDateList source;
    source.AddDate(Record(1, "a"));
    source.AddDate(Record(2, "b"));
    TRYXDateList target;
    target.AddDate(Record(9, "gone"));
    target.Assign(source);
    // Emptying the source shows that the target holds entries of its own.
    source.Clear();
    EXPECT_EQ(Listed(target), "1:a 2:b");
    // Clearing the target before copying would lose both entries here, because source and target
    // are the same list.
    target.Assign(target);
    EXPECT_EQ(Listed(target), "1:a 2:b");
}

// The stored form

TBytes Written(const TRYXDateList& dates) {
    TValueWriter writer;
    RYXWriteDates(writer, dates);
    return writer.Bytes();
}

TEST(DateList, AnEmptyListIsStoredAsTwoBytes) {
    EXPECT_EQ(Written(TRYXDateList()), (TBytes{0x01, 0x00}));
}

TEST(DateList, EachEntryIsStoredAsAnExtendedFloatAndAShortString) {
    TRYXDateList dates;
    // 1.5 has an exact binary form, so the expected bytes don't depend on rounding.
    dates.AddDate({1.5, "ab"});
    // 1.5 as an 80-bit extended value: mantissa 0xC000000000000000, exponent 0x3FFF.
    const TBytes expected{0x01, 0x05, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F, 0x06, 2, 'a', 'b', 0x00};
    EXPECT_EQ(Written(dates), expected);
}

TEST(DateList, ComesBackFromItsStoredFormInOrder) {
    TRYXDateList dates;
    dates.AddDate(Record(3, "c"));
    dates.AddDate({EncodeDate(1, 1, 1), ""});
    dates.AddDate({EncodeDate(9999, 12, 31) + 0.75, "last"});
    // Before 1900 a time of day lies below its day: noon of the first day is -693593.5.
    dates.AddDate({CombineDateTime(EncodeDate(1, 1, 1), EncodeTime(12, 0, 0)), "noon"});
    const TBytes bytes = Written(dates);
    TValueReader reader(bytes);
    const std::vector<TRYXDateListRecord> read = RYXReadDates(reader);
    ASSERT_EQ(read.size(), 4u);
    // The half day is subtracted from day -693593. Adding it would give -693592.5, which is noon
    // of 2 January.
    EXPECT_EQ(read[3].DateTime, -693'593.5);
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].DateTime, dates.Records()[i].DateTime);
        EXPECT_EQ(read[i].Description, dates.Records()[i].Description);
    }
}

TEST(DateList, ReadsIntegerDatesAndCutsLongDescriptions) {
    TValueWriter writer;
    writer.WriteListBegin();
    // A whole number is accepted in place of a float and becomes the same day at midnight.
    writer.WriteInteger(45'366);
    writer.WriteString(std::string(45, 'd'));
    writer.WriteListEnd();
    TValueReader reader(writer.Bytes());
    const std::vector<TRYXDateListRecord> read = RYXReadDates(reader);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].DateTime, 45'366);
    EXPECT_EQ(read[0].Description, std::string(40, 'd'));
}

TEST(DateList, RefusesDamagedBlocksAndDatesOutsideTheYears) {
    // Builds a well-formed block of one entry, so that the date alone decides whether it is
    // refused.
    const auto block = [](long double date) {
        TValueWriter writer;
        writer.WriteListBegin();
        writer.WriteFloat(date);
        writer.WriteString("x");
        writer.WriteListEnd();
        return writer.Bytes();
    };
    const TBytes good = block(45'366);
    // Cut-off blocks come first, then wrongly built ones, then dates out of range. Doubles near
    // 2958466 lie 2^-31 apart, so a distance of 2^-40 rounds away and the date becomes 1 January
    // 10000. The product 1e600 fits an extended value but exceeds the largest double, about
    // 1.8e308.
    const std::vector<TBytes> bad = {
        {},
        {0x01},
        TBytes(good.begin(), good.end() - 1),
        TBytes(good.begin(), good.begin() + 5),
        {0x06, 1, 'x'},
        {0x01, 0x06, 1, 'x', 0x06, 1, 'y', 0x00},
        {0x01, 0x05, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F, 0x02, 1, 0, 0x00},
        block(EncodeDate(1, 1, 1) - 1),
        block(EncodeDate(9999, 12, 31) + 1),
        // Below 1 January 10000 as stored, but the same day once it is a double.
        block(2'958'466.0L - std::ldexp(1.0L, -40)),
        block(CombineDateTime(EncodeDate(1, 1, 1), EncodeTime(12, 0, 0)) - 1),
        block(1e300L * 1e300L),
        block(std::numeric_limits<long double>::quiet_NaN()),
        block(std::numeric_limits<long double>::infinity()),
    };
    for (std::size_t i = 0; i < bad.size(); ++i) {
        TValueReader reader(bad[i]);
        EXPECT_THROW(RYXReadDates(reader), EReadError) << "block " << i;
    }
}

}  // namespace
}  // namespace ryx::test
