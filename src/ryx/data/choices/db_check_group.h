#pragma once

#include <ryx/controls/windowed/groups/check_group.h>
#include <ryx/data/base/field_link.h>

namespace ryx {

/// The check group bound to an integer field of a data set, whose bits are the states of the buttons: bit i, of value
/// 2 to the power of i, for button i. A null field, or a text that is no integer, checks none.
class RYX_API TRYXDBCheckGroup : public TRYXCustomCheckGroup, public TRYXFieldLink {
    RYX_CLASS(TRYXDBCheckGroup, TRYXCustomCheckGroup)
    static void Describe(TClassBuilder<TRYXDBCheckGroup>&);

public:
    explicit TRYXDBCheckGroup(const TInit& init);

    /// The link's own: it keeps the user from changing the field, whatever the field allows.
    bool ReadOnly() const { return Link().ReadOnly(); }
    void SetReadOnly(bool readOnly) { Link().SetReadOnly(readOnly); }

    bool CanModify() override;

protected:
    int GetFieldValue() const override;
    void Click() override;
    void KeyPress(char& key) override;
    void Dispatch(TMessage& message) override;

private:
    void DataChange(TObject* sender);
    void UpdateData(TObject* sender);
    int FieldBits() const;
};

}  // namespace ryx
