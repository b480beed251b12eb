#pragma once

#include <ryx/platform/data/field.h>

#include <cstdint>
#include <string>

namespace ryx {

class TStream;

/// Text of at most `Size` characters (20 unless set); a longer text is cut.
class RYX_API TStringField : public TField {
    RYX_CLASS(TStringField, TField)
    static void Describe(TClassBuilder<TStringField>&);

public:
    explicit TStringField(const TInit& init);

    int DataSize() const override { return Size() + 1; }
    void SetAsString(const std::string& text) override;
    int AsInteger() const override;
    void SetAsInteger(int value) override;
    double AsFloat() const override;
    void SetAsFloat(double value) override;
    bool AsBoolean() const override;
    void SetAsBoolean(bool value) override;
    TDateTime AsDateTime() const override;
    void SetAsDateTime(TDateTime value) override;

protected:
    int DefaultWidth() const override { return Size(); }
};

/// A whole number. `MinValue` and `MaxValue` limit it when either is not 0.
class RYX_API TIntegerField : public TField {
    RYX_CLASS(TIntegerField, TField)
    static void Describe(TClassBuilder<TIntegerField>&);

public:
    explicit TIntegerField(const TInit& init);

    int MinValue() const { return minValue_; }
    void SetMinValue(int value) { minValue_ = value; }
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int value) { maxValue_ = value; }

    /// The whole 64 bits that a database may hold; `AsInteger` raises for a value beyond 32 bits.
    std::int64_t AsLargeInt() const;
    void SetAsLargeInt(std::int64_t value);

    int DataSize() const override { return 4; }
    bool IsValidChar(char c) const override;
    std::string AsString() const override;
    void SetAsString(const std::string& text) override;
    int AsInteger() const override;
    void SetAsInteger(int value) override { SetAsLargeInt(value); }
    double AsFloat() const override { return static_cast<double>(AsLargeInt()); }
    void SetAsFloat(double value) override;
    bool AsBoolean() const override { return AsLargeInt() != 0; }
    void SetAsBoolean(bool value) override { SetAsLargeInt(value ? 1 : 0); }

private:
    int minValue_ = 0;
    int maxValue_ = 0;
};

/// A floating-point number, shown with `Precision` significant digits (15).
class RYX_API TFloatField : public TField {
    RYX_CLASS(TFloatField, TField)
    static void Describe(TClassBuilder<TFloatField>&);

public:
    explicit TFloatField(const TInit& init);

    int Precision() const { return precision_; }
    void SetPrecision(int precision);

    int DataSize() const override { return 8; }
    bool IsValidChar(char c) const override;
    std::string AsString() const override;
    void SetAsString(const std::string& text) override;
    int AsInteger() const override;
    void SetAsInteger(int value) override { SetAsFloat(value); }
    double AsFloat() const override;
    void SetAsFloat(double value) override;

private:
    int precision_ = 15;
};

/// True or false, written as the two halves of `DisplayValues`, such as "Yes;No": the texts `STextTrue` and
/// `STextFalse` while it is empty, and the empty text for false when it has no ";".
class RYX_API TBooleanField : public TField {
    RYX_CLASS(TBooleanField, TField)
    static void Describe(TClassBuilder<TBooleanField>&);

public:
    explicit TBooleanField(const TInit& init);

    const std::string& DisplayValues() const { return displayValues_; }
    void SetDisplayValues(const std::string& values);

    int DataSize() const override { return 2; }
    std::string AsString() const override;
    /// Takes any beginning of either text, whatever its case, trying the false one first; the empty text clears the
    /// field, unless it is one of the two texts.
    void SetAsString(const std::string& text) override;
    bool AsBoolean() const override;
    void SetAsBoolean(bool value) override;
    int AsInteger() const override { return AsBoolean() ? 1 : 0; }
    void SetAsInteger(int value) override { SetAsBoolean(value != 0); }

protected:
    int DefaultWidth() const override;

private:
    std::string displayValues_;
    std::string trueText_;
    std::string falseText_;
};

/// A date and a time of day. `DisplayFormat` (a pattern of `FormatDateTime`) shapes the shown text; without one it
/// is the locale's short date and long time.
class RYX_API TDateTimeField : public TField {
    RYX_CLASS(TDateTimeField, TField)
    static void Describe(TClassBuilder<TDateTimeField>&);

public:
    explicit TDateTimeField(const TInit& init);

    const std::string& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const std::string& format);

    int DataSize() const override { return 8; }
    std::string AsString() const override;
    void SetAsString(const std::string& text) override;
    double AsFloat() const override { return AsDateTime(); }
    void SetAsFloat(double value) override { SetAsDateTime(value); }
    TDateTime AsDateTime() const override;
    void SetAsDateTime(TDateTime value) override;

protected:
    std::string GetText(bool displayText) const override;
    int DefaultWidth() const override { return 18; }

private:
    std::string displayFormat_;
};

/// Bytes of any length, such as a picture. Its text is "(BLOB)", or "(blob)" while it is null; `AsString` gives the
/// bytes. A `TBitmap` assigned from it reads them as a BMP file.
class RYX_API TBlobField : public TField {
    RYX_CLASS(TBlobField, TField)
    static void Describe(TClassBuilder<TBlobField>&);

public:
    explicit TBlobField(const TInit& init);

    bool IsBlob() const override { return true; }
    int BlobSize() const;

    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream) const;
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;

    /// Takes the bytes of another blob field, or a bitmap as a BMP file.
    void Assign(const TPersistent& source) override;

protected:
    TBlobField(const TInit& init, TFieldType type);

    std::string GetText(bool displayText) const override;
    void AssignTo(TPersistent& target) const override;
};

/// Text of any length. Its `Text` is the text itself; its `DisplayText`, for a grid, is "(MEMO)", or "(memo)" while it
/// is null.
class RYX_API TMemoField : public TBlobField {
    RYX_CLASS(TMemoField, TBlobField)
    static void Describe(TClassBuilder<TMemoField>&);

public:
    explicit TMemoField(const TInit& init);

protected:
    std::string GetText(bool displayText) const override;
};

/// The class of field that holds values of `type`; `TField` itself for ftUnknown.
RYX_API const TClass& FieldClass(TFieldType type);

}  // namespace ryx
