/*
 * Checks the two decisions behind editing a masked text, without creating a control: what to do
 * with a typed character, and whether a longer insertion may go in. Each case describes a place in
 * a text, which StateOf() turns into the state that JudgeTypedChar() and InsertionFits() take,
 * together with the global format settings. The fixture fixes those settings, because the currency
 * cases depend on the "$" and on two decimals.
 */
#include <ryx/controls/windowed/edits/mask_input.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXMaskType;
using enum TRYXTypedChar;

/// A place in a text, with the caret at its end unless the case says otherwise.
struct TPlace {
    TRYXMaskType Type;
    // A view, so the characters must outlive the place; the cases point it at string literals.
    std::string_view Text;
    // Counts from 1, and the text's length plus 1 means behind the last character: 3 for "12".
    int SelStart;
    int SelLength = 0;
    int NumberBase = 10;
    int CursorPos = 0;  ///< 0 for the selection's end.
};

class MaskInput : public testing::Test {
protected:
    // saved_ was filled before this body runs, so it holds the settings from before the reset. The
    // currency values are written out because the cases contain them literally.
    MaskInput() {
        Settings = TFormatSettings{};
        Settings.CurrencyString = "$";
        Settings.CurrencyDecimals = 2;
    }
    ~MaskInput() override { FormatSettings() = saved_; }

    static TRYXMaskState StateOf(const TPlace& place) {
        // Zero can mean "not given" because positions start at 1. Otherwise the caret stands just
        // behind the selection: "-12" with start 1 and length 1 puts it at 2.
        const int caret = place.CursorPos ? place.CursorPos : place.SelStart + place.SelLength;
        return {place.Type, place.NumberBase, place.Text, caret, place.SelStart, place.SelLength, FormatSettings()};
    }

    TFormatSettings& Settings = FormatSettings();

private:
    TFormatSettings saved_ = FormatSettings();
};

TEST_F(MaskInput, ATypedCharacterMustKeepTheTypeWhole) {
    // The place, the key, and the expected verdict. Digits depend on the base: "F" passes in base
    // 16, "Z" in base 36, and "2" fails in base 2. In "1.25$", position 5 lies behind both
    // decimals and refuses a third, while position 1 lies before the point and takes another
    // digit. A date or time separator gets a verdict of its own, AddSeparator, while the other
    // type's separator is rejected.
    const std::tuple<TPlace, char, TRYXTypedChar> cases[] = {
        {{meInteger, "12", 3}, '3', Accept},
        {{meInteger, "-12", 1}, '3', Reject},  // No digit before the sign.
        {{meInteger, "-12", 2}, '3', Accept},
        {{meInteger, "", 1}, '3', Accept},
        {{meInteger, "12", 1}, '-', Accept},
        {{meInteger, "12", 2}, '-', Reject},
        {{meInteger, "-12", 1}, '-', Reject},
        {{meInteger, "-12", 1, 1}, '-', Accept},  // Over the sign itself.
        {{meInteger, "12", 1, 0, 16}, 'F', Accept},
        {{meInteger, "12", 1, 0, 16}, 'f', Reject},
        {{meInteger, "12", 1}, 'A', Reject},
        {{meInteger, "12", 3}, '.', Reject},
        {{meWord, "12", 1}, '-', Reject},
        {{meWord, "12", 1, 0, 2}, '2', Reject},
        {{meWord, "12", 1, 0, 36}, 'Z', Accept},
        {{meFloat, "12", 3}, '.', Accept},
        {{meFloat, "1.2", 4}, '.', Reject},
        {{meFloat, "-12", 1}, '.', Reject},  // Not before the sign.
        {{meFloat, "-12", 2}, '.', Accept},
        {{meFloat, "12", 2}, '-', Reject},
        {{meFloat, "-12", 1, 1}, '-', Reject},
        {{meFloat, "12", 1}, '-', Accept},
        {{meFloat, "12", 3}, ',', Reject},
        {{meCurrency, "12$", 3}, '3', Accept},
        {{meCurrency, "12$", 4}, '3', Reject},    // Behind the currency.
        {{meCurrency, "12", 3}, '3', Reject},     // The currency has gone.
        {{meCurrency, "1234$", 1}, '5', Reject},  // Four digits count as decimals without a separator.
        {{meCurrency, "1234$", 4}, '5', Accept},
        {{meCurrency, "1.25$", 5}, '9', Reject},  // Two decimals are enough.
        {{meCurrency, "1.25$", 1}, '9', Accept},
        {{meCurrency, "1.2$", 4}, '9', Accept},
        {{meCurrency, "12$", 2}, '.', Accept},
        {{meCurrency, "1.2$", 2}, '.', Reject},
        {{meCurrency, "12$", 1}, '-', Accept},
        {{meCurrency, "-12$", 2}, '3', Accept},
        {{meCurrency, "-12$", 1}, '3', Reject},
        {{meCurrency, "12$", 1}, 'x', Reject},
        {{meDate, "1/1/2000", 2}, '5', Accept},
        {{meDate, "1/1/2000", 2}, '/', AddSeparator},
        {{meDate, "1/1/2000", 2}, ':', Reject},
        {{meTime, "10:00", 3}, ':', AddSeparator},
        {{meTime, "10:00", 3}, '7', Accept},
        {{meTime, "10:00", 3}, 'a', Reject},
    };
    for (const auto& [place, key, action] : cases) {
        // Runs under the settings of the moment, which StateOf() puts into the state for each
        // case.
        EXPECT_EQ(JudgeTypedChar(StateOf(place), key), action)
            << EnumName(place.Type) << " '" << place.Text << "' at " << place.SelStart << ": " << key;
    }
}

TEST_F(MaskInput, AnInsertionMustKeepTheTypeWhole) {
    // The text is the one that would be left once any selection has gone, so the cases give no
    // selection length. The whole result counts, not just the inserted part: ".5" at the end of
    // "2" makes "2.5" and fits, but at the end of "2.0" it would make "2.0.5". For an amount, the
    // insertion must land before a currency that is still there, so "5.5" at 3 in "12$" fits and
    // "5" at 4 does not. An empty insertion fits.
    const std::tuple<TPlace, std::string_view, bool> cases[] = {
        {{meInteger, "12", 1}, "-3", true},
        {{meInteger, "-12", 1}, "-3", false},
        {{meInteger, "12", 2}, "-3", false},  // A sign only at the front,
        {{meInteger, "-12", 1}, "5", false},  // and nothing before it.
        {{meInteger, "12", 1}, "3-", false},
        {{meInteger, "12", 1}, "1a", false},
        {{meInteger, "12", 3, 0, 16}, "FF", true},
        {{meInteger, "12", 3, 0, 16}, "ff", false},
        {{meWord, "12", 1}, "34", true},
        {{meWord, "12", 1}, "-3", false},
        {{meFloat, "12", 1}, "-3", true},
        {{meFloat, "-12", 1}, "-3", false},  // The sign is there already.
        {{meFloat, "12", 1}, "-3", true},    // Once a selected sign has gone.
        {{meFloat, "12", 2}, "-3", false},   // A sign only at the front.
        {{meFloat, "12", 1}, "3-", false},
        {{meFloat, "12", 1}, "--3", false},
        {{meFloat, "-12", 1}, "5", false},
        {{meFloat, "2", 2}, ".5", true},
        {{meFloat, "2.0", 4}, ".5", false},
        {{meFloat, "2", 2}, "5e3", false},
        {{meCurrency, "12$", 3}, "5.5", true},
        {{meCurrency, "12$", 4}, "5", false},
        {{meCurrency, "12$", 1}, "-5", false},
        {{meCurrency, "12", 1}, "5", false},
        {{meDate, "1/1/2000", 1}, "xyz", true},  // Judged once it has landed.
        {{meMask, "", 1}, "xyz", true},
        {{meWord, "12", 1}, "", true},
    };
    for (const auto& [place, inserted, fits] : cases) {
        // Dates, times and masks are not decided here: "xyz" passes for meDate and meMask, so a
        // true result is no proof that the final text is valid.
        EXPECT_EQ(InsertionFits(StateOf(place), inserted), fits)
            << EnumName(place.Type) << " '" << place.Text << "' at " << place.SelStart << ": " << inserted;
    }
}

}  // namespace
}  // namespace ryx::test
