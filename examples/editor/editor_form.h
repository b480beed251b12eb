#pragma once

#include <ryx/platform/ui/form.h>

#include <string>

/// Edits one text file at a time. It asks before a change would be lost, remembers the files opened last in its File
/// menu, and its place on the screen from one run to the next.
class TEditorForm : public ryx::TForm {
    RYX_CLASS(TEditorForm, ryx::TForm)
    static void Describe(ryx::TClassBuilder<TEditorForm>&);

public:
    using TForm::TForm;

    /// Empty for a text that has never been saved.
    const std::string& FileName() const { return fileName_; }

    /// Shows the file's text; false, after saying why, when it cannot be read.
    bool OpenFile(const std::string& fileName);
    /// False when it could not be written, or the user cancelled.
    bool SaveFile();

private:
    void NewClick(ryx::TObject* sender);
    void OpenClick(ryx::TObject* sender);
    void SaveClick(ryx::TObject* sender);
    void SaveAsClick(ryx::TObject* sender);
    void ExitClick(ryx::TObject* sender);
    void RecentClick(ryx::TObject* sender, const std::string& fileName, bool& remove);
    void TrayClick(ryx::TObject* sender);
    void CloseAsked(ryx::TObject* sender, bool& canClose);

    bool SaveFileAs();
    /// Asks whether to save a changed text first; false when the user cancelled.
    bool MayDropText();
    void ShowName();

    std::string fileName_;
};
