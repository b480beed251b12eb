/*
 * Opens a system dialog chosen by the clicked button and writes what came of it on the page. The
 * button's `Tag` is the key throughout: `DialogClass` turns it into a class, `OpenDialog` builds
 * and runs an object of that class on a temporary form, and `Outcome` puts the result into words
 * for the label with the same number. A `Tag` of 3, for instance, runs the font dialog and reports
 * in "Result3".
 */
#include "pages/common_dialogs.h"

#include <ryx/controls/graphic/labels/simple_label.h>
#include <ryx/forms/common_dialogs/form_color_font_dialogs.h>
#include <ryx/forms/common_dialogs/form_file_dialogs.h>
#include <ryx/forms/common_dialogs/form_folder_dialog.h>
#include <ryx/forms/common_dialogs/form_ole_dialogs.h>
#include <ryx/forms/common_dialogs/form_print_dialogs.h>
#include <ryx/platform/graphics/color.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/ui/button.h>

#include <string>

namespace ryx::gallery {
namespace {

/// The classes of the tiles, in their order.
const TClass* DialogClass(int index) {
    // These numbers must agree with the buttons' tags and the numbers of the result labels. A
    // number outside 0 to 9 gives null, on which `OpenDialog` returns without doing anything.
    switch (index) {
        case 0: return &TRYXFormOpenDialog::Class();
        case 1: return &TRYXFormSaveDialog::Class();
        case 2: return &TRYXFormColorDialog::Class();
        case 3: return &TRYXFormFontDialog::Class();
        case 4: return &TRYXFormPageSetupDialog::Class();
        case 5: return &TRYXFormPrinterSetupDialog::Class();
        case 6: return &TRYXFormPrintCommDialog::Class();
        case 7: return &TRYXFormFolderDialog::Class();
        case 8: return &TRYXFormChangeIconDialog::Class();
        case 9: return &TRYXFormInsertObjectDialog::Class();
        default: return nullptr;
    }
}

/// What the dialog gave back, in a few words.
std::string Outcome(TRYXFormCommonDialog& dialog, bool confirmed) {
    // Tested before `confirmed`, so that an OLE dialog reports its own code even when it was not
    // confirmed.
    if (auto* ole = dynamic_cast<TRYXFormOLEDialog*>(&dialog)) return ole->ErrorCodeAsStr();
    if (!confirmed) return "Cancelled.";
    // A `dynamic_cast` matches derived classes too, so a class that needs an answer of its own
    // must be tested ahead of its base.
    if (auto* file = dynamic_cast<TRYXFormOpenDialog*>(&dialog)) return file->FileName();
    if (auto* color = dynamic_cast<TRYXFormColorDialog*>(&dialog)) return ColorToString(color->Color());
    if (auto* font = dynamic_cast<TRYXFormFontDialog*>(&dialog)) {
        return Format("%s, %d points", font->Font().Name(), font->Font().Size());
    }
    if (auto* folder = dynamic_cast<TRYXFormFolderDialog*>(&dialog)) return folder->Directory();
    if (auto* page = dynamic_cast<TRYXFormPageSetupDialog*>(&dialog)) {
        return Format("Paper %d by %d", page->PaperSize().X, page->PaperSize().Y);
    }
    // Reached by a confirmed dialog that none of the casts above matched.
    return "Confirmed.";
}

}  // namespace

void TCommonDialogsPage::Describe(TClassBuilder<TCommonDialogsPage>& page) {
    page.Method("OpenDialog", &TCommonDialogsPage::OpenDialog);
}

/// A form of its own holds the dialog: the system lays the whole form into its window, beside its own controls.
void TCommonDialogsPage::OpenDialog(TObject* sender) {
    const auto* button = dynamic_cast<const TButton*>(sender);
    const TClass* type = button ? DialogClass(button->Tag()) : nullptr;
    // Past this point `button` is not null either, as `type` is only looked up for a button; the
    // `Tag` read after the dialog relies on that.
    if (!type) return;
    // The form lives until this method returns, so `Outcome` has to read the dialog before then.
    const auto form = Create<TForm>();
    form->SetCaption(Format("A form in the %s", type->Name()));
    auto& dialog = dynamic_cast<TRYXFormCommonDialog&>(form->Make(*type));
    dialog.SetParent(form.get());
    const bool files = dynamic_cast<TRYXFormOpenDialog*>(&dialog) != nullptr;
    if (files) dialog.SetBounds(8, 8, dialog.Width(), dialog.Height());
    // A file dialog of 400 by 300 gets a form of 660 by 316, another dialog of that size one of
    // 600 by 360. The note, placed from the lower right corner, keeps 10 pixels free on both sides
    // there.
    const int width = files ? dialog.Width() + 260 : dialog.Width() + 200;
    const int height = files ? dialog.Height() + 16 : dialog.Height() + 60;
    form->SetClientSize({width, height});
    auto& note = form->Make<TRYXSimpleLabel>();
    note.SetParent(form.get());
    note.SetBounds(width - 190, height - 50, 180, 40);
    note.SetCaption("This part of the dialog is a form of the program's own.");
    const bool confirmed = dialog.Execute();
    // A missing label is passed over, but one of another class makes the reference cast throw.
    if (auto* result = FindComponent(Format("Result%d", button->Tag()))) {
        dynamic_cast<TRYXSimpleLabel&>(*result).SetCaption(Outcome(dialog, confirmed));
    }
}

}  // namespace ryx::gallery
