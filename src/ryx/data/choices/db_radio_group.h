#pragma once

#include <ryx/controls/windowed/groups/radio_group.h>
#include <ryx/data/base/field_link.h>

#include <string>

namespace ryx {

/// The radio group bound to one field of a data set: the button whose value is the field's text is the selected one.
///
/// A button's value is its line of `Values`, or its caption where that line is missing or empty. Values are compared
/// exactly, case included; a field text that no button has selects none.
class RYX_API TRYXDBRadioGroup : public TRYXCustomRadioGroup, public TRYXFieldLink {
    RYX_CLASS(TRYXDBRadioGroup, TRYXCustomRadioGroup)
    static void Describe(TClassBuilder<TRYXDBRadioGroup>&);

public:
    explicit TRYXDBRadioGroup(const TInit& init);

    /// The link's own: it keeps the user from changing the field, whatever the field allows.
    bool ReadOnly() const { return Link().ReadOnly(); }
    void SetReadOnly(bool readOnly) { Link().SetReadOnly(readOnly); }

    /// The captions of the buttons.
    void SetItems(const TStrings& items);

    /// The values that the buttons stand for, a line each.
    TStrings& Values() { return values_; }
    void SetValues(const TStrings& values);

    /// The value that button `index` stands for; empty for an index beyond the buttons.
    std::string GetButtonValue(int index) const;

    /// The value shown: the field's text, or the one the user chose.
    const std::string& Value() const { return value_; }
    /// Selects the first button with this value, or none, and fires `OnChange` when the value differs.
    void SetValue(const std::string& value);

    bool CanModify() override;

    /// Fires when the value has changed, by the user or by the record.
    TNotifyEvent OnChange;

protected:
    void Click() override;
    void KeyPress(char& key) override;
    void Dispatch(TMessage& message) override;

private:
    void DataChange(TObject* sender);
    void UpdateData(TObject* sender);
    void SelectButtonOf(const std::string& value);
    void Exit();

    TStringList values_;
    std::string value_;
    bool settingValue_ = false;
};

}  // namespace ryx
