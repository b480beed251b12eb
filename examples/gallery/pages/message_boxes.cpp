/*
 * Shows a message box in three ways and opens a folder browser, each from its own handler. The
 * question and the browser report their outcome through `Say`, which writes it into a label on the
 * page; the other two ignore the result.
 */
#include "pages/message_boxes.h"

#include <ryx/controls/graphic/labels/simple_label.h>
#include <ryx/forms/dialogs/browse_dialog.h>
#include <ryx/forms/dialogs/message_box.h>
#include <ryx/forms/dialogs/message_routines.h>

namespace ryx::gallery {

void TMessageBoxesPage::Describe(TClassBuilder<TMessageBoxesPage>& page) {
    using T = TMessageBoxesPage;
    page.Method("ShowInformation", &T::ShowInformation);
    page.Method("AskQuestion", &T::AskQuestion);
    page.Method("ShowThroughRoutine", &T::ShowThroughRoutine);
    page.Method("ChooseFolder", &T::ChooseFolder);
}

void TMessageBoxesPage::ShowInformation(TObject*) {
    Component<TRYXMessageBoxDlg>("Box").MessageDlg(
        "The gallery has found 100% of its pages.\nEach shows a group of components.", TMsgDlgType::mtInformation,
        {TMsgDlgBtn::mbOK}, 0);
}

void TMessageBoxesPage::AskQuestion(TObject*) {
    // `MB_DEFBUTTON2` makes No the default button, so pressing Enter at once answers No.
    const int answer = Component<TRYXMessageBoxDlg>("Box").MessageBox("Save the changes to \"notes.txt\"?", "Editor",
                                                                      MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
    // Whatever is neither `IDYES` nor `IDNO` counts as Cancel.
    const char* said = answer == IDYES ? "Yes" : answer == IDNO ? "No" : "Cancel";
    Say("Answer", std::string("You answered ") + said + ".");
}

void TMessageBoxesPage::ShowThroughRoutine(TObject*) {
    RYXMessageDlg("Any part of the program that shows its messages through the routines gets this look.",
                  TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel}, 0);
}

void TMessageBoxesPage::ChooseFolder(TObject*) {
    auto& browser = Component<TRYXBrowseDlg>("Browser");
    if (browser.Execute()) {
        // The dialog can be accepted with an empty folder name, so success alone does not mean
        // that there is a path to show.
        Say("Folder", browser.SelectedFolder().empty() ? "A place that is no folder" : browser.SelectedFolder());
    } else {
        Say("Folder", "No folder chosen.");
    }
}

void TMessageBoxesPage::Say(std::string_view label, const std::string& text) {
    Component<TRYXSimpleLabel>(label).SetCaption(text);
}

}  // namespace ryx::gallery
