/*
 * Checks a date value that is set part by part, first on its own and then as a property of a
 * component read from form text. On its own, a part is tested against the others at once and a bad
 * one raises. Inside a form that is being read, the parts may come in any order and are judged
 * together at the end. A second holder reads and changes the value from its own `Loaded`, steered
 * by a pointer that has to be set before the text is read and cleared after it.
 */
#include <ryx/forms/system/date_time_value.h>

#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/form.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// A component that keeps a date, as the program starter and the file search do.
class TDateHolder : public TComponent {
    RYX_CLASS(TDateHolder, TComponent)
    static void Describe(TClassBuilder<TDateHolder>&);

public:
    using TComponent::TComponent;

    // Gives the held object itself, so that text such as `When.Day = 29` can set a part of it in
    // place.
    TRYXDateTime& When() { return when_; }
    // Takes over the contents only; the holder keeps its own object, which stays tied to it.
    void SetWhen(const TRYXDateTime& when) { when_.Assign(when); }

private:
    // Built with its holder, unlike the free values of the first tests. The form tests show the
    // difference: its parts wait for each other while the holder is being read.
    TRYXDateTime when_{*this};
};

void TDateHolder::Describe(TClassBuilder<TDateHolder>& holder) {
    holder.Property("When", &TDateHolder::When, &TDateHolder::SetWhen);
}

/// What the next holder read does in its own `Loaded`.
const std::function<void(TRYXDateTime&)>* InNextLoaded = nullptr;

/// A holder whose own `Loaded` reads and changes the value.
class TLoadedHolder : public TDateHolder {
    RYX_CLASS(TLoadedHolder, TDateHolder)
    static void Describe(TClassBuilder<TLoadedHolder>&) {}

public:
    using TDateHolder::TDateHolder;

    TDateTime SeenInLoaded = 0;

protected:
    void Loaded() override {
        // Comes first, so that the value is looked at only after the inherited loading is done.
        Inherited::Loaded();
        // Noted before the hook below can change the value, so it shows what the reading alone
        // gave.
        SeenInLoaded = When().DateTime();
        // Both checks are needed: the pointer is null outside the table test, and the row "read
        // only" points to an empty function, which would throw when called.
        if (InNextLoaded && *InNextLoaded) (*InNextLoaded)(When());
    }
};

// Day first, the reverse of the year, month, day that `EncodeDate` takes.
struct TExpectedParts {
    int day, month, year, hour, minute, second;
};

// Milliseconds are not compared here; tests that care about them look at the whole value.
void ExpectParts(const TRYXDateTime& value, TExpectedParts expected) {
    EXPECT_EQ(value.Day(), expected.day);
    EXPECT_EQ(value.Month(), expected.month);
    EXPECT_EQ(value.Year(), expected.year);
    EXPECT_EQ(value.Hour(), expected.hour);
    EXPECT_EQ(value.Minute(), expected.minute);
    EXPECT_EQ(value.Second(), expected.second);
}

TEST(DateTimeValue, StartsOnTheFirstOfJanuary1990) {
    const TRYXDateTime value;
    ExpectParts(value, {1, 1, 1990, 0, 0, 0});
    EXPECT_EQ(value.DateTime(), EncodeDate(1990, 1, 1));
}

TEST(DateTimeValue, ADayThatTheMonthLacksIsRefusedAndTheValueStays) {
    TRYXDateTime value;
    value.SetMonth(4);
    value.SetDay(30);
    value.SetHour(8);
    // April has 30 days, so 31 is refused although it would suit another month. The three refusals
    // below are each one past the highest value: 24, 60 and 10000.
    EXPECT_THROW(value.SetDay(31), EConvertError);
    ExpectParts(value, {30, 4, 1990, 8, 0, 0});
    EXPECT_THROW(value.SetHour(24), EConvertError);
    EXPECT_THROW(value.SetMinute(60), EConvertError);
    EXPECT_THROW(value.SetYear(10000), EConvertError);
    ExpectParts(value, {30, 4, 1990, 8, 0, 0});
}

TEST(DateTimeValue, ATimePartKeepsTheMillisecondsAndADatePartDropsThem) {
    TRYXDateTime value;
    const TDateTime start = CombineDateTime(EncodeDate(2004, 6, 15), EncodeTime(10, 20, 30, 400));
    value.SetDateTime(start);

    // 10:20:30.400 becomes 11:20:30.400, while the new day further down gives 11:20:30.000.
    value.SetHour(11);
    EXPECT_EQ(DecodeTime(value.DateTime()), (TTimeParts{11, 20, 30, 400}));
    EXPECT_EQ(DecodeDate(value.DateTime()), (TDateParts{2004, 6, 15}));

    value.SetDay(16);
    EXPECT_EQ(DecodeTime(value.DateTime()), (TTimeParts{11, 20, 30, 0}));
    EXPECT_EQ(DecodeDate(value.DateTime()), (TDateParts{2004, 6, 16}));
}

TEST(DateTimeValue, OnlyAChangeIsAnnounced) {
    TEventLog log;
    TRYXDateTime value;
    value.OnChange = log.Handler("change");
    // These three calls set what the value already holds, midnight on 1 January 1990, so nothing
    // may be logged.
    value.SetDay(1);
    value.SetHour(0);
    value.SetDateTime(value.DateTime());
    EXPECT_EQ(log.Take(), "");
    value.SetMinute(5);
    value.SetYear(1991);
    EXPECT_EQ(log.Take(), "change, change");
}

TEST(DateTimeValue, AssignCopiesTheWholeValue) {
    TRYXDateTime source;
    source.SetDateTime(CombineDateTime(EncodeDate(1850, 3, 2), EncodeTime(23, 59, 58, 7)));
    TRYXDateTime target;
    target.Assign(source);
    // The whole value is compared because the 7 milliseconds do not show in the parts.
    EXPECT_EQ(target.DateTime(), source.DateTime());
    ExpectParts(target, {2, 3, 1850, 23, 59, 58});
}

class DateTimeValueInAFormFile : public testing::Test {
protected:
    // The form text names its classes, so they have to be registered before it is read.
    DateTimeValueInAFormFile() { RegisterClasses<TDateHolder, TLoadedHolder>(); }

    TDateHolder& Read(const std::string& parts) {
        ReadFormText("object Form: TForm\n object Holder: TDateHolder\n" + parts + "\n end\nend", *form);
        return form->Component<TDateHolder>("Holder");
    }

    std::unique_ptr<TForm> form = Create<TForm>();
};

TEST_F(DateTimeValueInAFormFile, ALeapDayMeetsItsOwnYear) {
    // The day and the month come before the year, which is 1990 until it is read.
    TDateHolder& holder = Read("When.Day = 29\n When.Month = 2\n When.Year = 2000\n When.Hour = 13\n When.Second = 9");
    // Taken one by one, the parts would fail at 29 February 1990. The minute is not in the text
    // and stays 0.
    ExpectParts(holder.When(), {29, 2, 2000, 13, 0, 9});
    EXPECT_EQ(holder.When().DateTime(), CombineDateTime(EncodeDate(2000, 2, 29), EncodeTime(13, 0, 9)));
}

TEST_F(DateTimeValueInAFormFile, ComesBackFromTheFile) {
    auto holder = Create<TDateHolder>();
    holder->When().SetDateTime(CombineDateTime(EncodeDate(2024, 2, 29), EncodeTime(6, 7, 8)));
    auto copy = RoundTrip(*holder);
    EXPECT_EQ(copy->When().DateTime(), holder->When().DateTime());
}

TEST_F(DateTimeValueInAFormFile, ADayThatDoesNotExistIsRefused) {
    // 2001 is no leap year. The error comes out of the reading itself, not at a later use of the
    // value.
    EXPECT_THROW(Read("When.Day = 29\n When.Month = 2\n When.Year = 2001"), EConvertError);
}

TEST_F(DateTimeValueInAFormFile, AfterLoadingThePartsActAtOnce) {
    TDateHolder& holder = Read("When.Month = 4\n When.Day = 30");
    // No more waiting for other parts: April is already known, so 31 raises here.
    EXPECT_THROW(holder.When().SetDay(31), EConvertError);
    holder.When().SetYear(1999);
    ExpectParts(holder.When(), {30, 4, 1999, 0, 0, 0});
}

}  // namespace
}  // namespace ryx::test

namespace ryx::test {
namespace {

TEST_F(DateTimeValueInAFormFile, IsReadyInItsHoldersLoaded) {
    const TDateTime read = CombineDateTime(EncodeDate(2000, 2, 29), EncodeTime(13, 0, 0));
    const TDateTime given = CombineDateTime(EncodeDate(2010, 5, 6), EncodeTime(7, 8, 9));
    struct TCase {
        const char* Name;
        std::function<void(TRYXDateTime&)> InLoaded;
        TDateTime Expected;
    };
    // The hook is kept as a pointer into the row, which stays alive because the list lasts for the
    // whole loop.
    for (const TCase& row : {
             TCase{"read only", nullptr, read},
             TCase{"whole value", [&](TRYXDateTime& value) { value.SetDateTime(given); }, given},
             TCase{"hour", [](TRYXDateTime& value) { value.SetHour(20); },
                   CombineDateTime(EncodeDate(2000, 2, 29), EncodeTime(20, 0, 0))},
             TCase{"year", [](TRYXDateTime& value) { value.SetYear(2004); },
                   CombineDateTime(EncodeDate(2004, 2, 29), EncodeTime(13, 0, 0))},
         }) {
        SCOPED_TRACE(row.Name);
        // A new form for each row, so that the name Holder finds the component just read.
        form = Create<TForm>();
        // Has to be set before the reading, since `Loaded` runs within it.
        InNextLoaded = &row.InLoaded;
        // Clears the pointer at the end of each pass, even if the reading throws.
        const TFinally forget([] { InNextLoaded = nullptr; });
        ReadFormText(
            "object Form: TForm\n object Holder: TLoadedHolder\n"
            " When.Day = 29\n When.Month = 2\n When.Year = 2000\n When.Hour = 13\n end\nend",
            *form);
        auto& holder = form->Component<TLoadedHolder>("Holder");
        EXPECT_EQ(holder.SeenInLoaded, read);
        // Changing one part keeps the others: hour 20 leaves 29 February 2000, and 2004 is a leap
        // year too, so the 29th survives.
        EXPECT_EQ(holder.When().DateTime(), row.Expected);
    }
}

}  // namespace
}  // namespace ryx::test
