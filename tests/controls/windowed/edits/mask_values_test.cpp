/*
 * Checks the conversions between the text of a masked edit and its value. MaskTextToInt() and
 * MaskTextToFloat() turn digits of a given base into numbers, and the getters of TRYXMaskText
 * convert a text after making sure that it has the right type. StoredValue() and
 * MaskTextOfStoredValue() form a pair that carries a value from one set of format settings to
 * another as a plain number.
 */
#include <ryx/controls/windowed/edits/mask_values.h>
#include <ryx/platform/runtime/date_text.h>

#include "support/test_bed.h"

#include <cmath>

namespace ryx::test {
namespace {

using enum TRYXMaskType;

/// Works under the neutral settings, and puts back those that were in force.
class MaskValues : public testing::Test {
protected:
    // Assigns through the reference, so the global settings themselves change; saved_ took its
    // copy before this body ran.
    MaskValues() { Settings = TFormatSettings{}; }
    ~MaskValues() override { FormatSettings() = saved_; }

    TFormatSettings& Settings = FormatSettings();

private:
    TFormatSettings saved_ = FormatSettings();
};

TEST_F(MaskValues, WholeNumbersInAnyBase) {
    // Outside base 10, a character that is no digit of the base counts as zero: "1-2" in base 16
    // is 1 * 256 + 0 * 16 + 2 = 258, and "1f" is 16. Values wrap at 32 bits, so "FFFFFFFF" gives
    // -1 and "100000000" gives 0. An empty text gives 0 in base 8, but base 10 throws for it, as
    // for "1F".
    const std::tuple<std::string_view, int, int> cases[] = {
        {"1F", 16, 31}, {"-1F", 16, -31}, {"101", 2, 5},  {"Z", 36, 35},        {"-", 16, 0},
        {"", 8, 0},     {"1-2", 16, 258}, {"1f", 16, 16}, {"FFFFFFFF", 16, -1}, {"100000000", 16, 0},
        {"12", 10, 12}, {"-12", 10, -12}, {"+7", 10, 7},
    };
    for (const auto& [text, base, value] : cases) EXPECT_EQ(MaskTextToInt(text, base), value) << text << " " << base;
    EXPECT_THROW(MaskTextToInt("1F", 10), EConvertError);
    EXPECT_THROW(MaskTextToInt("", 10), EConvertError);
}

TEST_F(MaskValues, NumbersWithAFraction) {
    // The fraction uses the same base: "A.8" in base 16 is 10 + 8/16 = 10.5, and "-1.01" in base 2
    // is -(1 + 1/4). In "-0.75" the sign has to survive a whole part of zero.
    const std::tuple<std::string_view, int, char, long double> cases[] = {
        {"-1.5", 10, '.', -1.5L},   {".5", 10, '.', 0.5L},   {"-.5", 10, '.', -0.5L},   {"3", 10, '.', 3},
        {"2.", 10, '.', 2},         {"A.8", 16, '.', 10.5L}, {"-1.01", 2, '.', -1.25L}, {"1,25", 10, ',', 1.25L},
        {"-0.75", 10, '.', -0.75L}, {"", 10, '.', 0},
    };
    for (const auto& [text, base, separator, value] : cases) {
        // An exact comparison works because all the expected values are sums of powers of two.
        EXPECT_EQ(MaskTextToFloat(text, base, separator), value) << text;
    }
    EXPECT_THROW(MaskTextToFloat("1x.5", 10, '.'), EConvertError);
}

TEST_F(MaskValues, EachGetterReadsOnlyItsOwnType) {
    // The void signature lets getters with different return types share one table; their results
    // are discarded.
    const std::tuple<const char*, std::function<void(const TRYXMaskText&)>, TRYXMaskType> getters[] = {
        {"No integer entered", &TRYXMaskText::AsInteger, meInteger},
        {"No word entered", &TRYXMaskText::AsCardinal, meWord},
        {"No float entered", &TRYXMaskText::AsFloat, meFloat},
        {"No date entered", &TRYXMaskText::AsDate, meDate},
        {"No time entered", &TRYXMaskText::AsTime, meTime},
        {"No currency entered", &TRYXMaskText::AsCurrency, meCurrency},
    };
    for (const auto& [message, get, own] : getters) {
        for (const TRYXMaskType type : {meInteger, meWord, meFloat, meCurrency, meDate, meTime, meMask}) {
            if (type == own) continue;
            try {
                get(TRYXMaskText{type, 10, "1"});
                ADD_FAILURE() << message;
            } catch (const ERYXWrongDataType& error) {
                EXPECT_EQ(error.Message(), message);
            }
        }
    }
}

TEST_F(MaskValues, TheGettersConvertTheText) {
    EXPECT_EQ((TRYXMaskText{meInteger, 16, "-1F"}.AsInteger()), -31);
    // The getter takes an empty integer as 0, although MaskTextToInt() throws for an empty text in
    // base 10.
    EXPECT_EQ((TRYXMaskText{meInteger, 10, ""}.AsInteger()), 0);
    EXPECT_EQ((TRYXMaskText{meWord, 2, "110"}.AsCardinal()), 6);
    EXPECT_EQ((TRYXMaskText{meFloat, 10, ".5"}.AsFloat()), 0.5L);
    // The currency text in force is taken off before the amount is read. A text that consists of
    // nothing else has no number and throws below.
    Settings.CurrencyString = "EUR";
    EXPECT_EQ((TRYXMaskText{meCurrency, 10, "12.5EUR"}.AsCurrency()), 12.5);
    EXPECT_EQ((TRYXMaskText{meDate, 10, "01/02/2000"}.AsDate()), EncodeDate(2000, 1, 2));
    EXPECT_EQ((TRYXMaskText{meTime, 10, "13:45"}.AsTime()), EncodeTime(13, 45, 0, 0));
    EXPECT_THROW((TRYXMaskText{meDate, 10, "02/30/2000"}.AsDate()), EConvertError);
    EXPECT_THROW((TRYXMaskText{meCurrency, 10, "EUR"}.AsCurrency()), EConvertError);
}

TEST_F(MaskValues, AStoredValueReadsBackUnderOtherSettings) {
    struct TCase {
        TRYXMaskType Type;
        std::string_view Saved;
        long double Value;
        std::string_view Loaded;
    };
    const TCase cases[] = {
        {meFloat, "1.5", 1.5L, "1,5"},
        {meCurrency, "2.25$", 2.25L, "2,25 kr"},
        {meCurrency, "$", 0, "0 kr"},  // An empty amount counts as 0.
        {meDate, "12/31/1999", EncodeDate(1999, 12, 31), "31.12.1999"},
        {meTime, "13:45:30", EncodeTime(13, 45, 30, 0), "13.45.30"},
    };
    // Only writing uses these settings. StoredValue() reads under the neutral global ones, so a
    // text saved under one set comes back under another.
    TFormatSettings other;
    other.DecimalSeparator = ',';
    other.CurrencyString = " kr";
    other.DateSeparator = '.';
    // The slash in a format stands for the date separator, so the result shows points.
    other.ShortDateFormat = "dd/mm/yyyy";
    other.TimeSeparator = '.';
    for (const TCase& c : cases) {
        const long double stored = TRYXMaskText{c.Type, 10, c.Saved}.StoredValue();
        // A time is a fraction of a day and has no exact binary form; 1e-9 of a day is less than a
        // tenth of a millisecond.
        EXPECT_NEAR(static_cast<double>(stored), static_cast<double>(c.Value), 1e-9) << c.Saved;
        EXPECT_EQ(MaskTextOfStoredValue(c.Type, stored, other), c.Loaded) << c.Saved;
    }
    // These types store no number: reading gives 0, and writing gives no text at all, even for 5.
    for (const TRYXMaskType type : {meInteger, meWord, meMask}) {
        EXPECT_EQ((TRYXMaskText{type, 10, "whatever"}.StoredValue()), 0);
        EXPECT_EQ(MaskTextOfStoredValue(type, 5), std::nullopt);
    }
    // An empty float fails here, unlike the currency case above, where a bare "$" counts as 0.
    EXPECT_THROW((TRYXMaskText{meFloat, 10, ""}.StoredValue()), EConvertError);
    // A value that is not finite cannot become a text and is reported as a read error.
    EXPECT_THROW(MaskTextOfStoredValue(meDate, NAN), EReadError);
    EXPECT_THROW(MaskTextOfStoredValue(meFloat, INFINITY), EReadError);
}

}  // namespace
}  // namespace ryx::test
