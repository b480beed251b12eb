#pragma once

#include <ryx/controls/windowed/edits/mask_edit.h>

namespace ryx {

/// A date edit whose button opens the calendar dialog. It takes the date mask as it is loaded from a form file, which
/// keeps its date as a number.
class RYX_API TRYXCalendarEdit : public TRYXCustomMaskEdit {
    RYX_CLASS(TRYXCalendarEdit, TRYXCustomMaskEdit)
    static void Describe(TClassBuilder<TRYXCalendarEdit>&);

public:
    explicit TRYXCalendarEdit(const TInit& init) : TRYXCustomMaskEdit(init) {}

    /// Handed to the dialog as its `CloseOnDblClick`.
    bool CloseDlgOnDblClick() const { return closeDlgOnDblClick_; }
    void SetCloseDlgOnDblClick(bool close) { closeDlgOnDblClick_ = close; }
    /// Whether the dialog has its "Current date" button.
    bool AddActualDateButton() const { return addActualDateButton_; }
    void SetAddActualDateButton(bool add) { addActualDateButton_ = add; }

protected:
    /// The click of the button: the calendar dialog from the text, and on OK its date as the text.
    void DoOnBrowseClick(TObject* sender);

    void AfterConstruction() override;
    void ReadState(TReader& reader) override;
    void Loaded() override;

private:
    bool closeDlgOnDblClick_ = false;
    bool addActualDateButton_ = false;
};

}  // namespace ryx
