/*
 * Checks how the seven kinds of data set field convert, show, accept and refuse values, with no
 * database behind them. The fixture opens an in-memory set with one field of each kind and appends
 * a record, so a test starts from null fields that it can write at once. Tests write through one
 * accessor and read back through another, so that the conversion in between is what gets checked.
 * A refusal is expected as EDatabaseError, and several tests then check that the earlier value is
 * still there.
 */
#include <ryx/platform/data/field_kinds.h>

#include <ryx/platform/graphics/bitmap.h>
#include <ryx/platform/runtime/date_text.h>
#include <ryx/platform/runtime/date_time.h>

#include <optional>

#include "platform/data/people.h"
#include "support/temp_folder.h"

namespace ryx::test {
namespace {

/// One record of each kind of field, in edit mode.
class Fields : public testing::Test {
protected:
    Fields() {
        // The 5 is the length to which this field cuts its text: "abcdefgh" is later read back as
        // "abcde".
        set->FieldDefs().Add("S", TFieldType::ftString, 5);
        set->FieldDefs().Add("I", TFieldType::ftInteger);
        set->FieldDefs().Add("F", TFieldType::ftFloat);
        set->FieldDefs().Add("B", TFieldType::ftBoolean);
        set->FieldDefs().Add("D", TFieldType::ftDateTime);
        set->FieldDefs().Add("M", TFieldType::ftMemo);
        set->FieldDefs().Add("L", TFieldType::ftBlob);
        // Open needs the definitions above, and Append needs an open set. The new record leaves
        // the fields null, which ReadNullAsNothing relies on.
        set->Open();
        set->Append();
    }

    TField& Field(const char* name) { return set->FieldByName(name); }

    std::unique_ptr<TMemoryDataSet> set = Create<TMemoryDataSet>();
};

TEST_F(Fields, TakeTheirTextAndRefuseWhatTheyCannotHold) {
    // Dates are written as the locale writes them.
    const std::string leapDay = DateToStr(EncodeDate(2024, 2, 29));
    // Refused whichever way the locale orders a date: February has no day 30, and read day first
    // there is no month 30.
    const std::string noDay = "2/30/2023";
    const struct {
        const char* field;
        std::string input;
        std::optional<std::string> text;  ///< empty: refused
    } cases[] = {
        {"S", "abcdefgh", "abcde"},
        {"S", "", ""},
        {"I", " 42", "42"},
        {"I", "-7", "-7"},
        {"I", "4.5", {}},
        {"I", "abc", {}},
        {"I", "", ""},
        {"F", "2.5", "2.5"},
        {"F", "1e3", "1000"},
        {"F", "x", {}},
        {"B", "t", "True"},
        {"B", "FALSE", "False"},
        {"B", "yes", {}},
        {"D", leapDay, leapDay},
        {"D", noDay, {}},
        {"D", "", ""},
        {"M", "two\r\nlines", "two\r\nlines"},
    };
    for (const auto& c : cases) {
        TField& field = Field(c.field);
        // Several rows use the same field, so it is emptied first. Otherwise the null check after
        // a refusal would find the value of an earlier row.
        field.Clear();
        // An expected text of "" still counts as present and takes this branch; a row with {} goes
        // to the refusal below.
        if (c.text) {
            field.SetText(c.input);
            EXPECT_EQ(field.Text(), *c.text) << c.field << " <- " << c.input;
        } else {
            EXPECT_THROW(field.SetText(c.input), EDatabaseError) << c.field << " <- " << c.input;
            EXPECT_TRUE(field.IsNull()) << "a refused value leaves the old one";
        }
    }
}

TEST_F(Fields, ConvertBetweenTheirKinds) {
    Field("I").SetAsFloat(2.5);
    EXPECT_EQ(Field("I").AsInteger(), 2) << "halves go to the even neighbour";
    EXPECT_EQ(Field("I").AsString(), "2");
    Field("F").SetAsInteger(3);
    EXPECT_EQ(Field("F").AsFloat(), 3.0);
    Field("S").SetAsInteger(-12);
    EXPECT_EQ(Field("S").AsInteger(), -12);
    Field("B").SetAsBoolean(true);
    EXPECT_EQ(Field("B").AsInteger(), 1);
    Field("D").SetAsDateTime(EncodeDate(2026, 12, 29));
    EXPECT_EQ(Field("D").AsFloat(), EncodeDate(2026, 12, 29));
    // Booleans and dates do not convert into each other in either direction, although both can be
    // read as numbers.
    EXPECT_THROW(Field("B").AsDateTime(), EDatabaseError);
    EXPECT_THROW(Field("D").SetAsBoolean(true), EDatabaseError);

    auto& integer = static_cast<TIntegerField&>(Field("I"));
    // Two to the power of 40 is stored whole; it is the 32-bit read that refuses it, while the
    // text shows all its digits.
    integer.SetAsLargeInt(std::int64_t{1} << 40);
    EXPECT_THROW(integer.AsInteger(), EDatabaseError) << "a value beyond 32 bits is not cut";
    EXPECT_EQ(integer.AsString(), "1099511627776");
}

// Nulls skip the conversion rules: even the date, memo and blob fields answer 0 and false here
// instead of raising.
TEST_F(Fields, ReadNullAsNothing) {
    for (const char* name : {"S", "I", "F", "B", "D", "M", "L"}) {
        const TField& field = Field(name);
        EXPECT_TRUE(field.IsNull()) << name;
        EXPECT_EQ(field.AsString(), "") << name;
        EXPECT_EQ(field.AsInteger(), 0) << name;
        EXPECT_FALSE(field.AsBoolean()) << name;
    }
}

TEST_F(Fields, ShowTheirOwnDisplayText) {
    Field("M").SetAsString("notes");
    EXPECT_EQ(Field("M").Text(), "notes");
    EXPECT_EQ(Field("M").DisplayText(), "(MEMO)");
    // Lower case marks a blob that is null, upper case one that holds bytes.
    EXPECT_EQ(Field("L").DisplayText(), "(blob)");
    // The length is given because the literal starts with a zero byte and would otherwise make an
    // empty string.
    Field("L").SetAsString(std::string("\0\1", 2));
    EXPECT_EQ(Field("L").DisplayText(), "(BLOB)");
    EXPECT_TRUE(Field("L").IsBlob());
    EXPECT_FALSE(Field("S").IsBlob());

    auto& date = static_cast<TDateTimeField&>(Field("D"));
    date.SetAsDateTime(EncodeDate(2026, 1, 2) + EncodeTime(13, 4, 5));
    // The format changes DisplayText alone; Text keeps the locale's form, time included.
    date.SetDisplayFormat("yyyy-mm-dd");
    EXPECT_EQ(date.DisplayText(), "2026-01-02");
    EXPECT_EQ(date.Text(), DateTimeToStr(date.AsDateTime()));

    Field("I").SetAsInteger(5);
    // The handler reads AsString, so AsString must not go through the handler itself, or the call
    // would not end.
    Field("I").OnGetText = [](TField* field, std::string& text, bool display) {
        EXPECT_EQ(text, "") << "the handler gives the whole text";
        text = display ? "#" + field->AsString() : field->AsString();
    };
    EXPECT_EQ(Field("I").DisplayText(), "#5");
    EXPECT_EQ(Field("I").Text(), "5");
    // The handler replaces the usual storing: "4" becomes 8, and a default store running after it
    // would put 4 back.
    Field("I").OnSetText = [](TField* field, const std::string& text) { field->SetAsInteger(std::stoi(text) * 2); };
    Field("I").SetText("4");
    EXPECT_EQ(Field("I").AsInteger(), 8);
}

TEST_F(Fields, TellWhichCharactersTheyTake) {
    const struct {
        const char* field;
        const char* valid;
        const char* invalid;
    } cases[] = {{"I", "0189+-", "a.eE "}, {"F", "09+-.eE", "a,x "}, {"S", "a,. 9", ""}};
    for (const auto& c : cases) {
        // Both loops stop at the terminating zero, so the empty list of the string field checks
        // nothing.
        for (const char* v = c.valid; *v; ++v) EXPECT_TRUE(Field(c.field).IsValidChar(*v)) << c.field << *v;
        for (const char* v = c.invalid; *v; ++v) EXPECT_FALSE(Field(c.field).IsValidChar(*v)) << c.field << *v;
    }
}

TEST_F(Fields, ValidateAndRangeMayRefuseAValue) {
    auto& integer = static_cast<TIntegerField&>(Field("I"));
    integer.SetMinValue(1);
    integer.SetMaxValue(10);
    // The upper bound is itself allowed: 10 is stored, 11 is refused and 10 remains.
    integer.SetAsInteger(10);
    EXPECT_THROW(integer.SetAsInteger(11), EDatabaseError);
    EXPECT_EQ(integer.AsInteger(), 10);

    // The handler sees the new value through the field before it is final; throwing brings the old
    // one back.
    Field("S").OnValidate = [](TField* field) {
        if (field->AsString() == "bad") throw EDatabaseError("no");
    };
    Field("S").SetAsString("good");
    EXPECT_THROW(Field("S").SetAsString("bad"), EDatabaseError);
    EXPECT_EQ(Field("S").AsString(), "good");
}

TEST_F(Fields, ABlobHoldsABitmapAsABmpFile) {
    TBitmap picture(TSize{3, 2});
    picture.Canvas().SetPixel(1, 1, clRed);
    Field("L").Assign(picture);
    EXPECT_EQ(Field("L").AsString().substr(0, 2), "BM");

    TBitmap back;
    back.Assign(Field("L"));
    EXPECT_EQ(back.Width(), 3);
    EXPECT_EQ(back.Height(), 2);
    EXPECT_EQ(back.Canvas().Pixel(1, 1), clRed);

    Field("L").Clear();
    // A null blob empties the bitmap that held the 3 by 2 picture, instead of raising.
    back.Assign(Field("L"));
    EXPECT_TRUE(back.Empty());
}

TEST_F(Fields, ABooleanTakesItsTextsFromItsDisplayValues) {
    auto& flag = static_cast<TBooleanField&>(Field("B"));
    // The beginning of a text is enough, in either case. "O" fits both "On" and "Off" and gives
    // false, so false wins a tie. Custom texts replace the usual ones, which is why "true" is
    // refused under "Yes;No".
    const struct {
        const char* values;
        const char* input;
        std::optional<bool> value;  ///< empty: refused
        const char* text;
    } cases[] = {
        {"", "tr", true, "True"},          {"", "f", false, "False"},  {"Yes;No", "y", true, "Yes"},
        {"Yes;No", "NO", false, "No"},     {"Yes;No", "true", {}, ""}, {"On;Off", "O", false, "Off"},
        {"Checked", "c", true, "Checked"},
    };
    for (const auto& c : cases) {
        flag.SetDisplayValues(c.values);
        flag.Clear();
        if (c.value) {
            flag.SetAsString(c.input);
            EXPECT_EQ(flag.AsBoolean(), *c.value) << c.values << " <- " << c.input;
            EXPECT_EQ(flag.Text(), c.text) << c.values << " <- " << c.input;
        } else {
            EXPECT_THROW(flag.SetAsString(c.input), EDatabaseError) << c.values << " <- " << c.input;
        }
    }
    flag.SetDisplayValues("Checked");
    flag.SetAsBoolean(false);
    EXPECT_EQ(flag.Text(), "") << "without a second half, false has no text";
    // With "Checked" alone, the empty text belongs to false and stores it; under "Yes;No" the same
    // empty text clears the field.
    flag.SetText(flag.Text());
    EXPECT_FALSE(flag.IsNull()) << "and that text gives false back";
    EXPECT_FALSE(flag.AsBoolean());
    flag.SetDisplayValues("Yes;No");
    flag.SetText("");
    EXPECT_TRUE(flag.IsNull());
}

TEST_F(Fields, ADateOutsideTheYearsOneTo9999IsRefused) {
    auto& date = Field("D");
    for (const double value : {EncodeDate(1, 1, 1), EncodeDate(9999, 12, 31) + EncodeTime(23, 59, 59, 999)}) {
        date.SetAsDateTime(value);
        EXPECT_EQ(date.AsDateTime(), value);
    }
    // One day too early, the midnight that begins the year 10000, and a number far beyond any
    // date.
    for (const double value : {EncodeDate(1, 1, 1) - 1, EncodeDate(9999, 12, 31) + 1.0, 1e300}) {
        EXPECT_THROW(date.SetAsDateTime(value), EDatabaseError) << value;
    }
}

TEST_F(Fields, ABlobLoadsAndSavesItsBytes) {
    TTempFolder folder;
    // The zero byte and the 0xFF show up any step that stops at a terminator or converts the bytes
    // as text.
    const std::string bytes("\0\x01zz\xff", 5);
    auto& blob = static_cast<TBlobField&>(Field("L"));
    blob.LoadFromFile(folder.Write("in.bin", bytes));
    EXPECT_EQ(blob.BlobSize(), 5);
    blob.SaveToFile(folder.Path("out.bin"));
    EXPECT_EQ(folder.Read("out.bin"), bytes);

    TMemoryStream stream;
    blob.SaveToStream(stream);
    EXPECT_EQ(stream.Text(), bytes);
    stream.SetPosition(1);
    blob.LoadFromStream(stream);
    EXPECT_EQ(blob.AsString(), bytes.substr(1)) << "a stream is read from its position on";
    EXPECT_THROW(blob.LoadFromFile(folder.Path("missing.bin")), EFOpenError);
    // The failed load must leave the four bytes from the stream in place.
    EXPECT_EQ(blob.AsString(), bytes.substr(1));
}

}  // namespace
}  // namespace ryx::test
