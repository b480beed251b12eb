/*
 * Keeps one text in a memo together with the name of its file, and guards it against loss. The
 * memo's modified flag tells whether there is something to lose, and `fileName_` tells where to
 * save it, empty meaning not named yet. Whatever would replace the text goes through `MayDropText`
 * first, which may in turn save. A change of `fileName_` is followed by `ShowName`, so that the
 * caption and the tray hint keep up.
 */
#include "editor_form.h"

#include <ryx/controls/windowed/memo/custom_memo.h>
#include <ryx/forms/dialogs/message_routines.h>
#include <ryx/forms/system/tray_icon.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/path.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/file_dialog.h>

using namespace ryx;

void TEditorForm::Describe(TClassBuilder<TEditorForm>& form) {
    using T = TEditorForm;
    form.Method("NewClick", &T::NewClick);
    form.Method("OpenClick", &T::OpenClick);
    form.Method("SaveClick", &T::SaveClick);
    form.Method("SaveAsClick", &T::SaveAsClick);
    form.Method("ExitClick", &T::ExitClick);
    form.Method("RecentClick", &T::RecentClick);
    form.Method("TrayClick", &T::TrayClick);
    form.Method("CloseAsked", &T::CloseAsked);
}

bool TEditorForm::OpenFile(const std::string& fileName) {
    try {
        Component<TRYXMemo>("Memo").LoadFromFile(fileName);
    } catch (const Exception& error) {
        RYXMessageDlg(error.Message(), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, 0);
        return false;
    }
    // The name changes only after the load has succeeded, so a failed one leaves the former name
    // in place.
    fileName_ = fileName;
    Component<TRYXMemo>("Memo").SetModified(false);
    ShowName();
    return true;
}

bool TEditorForm::SaveFile() {
    // `SaveFileAs` calls back here once it has stored a name, and that name is what ends the round
    // trip.
    if (fileName_.empty()) return SaveFileAs();
    try {
        Component<TRYXMemo>("Memo").SaveToFile(fileName_);
    } catch (const Exception& error) {
        RYXMessageDlg(error.Message(), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, 0);
        return false;
    }
    Component<TRYXMemo>("Memo").SetModified(false);
    return true;
}

bool TEditorForm::SaveFileAs() {
    auto& dialog = Component<TSaveDialog>("SaveDialog");
    dialog.SetFileName(fileName_);
    if (!dialog.Execute()) return false;
    fileName_ = dialog.FileName();
    ShowName();
    return SaveFile();
}

bool TEditorForm::MayDropText() {
    if (!Component<TRYXMemo>("Memo").Modified()) return true;
    const std::string name = fileName_.empty() ? "the new text" : ExtractFileName(fileName_);
    switch (RYXMessageDlg("Save the changes to " + name + "?", TMsgDlgType::mtConfirmation,
                          {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel}, 0)) {
        // A save that fails or is cancelled returns false, so the text stays.
        case mrYes: return SaveFile();
        case mrNo: return true;
        // Cancel ends here, and so does any other result: only a clear Yes or No lets the text go.
        default: return false;
    }
}

void TEditorForm::ShowName() {
    const std::string name = fileName_.empty() ? "Untitled" : ExtractFileName(fileName_);
    SetCaption(name + " - Editor");
    Component<TRYXTrayIcon>("TrayIcon").SetHint(Caption());
}

void TEditorForm::NewClick(TObject*) {
    if (!MayDropText()) return;
    Component<TRYXMemo>("Memo").Lines().Clear();
    // Without this, the emptied memo could still count as changed and bring up the question again.
    Component<TRYXMemo>("Memo").SetModified(false);
    fileName_.clear();
    ShowName();
}

void TEditorForm::OpenClick(TObject*) {
    auto& dialog = Component<TOpenDialog>("OpenDialog");
    // The question comes before the dialog; when the user cancels it, no file is asked for.
    if (MayDropText() && dialog.Execute()) OpenFile(dialog.FileName());
}

void TEditorForm::SaveClick(TObject*) {
    SaveFile();
}

void TEditorForm::SaveAsClick(TObject*) {
    SaveFileAs();
}

void TEditorForm::ExitClick(TObject*) {
    Close();
}

// When the user keeps the current text, `remove` is left as the caller set it.
void TEditorForm::RecentClick(TObject*, const std::string& fileName, bool& remove) {
    // A file that has gone since leaves the list.
    if (MayDropText()) remove = !OpenFile(fileName);
}

void TEditorForm::TrayClick(TObject*) {
    Application().Restore();
    Application().BringToFront();
}

void TEditorForm::CloseAsked(TObject*, bool& canClose) {
    canClose = MayDropText();
}
