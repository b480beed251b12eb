#pragma once

#include <ryx/controls/windowed/buttons/check_box.h>
#include <ryx/data/base/field_link.h>

#include <string>
#include <string_view>

namespace ryx {

/// The three-state check box bound to one field of a data set.
///
/// A Boolean field is checked when it is true. Any other field is checked when its text is one of `ValueChecked`,
/// unchecked when it is one of `ValueUnchecked`, and grayed otherwise, as a null field is. Each list holds values
/// separated by ";", compared without regard to case; the first value of a list is the one written. A grayed box
/// writes null.
class RYX_API TRYXDBCheckBox : public TRYXCustomCheckBox, public TRYXFieldLink {
    RYX_CLASS(TRYXDBCheckBox, TRYXCustomCheckBox)
    static void Describe(TClassBuilder<TRYXDBCheckBox>&);

public:
    explicit TRYXDBCheckBox(const TInit& init);

    /// The link's own: it keeps the user from changing the field, whatever the field allows.
    bool ReadOnly() const { return Link().ReadOnly(); }
    void SetReadOnly(bool readOnly) { Link().SetReadOnly(readOnly); }

    const std::string& ValueChecked() const { return valueChecked_; }
    void SetValueCheck(const std::string& values);
    const std::string& ValueUnchecked() const { return valueUnchecked_; }
    void SetValueUncheck(const std::string& values);

    /// Whether `value` is one of the values of `list`, without regard to case. An empty list holds none.
    static bool ValueMatch(std::string_view list, std::string_view value);

    bool CanModify() override;
    void Toggle() override;

protected:
    TCheckBoxState GetFieldState() const override;
    void KeyPress(char& key) override;
    void Dispatch(TMessage& message) override;

private:
    void DataChange(TObject* sender);
    void UpdateData(TObject* sender);

    std::string valueChecked_;
    std::string valueUnchecked_;
};

}  // namespace ryx
