/*
 * Holds the named values of a statement and converts them between kinds. A `TParam` keeps its
 * declared type apart from its value: the `As` getters go by the kind that the value really has,
 * while the `SetAs` setters set both. `AsBoolean` and `AsDateTime` lean on `AsFloat`, which leans
 * on `AsInteger`, so null ends as 0 in one place. `TParams` finds its items by name without regard
 * to case, and `Rebuild` fits the list to a new set of names.
 */
#include <ryx/platform/data/params.h>

#include <ryx/platform/components/filer.h>
#include <ryx/platform/components/reader.h>
#include <ryx/platform/components/writer.h>
#include <ryx/platform/data/data_texts.h>
#include <ryx/platform/runtime/float_text.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/runtime/text.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace ryx {

// ---- TParam

void TParam::Describe(TClassBuilder<TParam>& param) {
    param.Property("Name", &TParam::Name, &TParam::SetName);
    param.Property("DataType", &TParam::DataType, &TParam::SetDataType).Default(TFieldType::ftUnknown);
}

void TParam::SetName(const std::string& name) {
    if (SetField(name_, name)) Changed(false);
}

void TParam::SetDataType(TFieldType type) {
    if (SetField(dataType_, type)) Changed(false);
}

// Leaves `dataType_` as it is and, unlike a new name or type, does not call `Changed`.
void TParam::SetValue(TFieldValue value) {
    value_ = std::move(value);
}

void TParam::RaiseMismatch(std::string_view kind) const {
    throw EDatabaseError(Format(SParamTypeMismatch, name_, kind));
}

// A date-time is held as a double and so comes out as a number, not as a date; a blob gives its
// bytes unchanged.
std::string TParam::AsString() const {
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    if (const auto* number = std::get_if<std::int64_t>(&value_)) return std::to_string(*number);
    if (const auto* number = std::get_if<double>(&value_)) return FloatToStr(*number);
    if (const auto* flag = std::get_if<bool>(&value_)) return *flag ? "True" : "False";
    return {};
}

std::int64_t TParam::AsInteger() const {
    if (const auto* number = std::get_if<std::int64_t>(&value_)) return *number;
    if (const auto* flag = std::get_if<bool>(&value_)) return *flag ? 1 : 0;
    if (const auto* number = std::get_if<double>(&value_)) {
        // The bound stays below the largest 64-bit integer, about 9.22e18, because casting a
        // larger double is undefined. 3.0 gives 3, while 2.5, an infinity or a NaN raises.
        if (std::isfinite(*number) && std::abs(*number) < 9.2e18 && std::nearbyint(*number) == *number)
            return static_cast<std::int64_t>(*number);
        RaiseMismatch("Integer");
    }
    if (const auto* text = std::get_if<std::string>(&value_)) {
        const std::string trimmed = Trim(*text);
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number);
        // The whole trimmed text must be a number: " 42 " gives 42, but "42x" stops before its end
        // and raises, as do empty text, "+5" and a number beyond 64 bits.
        if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size()) RaiseMismatch("Integer");
        return number;
    }
    return 0;
}

double TParam::AsFloat() const {
    if (const auto* number = std::get_if<double>(&value_)) return *number;
    if (const auto* text = std::get_if<std::string>(&value_)) {
        const auto number = TryStrToFloat(*text);
        if (!number) RaiseMismatch("Float");
        return static_cast<double>(*number);
    }
    // What is left is an integer, a Boolean or null, none of which raises in `AsInteger`.
    return static_cast<double>(AsInteger());
}

bool TParam::AsBoolean() const {
    if (const auto* flag = std::get_if<bool>(&value_)) return *flag;
    // Text is refused here, even "True", so what `AsString` makes of a Boolean can't be read back
    // as one. Numbers count as true unless they are 0.
    if (std::holds_alternative<std::string>(value_)) RaiseMismatch("Boolean");
    return AsFloat() != 0;
}

TDateTime TParam::AsDateTime() const {
    // Text and Booleans are refused before `AsFloat` could convert them: "1.5" or true would
    // otherwise pass as a date. Null gives 0.
    if (std::holds_alternative<std::string>(value_) || std::holds_alternative<bool>(value_)) RaiseMismatch("DateTime");
    return AsFloat();
}

void TParam::SetAsString(const std::string& text) {
    SetDataType(TFieldType::ftString);
    SetValue(text);
}

void TParam::SetAsInteger(std::int64_t value) {
    SetDataType(TFieldType::ftInteger);
    SetValue(value);
}

void TParam::SetAsFloat(double value) {
    SetDataType(TFieldType::ftFloat);
    SetValue(value);
}

void TParam::SetAsBoolean(bool value) {
    SetDataType(TFieldType::ftBoolean);
    SetValue(value);
}

void TParam::SetAsDateTime(TDateTime value) {
    SetDataType(TFieldType::ftDateTime);
    SetValue(value);
}

void TParam::SetAsBlob(const std::string& bytes) {
    SetDataType(TFieldType::ftBlob);
    SetValue(bytes);
}

// Copies the fields directly rather than through the setters, so that name, type and value are all
// in place when `Changed` is called once.
void TParam::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TParam*>(&source);
    if (!other) return Inherited::Assign(source);
    name_ = other->name_;
    dataType_ = other->dataType_;
    value_ = other->value_;
    Changed(false);
}

// A form file holds the value after the type, in the kind of value that it has; a whole number beyond 32 bits, for
// which it has no kind, as its digits.
void TParam::DefineProperties(TFiler& filer) {
    Inherited::DefineProperties(filer);
    const auto read = [this](TReader& reader) {
        switch (reader.NextValue()) {
            case TValueType::vaFalse:
            case TValueType::vaTrue: value_ = reader.ReadBoolean(); break;
            case TValueType::vaInt8:
            case TValueType::vaInt16:
            case TValueType::vaInt32: value_ = std::int64_t{reader.ReadInteger()}; break;
            case TValueType::vaExtended: value_ = static_cast<double>(reader.ReadFloat()); break;
            default: {
                value_ = reader.ReadString();
                // Brings back a whole number that was written as digits, such as 5000000000. It
                // needs `dataType_` to have been read already; under another type the digits stay
                // text. Digits that are no integer raise.
                if (dataType_ == TFieldType::ftInteger) value_ = AsInteger();
            }
        }
    };
    const auto write = [this](TWriter& writer) {
        if (const auto* flag = std::get_if<bool>(&value_)) return writer.WriteBoolean(*flag);
        if (const auto* number = std::get_if<double>(&value_)) return writer.WriteFloat(*number);
        if (const auto* number = std::get_if<std::int64_t>(&value_)) {
            // `WriteInteger` is given an int, so a number outside its range would be cut by the
            // cast.
            if (*number >= std::numeric_limits<int>::min() && *number <= std::numeric_limits<int>::max())
                return writer.WriteInteger(static_cast<int>(*number));
            return writer.WriteString(std::to_string(*number));
        }
        writer.WriteString(std::get<std::string>(value_));
    };
    // Null is marked as nothing to store; `write` relies on that, since its last `std::get` would
    // throw on a null.
    filer.DefineProperty("Value", read, write, !IsNull());
}

// ---- TParams

void TParams::Describe(TClassBuilder<TParams>&) {}

TParams::TParams(TPersistent* owner) : TCollectionOf<TParam>(owner) {}

TParam& TParams::Add(const std::string& name, TFieldType type) {
    TParam& param = TCollectionOf<TParam>::Add();
    param.SetName(name);
    param.SetDataType(type);
    return param;
}

// A linear search; if several items share a name, the first is found.
const TParam* TParams::FindParam(std::string_view name) const {
    for (const TParam& param : *this) {
        if (CompareText(param.Name(), name) == 0) return &param;
    }
    return nullptr;
}

// Casting the const away is allowed because this overload is called on a list that is not const
// itself.
TParam* TParams::FindParam(std::string_view name) {
    return const_cast<TParam*>(std::as_const(*this).FindParam(name));
}

const TParam& TParams::ParamByName(std::string_view name) const {
    const TParam* param = FindParam(name);
    if (!param) throw EDatabaseError(Format(SParamNotFound, name));
    return *param;
}

TParam& TParams::ParamByName(std::string_view name) {
    return const_cast<TParam&>(std::as_const(*this).ParamByName(name));
}

void TParams::Rebuild(const std::vector<std::string>& names) {
    // The old items are copied first, since `Clear` would take their types and values along.
    TParams kept;
    kept.Assign(*this);
    Batch([&] {
        Clear();
        for (const std::string& name : names) {
            // Looks in the list being built, so a name used twice gets one item: "id", "Name",
            // "ID" gives "id" and "Name".
            if (FindParam(name)) continue;
            if (const TParam* old = kept.FindParam(name)) {
                // `Assign` copies the name too, so an item that stays keeps its old spelling even
                // where the statement now writes it in another case.
                TCollectionOf<TParam>::Add().Assign(*old);
            } else {
                Add(name);
            }
        }
    });
}

}  // namespace ryx
