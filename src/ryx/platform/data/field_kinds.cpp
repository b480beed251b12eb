/*
 * Gives each kind of field its conversions between the stored `TFieldValue` and text, numbers,
 * booleans, dates or bytes. Readers fetch `Value()`, or the inherited `AsString` for strings and
 * blobs, and turn null into 0, false or empty text. Writers convert and check first and end in
 * `SetValue` or `Clear`, so a refused value raises before anything is stored. Within a class the
 * text and float setters mostly funnel into one typed setter, such as `SetAsLargeInt` or
 * `SetAsDateTime`, which holds the range rule for them all. `FieldClass` maps a field type to the
 * class that handles it.
 */
#include <ryx/platform/data/field_kinds.h>

#include <ryx/platform/data/data_texts.h>
#include <ryx/platform/graphics/bitmap.h>
#include <ryx/platform/runtime/date_text.h>
#include <ryx/platform/runtime/file_stream.h>
#include <ryx/platform/runtime/float_text.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/runtime/format_settings.h>
#include <ryx/platform/runtime/standard_texts.h>
#include <ryx/platform/runtime/text.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace ryx {
namespace {

// The whole text, apart from blanks at its ends, has to be one decimal number: " +42 " gives 42,
// while "12a", "" and a number beyond 64 bits give nothing.
std::optional<std::int64_t> ParseInteger(std::string_view text) {
    const std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    // `std::from_chars` takes a leading minus but no plus, so the plus is dropped by hand.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // `from_chars` stops quietly at the first character it can't use, so the end pointer must be
    // checked too; without that "12a" would read as 12.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

bool FitsInt(std::int64_t value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

/// The whole number nearest to `value`, or nothing when it has none or lies beyond 64 bits.
std::optional<std::int64_t> WholeNumber(double value) {
    // In the default rounding mode a tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value);
    // The bounds lie just inside the 64-bit range (about 9.22e18), because casting a double beyond
    // that range is undefined. The `isfinite` test catches NaN, which would pass both comparisons.
    if (!std::isfinite(rounded) || rounded < -9.2e18 || rounded > 9.2e18) return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

}  // namespace

// ---- TStringField

void TStringField::Describe(TClassBuilder<TStringField>& field) {
    // The default here must stay equal to the size that the constructor sets.
    field.Property("Size", &TStringField::Size, &TStringField::SetSize).Default(20);
}

TStringField::TStringField(const TInit& init) : TField(init, TFieldType::ftString) {
    SetSize(20);
}

void TStringField::SetAsString(const std::string& text) {
    // With `Size` 5, "abcdefg" is stored as "abcde" without an error. A `Size` of 0 means no
    // limit. The other setters of this class come through here, so their texts are cut in the same
    // way.
    SetValue(Size() > 0 && std::ssize(text) > Size() ? text.substr(0, Size()) : text);
}

// Null and the empty text both read as 0, but other text that isn't a whole number raises, even a
// text of blanks. Parsing is done in 64 bits, so 3000000000 parses and is then refused by
// `FitsInt` instead of wrapping.
int TStringField::AsInteger() const {
    const std::string text = AsString();
    if (text.empty()) return 0;
    const auto value = ParseInteger(text);
    if (!value || !FitsInt(*value)) RaiseInvalid(SNotAnInteger, text);
    return static_cast<int>(*value);
}

void TStringField::SetAsInteger(int value) {
    SetAsString(std::to_string(value));
}

double TStringField::AsFloat() const {
    const std::string text = AsString();
    if (text.empty()) return 0;
    const auto value = TryStrToFloat(text);
    if (!value) RaiseInvalid(SNotANumber, text);
    return static_cast<double>(*value);
}

void TStringField::SetAsFloat(double value) {
    SetAsString(FloatToStr(value));
}

// Only the first character counts, in either case: "yes" and "T" are true, "no" is false, and "1"
// or " true" raises, as blanks aren't trimmed.
bool TStringField::AsBoolean() const {
    const std::string text = AsString();
    if (text.empty()) return false;
    // `std::toupper` is undefined for negative values other than EOF, which a plain `char` above
    // 127 may be, hence the cast to `unsigned char`.
    const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    if (first == 'T' || first == 'Y') return true;
    if (first == 'F' || first == 'N') return false;
    RaiseInvalid(SNotABoolean, text);
}

void TStringField::SetAsBoolean(bool value) {
    // These letters are among those that `AsBoolean` recognises, so the value reads back
    // unchanged.
    SetAsString(value ? "T" : "F");
}

TDateTime TStringField::AsDateTime() const {
    const std::string text = AsString();
    if (text.empty()) return 0;
    const auto value = TryStrToDateTime(text);
    if (!value) RaiseInvalid(SNotADateTime, text);
    return *value;
}

void TStringField::SetAsDateTime(TDateTime value) {
    SetAsString(DateTimeToStr(value));
}

// ---- TIntegerField

void TIntegerField::Describe(TClassBuilder<TIntegerField>& field) {
    field.Property("MaxValue", &TIntegerField::MaxValue, &TIntegerField::SetMaxValue).Default(0);
    field.Property("MinValue", &TIntegerField::MinValue, &TIntegerField::SetMinValue).Default(0);
}

TIntegerField::TIntegerField(const TInit& init) : TField(init, TFieldType::ftInteger) {}

// Null, or a value held as another kind, reads as 0; `IsNull` tells a null from a stored 0.
std::int64_t TIntegerField::AsLargeInt() const {
    const TFieldValue& value = Value();
    if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
    return 0;
}

void TIntegerField::SetAsLargeInt(std::int64_t value) {
    // Once either limit is set, both apply: with `MaxValue` 100 and `MinValue` left at 0, the
    // value -1 is refused. The text, float, integer and boolean setters all end here, so none of
    // them gets round the limits.
    if ((minValue_ != 0 || maxValue_ != 0) && (value < minValue_ || value > maxValue_)) {
        throw EDatabaseError(Format(SFieldRangeError, std::to_string(value), FieldName(), minValue_, maxValue_));
    }
    SetValue(value);
}

bool TIntegerField::IsValidChar(char c) const {
    return (c >= '0' && c <= '9') || c == '+' || c == '-';
}

std::string TIntegerField::AsString() const {
    return IsNull() ? std::string() : std::to_string(AsLargeInt());
}

void TIntegerField::SetAsString(const std::string& text) {
    // Blank text means null rather than an error, so a user can empty the field by deleting its
    // text.
    if (Trim(text).empty()) return Clear();
    const auto value = ParseInteger(text);
    if (!value) RaiseInvalid(SNotAnInteger, text);
    SetAsLargeInt(*value);
}

int TIntegerField::AsInteger() const {
    // The stored number may need 64 bits; one that doesn't fit an `int` raises instead of being
    // truncated.
    const std::int64_t value = AsLargeInt();
    if (!FitsInt(value)) RaiseInvalid(SNotAnInteger, std::to_string(value));
    return static_cast<int>(value);
}

void TIntegerField::SetAsFloat(double value) {
    // Rounds instead of cutting off the fraction, so 2.7 is stored as 3; NaN, infinities and
    // numbers beyond 64 bits raise.
    const auto whole = WholeNumber(value);
    if (!whole) RaiseInvalid(SNotAnInteger, FloatToStr(value));
    SetAsLargeInt(*whole);
}

// ---- TFloatField

void TFloatField::Describe(TClassBuilder<TFloatField>& field) {
    field.Property("Precision", &TFloatField::Precision, &TFloatField::SetPrecision).Default(15);
}

TFloatField::TFloatField(const TInit& init) : TField(init, TFieldType::ftFloat) {}

void TFloatField::SetPrecision(int precision) {
    // A precision out of range is moved to the nearest bound without an error: 0 becomes 2 and 30
    // becomes 18.
    precision_ = std::clamp(precision, 2, 18);
}

bool TFloatField::IsValidChar(char c) const {
    // Filters single characters only; whether they form a number is decided in `SetAsString`. The
    // decimal separator is looked up at each call, so it follows the current format settings.
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'E' || c == 'e' ||
           c == FormatSettings().DecimalSeparator;
}

double TFloatField::AsFloat() const {
    const TFieldValue& value = Value();
    if (const auto* number = std::get_if<double>(&value)) return *number;
    return 0;
}

void TFloatField::SetAsFloat(double value) {
    // NaN and the infinities are refused here, which covers the text and integer setters as well.
    if (!std::isfinite(value)) RaiseInvalid(SNotANumber, FloatToStr(value));
    SetValue(value);
}

std::string TFloatField::AsString() const {
    // Precision shapes only this text; `AsFloat` still returns the stored double in full.
    return IsNull() ? std::string() : FloatToStr(AsFloat(), precision_);
}

void TFloatField::SetAsString(const std::string& text) {
    if (Trim(text).empty()) return Clear();
    const auto value = TryStrToFloat(Trim(text));
    if (!value) RaiseInvalid(SNotANumber, text);
    SetAsFloat(static_cast<double>(*value));
}

int TFloatField::AsInteger() const {
    // Rounds to the nearest whole number first and checks the `int` range afterwards: 3e9 passes
    // `WholeNumber` but is refused by `FitsInt`.
    const auto whole = WholeNumber(AsFloat());
    if (!whole || !FitsInt(*whole)) RaiseInvalid(SNotAnInteger, AsString());
    return static_cast<int>(*whole);
}

// ---- TBooleanField

void TBooleanField::Describe(TClassBuilder<TBooleanField>& field) {
    field.Property("DisplayValues", &TBooleanField::DisplayValues, &TBooleanField::SetDisplayValues);
}

TBooleanField::TBooleanField(const TInit& init) : TField(init, TFieldType::ftBoolean) {
    // Fills the two texts from the start; left empty, they would make `AsString` return nothing
    // for both values.
    SetDisplayValues({});
}

// `trueText_` and `falseText_` are derived from `displayValues_` here alone, so the three must
// change together.
void TBooleanField::SetDisplayValues(const std::string& values) {
    displayValues_ = values;
    if (values.empty()) {
        trueText_ = STextTrue;
        falseText_ = STextFalse;
        return;
    }
    // Splits at the first ";" only: "Yes;No" gives "Yes" and "No", and "A;B;C" gives "A" and
    // "B;C". Without a ";" the whole string is the true text, since `substr` accepts `npos` as a
    // length.
    const std::size_t separator = values.find(';');
    trueText_ = values.substr(0, separator);
    falseText_ = separator == std::string::npos ? std::string() : values.substr(separator + 1);
}

bool TBooleanField::AsBoolean() const {
    const TFieldValue& value = Value();
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    return false;
}

void TBooleanField::SetAsBoolean(bool value) {
    SetValue(value);
}

std::string TBooleanField::AsString() const {
    if (IsNull()) return {};
    return AsBoolean() ? trueText_ : falseText_;
}

void TBooleanField::SetAsString(const std::string& text) {
    if (text.empty()) {
        // The empty text is null, unless it is the text of one of the two values.
        if (falseText_.empty()) return SetAsBoolean(false);
        // With ";No" the true text is the empty one, so empty input means true.
        if (trueText_.empty()) return SetAsBoolean(true);
        return Clear();
    }
    const auto begins = [&text](const std::string& whole) {
        // The length test comes first, so input longer than the whole text never matches: for
        // "Yes", "y" and "YE" do but "yess" doesn't.
        return text.size() <= whole.size() && CompareText(text, std::string_view(whole).substr(0, text.size())) == 0;
    };
    // The order settles a beginning that both texts share: with "Open;Off", "o" gives false and
    // "op" gives true.
    if (begins(falseText_)) return SetAsBoolean(false);
    if (begins(trueText_)) return SetAsBoolean(true);
    RaiseInvalid(SNotABoolean, text);
}

int TBooleanField::DefaultWidth() const {
    return static_cast<int>(std::max(trueText_.size(), falseText_.size()));
}

// ---- TDateTimeField

void TDateTimeField::Describe(TClassBuilder<TDateTimeField>& field) {
    field.Property("DisplayFormat", &TDateTimeField::DisplayFormat, &TDateTimeField::SetDisplayFormat);
}

TDateTimeField::TDateTimeField(const TInit& init) : TField(init, TFieldType::ftDateTime) {}

void TDateTimeField::SetDisplayFormat(const std::string& format) {
    displayFormat_ = format;
}

TDateTime TDateTimeField::AsDateTime() const {
    const TFieldValue& value = Value();
    if (const auto* date = std::get_if<double>(&value)) return *date;
    return 0;
}

void TDateTimeField::SetAsDateTime(TDateTime value) {
    // From 1 January of the year 1 to the last moment of 9999.
    constexpr TDateTime kFirst = -693'593;
    constexpr TDateTime kEnd = 2'958'466;
    // Before day 0 the fraction still counts forward as time of day, so 18:00 on the first day is
    // -693593.75. Truncating before the comparison lets such times through, where a plain `value <
    // kFirst` would refuse them. The upper bound is exclusive: 2958465.99 is accepted and 2958466
    // isn't.
    if (!std::isfinite(value) || std::trunc(value) < kFirst || value >= kEnd)
        RaiseInvalid(SNotADateTime, FloatToStr(value));
    SetValue(value);
}

std::string TDateTimeField::AsString() const {
    return IsNull() ? std::string() : DateTimeToStr(AsDateTime());
}

void TDateTimeField::SetAsString(const std::string& text) {
    if (Trim(text).empty()) return Clear();
    const auto value = TryStrToDateTime(Trim(text));
    if (!value) RaiseInvalid(SNotADateTime, text);
    SetAsDateTime(*value);
}

std::string TDateTimeField::GetText(bool displayText) const {
    if (IsNull()) return {};
    // The display format is used only for shown text. The edit text keeps the form of `AsString`,
    // which `SetAsString` parses, whereas a pattern may leave out parts of the date.
    if (displayText && !displayFormat_.empty()) return FormatDateTime(displayFormat_, AsDateTime());
    return AsString();
}

// ---- TBlobField

void TBlobField::Describe(TClassBuilder<TBlobField>&) {}

TBlobField::TBlobField(const TInit& init) : TBlobField(init, TFieldType::ftBlob) {}

TBlobField::TBlobField(const TInit& init, TFieldType type) : TField(init, type) {}

int TBlobField::BlobSize() const {
    const TFieldValue& value = Value();
    const auto* bytes = std::get_if<std::string>(&value);
    // Sizes beyond the range of `int` are reported as its maximum; null gives 0.
    return bytes ? static_cast<int>(std::min<std::size_t>(bytes->size(), std::numeric_limits<int>::max())) : 0;
}

void TBlobField::LoadFromStream(TStream& stream) {
    // Takes what lies between the stream's current position and its end, not the whole stream. A
    // position past the end counts as nothing left instead of turning into a huge unsigned size.
    std::string bytes(static_cast<std::size_t>(std::max<std::int64_t>(stream.Size() - stream.Position(), 0)), '\0');
    stream.ReadBuffer(bytes.data(), bytes.size());
    SetValue(std::move(bytes));
}

void TBlobField::SaveToStream(TStream& stream) const {
    const std::string bytes = AsString();
    stream.WriteText(bytes);
}

void TBlobField::LoadFromFile(const std::string& fileName) {
    TFileStream file(fileName, TFileMode::fmOpenRead);
    LoadFromStream(file);
}

void TBlobField::SaveToFile(const std::string& fileName) const {
    TFileStream file(fileName, TFileMode::fmCreate);
    SaveToStream(file);
}

void TBlobField::Assign(const TPersistent& source) {
    // Memo fields derive from `TBlobField`, so they are accepted here too.
    if (source.InheritsFrom(TBlobField::Class())) {
        const auto& blob = static_cast<const TBlobField&>(source);
        // Null is passed on as null; `AsString` alone would give the empty text and lose the
        // difference.
        if (blob.IsNull()) return Clear();
        return SetValue(blob.AsString());
    }
    if (source.InheritsFrom(TBitmap::Class())) {
        const auto& bitmap = static_cast<const TBitmap&>(source);
        if (bitmap.Empty()) return Clear();
        TMemoryStream bytes;
        bitmap.SaveToStream(bytes);
        return SetValue(bytes.Text());
    }
    TField::Assign(source);
}

void TBlobField::AssignTo(TPersistent& target) const {
    // Only bitmaps are handled here, the counterpart of the bitmap branch in `Assign`; other
    // targets go to the base class.
    if (!target.InheritsFrom(TBitmap::Class())) return TField::AssignTo(target);
    auto& bitmap = static_cast<TBitmap&>(target);
    const std::string bytes = AsString();
    // Null and zero bytes both end up as a default bitmap, because an empty stream holds no
    // picture to read.
    if (bytes.empty()) {
        bitmap.Assign(TBitmap());
        return;
    }
    // The braces matter: with parentheses around `bytes` this line would declare a function
    // instead of a stream.
    TMemoryStream stream(std::string_view{bytes});
    bitmap.LoadFromStream(stream);
}

std::string TBlobField::GetText(bool) const {
    // The case of the letters is the only sign of whether there is a value. The parameter is
    // ignored, so the edit text is this marker too.
    return IsNull() ? "(blob)" : "(BLOB)";
}

// ---- TMemoField

void TMemoField::Describe(TClassBuilder<TMemoField>&) {}

TMemoField::TMemoField(const TInit& init) : TBlobField(init, TFieldType::ftMemo) {}

std::string TMemoField::GetText(bool displayText) const {
    // Unlike a plain blob, a memo gives its real content for editing and the marker only for
    // display.
    if (!displayText) return AsString();
    return IsNull() ? "(memo)" : "(MEMO)";
}

// ----

const TClass& FieldClass(TFieldType type) {
    // There is no `default`, so compilers that check enum switches can point out a new field type
    // that has no case here.
    switch (type) {
        case TFieldType::ftString: return TStringField::Class();
        case TFieldType::ftInteger: return TIntegerField::Class();
        case TFieldType::ftBoolean: return TBooleanField::Class();
        case TFieldType::ftFloat: return TFloatField::Class();
        case TFieldType::ftDateTime: return TDateTimeField::Class();
        case TFieldType::ftBlob: return TBlobField::Class();
        case TFieldType::ftMemo: return TMemoField::Class();
        case TFieldType::ftUnknown: break;
    }
    return TField::Class();
}

}  // namespace ryx
