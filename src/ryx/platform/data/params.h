#pragma once

#include <ryx/platform/components/collection.h>
#include <ryx/platform/data/record.h>
#include <ryx/platform/runtime/date_time.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace ryx {

/// A named value that a statement takes where its text says ":Name". The driver is handed the value itself, never
/// text made from it.
///
/// Setting a value through one of the `As` setters also makes `DataType` that kind; reading it as another kind
/// converts where that is plain and raises `EDatabaseError` where it is not. Null reads as the empty text, 0 and false.
class RYX_API TParam : public TCollectionItem {
    RYX_CLASS(TParam, TCollectionItem)
    static void Describe(TClassBuilder<TParam>&);

public:
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);

    /// The kind of value that the driver is told of; ftUnknown goes as text.
    TFieldType DataType() const { return dataType_; }
    void SetDataType(TFieldType type);

    const TFieldValue& Value() const { return value_; }
    void SetValue(TFieldValue value);
    bool IsNull() const { return ryx::IsNull(value_); }
    void Clear() { SetValue({}); }

    std::string AsString() const;
    void SetAsString(const std::string& text);
    std::int64_t AsInteger() const;
    void SetAsInteger(std::int64_t value);
    double AsFloat() const;
    void SetAsFloat(double value);
    bool AsBoolean() const;
    void SetAsBoolean(bool value);
    TDateTime AsDateTime() const;
    void SetAsDateTime(TDateTime value);
    /// Bytes of any length; the driver is told that they are binary.
    void SetAsBlob(const std::string& bytes);

    std::string DisplayName() const override { return name_; }
    void Assign(const TPersistent& source) override;

protected:
    void DefineProperties(TFiler& filer) override;

private:
    [[noreturn]] void RaiseMismatch(std::string_view kind) const;

    std::string name_;
    TFieldType dataType_ = TFieldType::ftUnknown;
    TFieldValue value_;
};

class RYX_API TParams : public TCollectionOf<TParam> {
    RYX_CLASS(TParams, TCollection)
    static void Describe(TClassBuilder<TParams>&);

public:
    explicit TParams(TPersistent* owner = nullptr);

    TParam& Add(const std::string& name, TFieldType type = TFieldType::ftUnknown);

    /// The parameter of that name, whatever its case; null when there is none.
    TParam* FindParam(std::string_view name);
    const TParam* FindParam(std::string_view name) const;
    /// As `FindParam`, but raises `EDatabaseError` when there is none.
    TParam& ParamByName(std::string_view name);
    const TParam& ParamByName(std::string_view name) const;

    /// Makes the list that of `names`, in their order and each once, keeping the type and value of those that stay.
    void Rebuild(const std::vector<std::string>& names);
};

}  // namespace ryx
