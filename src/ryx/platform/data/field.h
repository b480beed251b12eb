#pragma once

#include <ryx/platform/components/component.h>
#include <ryx/platform/data/record.h>
#include <ryx/platform/runtime/date_time.h>

#include <string>

namespace ryx {

class TDataSet;
class TField;
class TStream;

using TFieldNotifyEvent = TEvent<void(TField* sender)>;
/// Gives the text of a field: the one to show when `displayText` is true, else the one to edit.
using TFieldGetTextEvent = TEvent<void(TField* sender, std::string& text, bool displayText)>;
using TFieldSetTextEvent = TEvent<void(TField* sender, const std::string& text)>;

/// One column of a data set, seen through the data set's current record. The data set makes its fields when it opens
/// and frees them when it closes, so a pointer to one is only good while the data set stays open (a `TWeakPtr` notices
/// that it has gone).
///
/// Reading a field gives the value of the current record; writing one needs the data set in edit or insert mode.
/// `Text` is the form in which a user edits the value, `DisplayText` the one in which it is shown; both can be replaced
/// through `OnGetText`. A value that the field cannot take raises `EDatabaseError` and leaves the record as it was.
class RYX_API TField : public TComponent {
    RYX_CLASS(TField, TComponent)
    static void Describe(TClassBuilder<TField>&);

public:
    explicit TField(const TInit& init);

    /// The data set that made the field; null for one made by hand, which holds no value.
    TDataSet* DataSet() const { return dataSet_; }
    TFieldType DataType() const { return dataType_; }

    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(const std::string& name);

    /// The place of the field's value in each record, from 1; it stays when `Index` moves the field.
    int FieldNo() const { return fieldNo_; }

    /// The field's place among the data set's fields, from 0. Setting it moves the field there.
    int Index() const;
    void SetIndex(int index);

    /// The most characters of a string field; 0 for the other kinds.
    int Size() const { return size_; }
    void SetSize(int size);

    /// What a grid heads the column with: the field name unless set.
    std::string DisplayLabel() const { return displayLabel_.empty() ? fieldName_ : displayLabel_; }
    void SetDisplayLabel(const std::string& label);

    /// How many characters wide a grid shows the field.
    int DisplayWidth() const { return displayWidth_ > 0 ? displayWidth_ : DefaultWidth(); }
    void SetDisplayWidth(int width);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

    /// Whether a record can be posted only with a value here.
    bool Required() const { return required_; }
    void SetRequired(bool required) { required_ = required; }

    /// Whether the field may be written: it is not read-only and its data set can be modified.
    bool CanModify() const;

    virtual bool IsBlob() const { return false; }

    /// Whether a user may type `c` into the field's text.
    virtual bool IsValidChar(char c) const;

    /// The bytes that a record buffer of the classic kind would give the field.
    virtual int DataSize() const { return 0; }

    bool IsNull() const;
    void Clear();

    /// The value as the data set holds it: empty for null.
    const TFieldValue& Value() const;
    void SetValue(TFieldValue value);

    std::string Text() const { return ProvideText(false); }
    void SetText(const std::string& text);
    std::string DisplayText() const { return ProvideText(true); }

    /// Null reads as the empty text, 0, false and 0. A value of the wrong kind raises `EDatabaseError`.
    virtual std::string AsString() const;
    virtual void SetAsString(const std::string& text);
    virtual int AsInteger() const;
    virtual void SetAsInteger(int value);
    virtual double AsFloat() const;
    virtual void SetAsFloat(double value);
    virtual bool AsBoolean() const;
    virtual void SetAsBoolean(bool value);
    virtual TDateTime AsDateTime() const;
    virtual void SetAsDateTime(TDateTime value);

    /// After the value has changed.
    TFieldNotifyEvent OnChange;
    /// Before a new value is stored: a handler that raises keeps the old one. It can read the new value.
    TFieldNotifyEvent OnValidate;
    /// Gives the text in place of the field's own, starting from the empty text.
    TFieldGetTextEvent OnGetText;
    /// Takes the place of `SetAsString` for `SetText`.
    TFieldSetTextEvent OnSetText;

protected:
    TField(const TInit& init, TFieldType type);

    /// The text without `OnGetText`: `AsString` unless a kind says otherwise.
    virtual std::string GetText(bool displayText) const;

    /// The characters that `DisplayWidth` gives when it is not set.
    virtual int DefaultWidth() const { return 10; }

    [[noreturn]] void RaiseMismatch(std::string_view type) const;
    [[noreturn]] void RaiseInvalid(const TResourceString& text, std::string_view value) const;

private:
    friend class TDataSet;

    std::string ProvideText(bool displayText) const;

    TDataSet* dataSet_ = nullptr;
    TFieldType dataType_ = TFieldType::ftUnknown;
    std::string fieldName_;
    std::string displayLabel_;
    int fieldNo_ = 0;
    int size_ = 0;
    int displayWidth_ = 0;
    bool visible_ = true;
    bool readOnly_ = false;
    bool required_ = false;
};

/// Splits a list of field names at ";", from `position` on, and moves `position` past the name and its separator.
/// The blanks around a name are dropped. At the end of the list the result is empty.
RYX_API std::string ExtractFieldName(std::string_view names, std::size_t& position);

}  // namespace ryx
