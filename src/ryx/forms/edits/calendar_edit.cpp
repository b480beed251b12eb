/*
 * A date edit that passes its text to a calendar dialog and takes the chosen date back. The button
 * is added once construction is over, and the date mask is set both before the stored properties
 * are read and after loading.
 */
#include <ryx/forms/edits/calendar_edit.h>

#include <ryx/controls/graphic/buttons/glyph_kind.h>
#include <ryx/forms/dialogs/calendar_dialog.h>

namespace ryx {

void TRYXCalendarEdit::Describe(TClassBuilder<TRYXCalendarEdit>& edit) {
    using T = TRYXCalendarEdit;
    edit.Publish("AutoSize", "CustomButtonWidth", "CustomButtonStyle");
    edit.Property("CloseDlgOnDblClick", &T::CloseDlgOnDblClick, &T::SetCloseDlgOnDblClick).Default(false);
    edit.Property("AddActualDateButton", &T::AddActualDateButton, &T::SetAddActualDateButton).Default(false);
    edit.Publish("ReadOnly");
}

void TRYXCalendarEdit::AfterConstruction() {
    Inherited::AfterConstruction();
    TRYXSpecialButton& button = CustomButtons().Add();
    button.SetGlyph(RYXGetGlyphKind(TRYXGlyphKind::gkCalender));
    // The click is wired to the inner speed button, and only when there is one.
    if (TRYXSpeedButton* speed = button.Btn()) speed->OnClick = {this, &TRYXCalendarEdit::DoOnBrowseClick};
}

void TRYXCalendarEdit::ReadState(TReader& reader) {
    // The stored date is taken as a date only while the date mask is in force.
    SetMaskType(TRYXMaskType::meDate);
    Inherited::ReadState(reader);
}

void TRYXCalendarEdit::Loaded() {
    Inherited::Loaded();
    // Set again so that the date mask holds whatever the stored properties made of it.
    SetMaskType(TRYXMaskType::meDate);
}

void TRYXCalendarEdit::DoOnBrowseClick(TObject*) {
    const auto dialog = Create<TRYXCalendarDlg>();
    dialog->SetDate(Text());
    dialog->SetActualDateButton(addActualDateButton_);
    dialog->SetCloseOnDblClick(closeDlgOnDblClick_);
    // The edit may be on its way out by the time the dialog closes, and then its text is left
    // alone.
    if (dialog->Execute() && !IsDestroying()) SetText(dialog->Date());
}

}  // namespace ryx
