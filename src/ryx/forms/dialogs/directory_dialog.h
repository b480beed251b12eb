#pragma once

#include <ryx/forms/dialogs/base_dialog.h>

#include <string>

namespace ryx {

class TDirectoryListBox;
class TDriveComboBox;

/// Lets the user choose a folder from a folder tree and a list of drives, and with `AllowNewDir` make a new one.
class RYX_API TRYXDirDlg : public TRYXBaseDialog {
    RYX_CLASS(TRYXDirDlg, TRYXBaseDialog)
    static void Describe(TClassBuilder<TRYXDirDlg>&);

public:
    explicit TRYXDirDlg(const TInit& init);

    /// The folder that the dialog opens at, and after OK the one chosen, in upper case. One that does not exist opens
    /// the current folder.
    const std::string& Path() const { return path_; }
    void SetPath(const std::string& path) { path_ = path; }

    /// Whether a button offers to make a new folder in the open one.
    bool AllowNewDir() const { return allowNewDir_; }
    void SetAllowNewDir(bool allow) { allowNewDir_ = allow; }

    /// Whether the open folder is shown above the tree.
    bool ShowLabelDir() const { return showLabelDir_; }
    void SetShowLabelDir(bool show) { showLabelDir_ = show; }

    bool Execute() override { return ExecuteEnh(nullptr); }
    /// True when the user pressed OK. The form goes over `ownerForm`, or else where `RelatePos` says.
    bool ExecuteEnh(TForm* ownerForm);

    /// Runs the dialog with `caption` from `dir`, and on OK sets `dir` to the choice.
    void GetDir(const std::string& caption, std::string& dir);

    /// While the dialog is open, its tree and its drives; else null.
    TDirectoryListBox* DirectoryList() const;
    TDriveComboBox* DriveBox() const;

    /// Fires in place of the warning when a new folder cannot be made.
    TNotifyEvent OnFolderError;

protected:
    /// The handlers of the drive box and the new-folder button.
    void drivecomboChange(TObject* sender);
    void newPathClick(TObject* sender);
    /// Fires `OnFolderError`, or else warns that the folder could not be made.
    void RaiseError();

private:
    TWeakPtr<TDirectoryListBox> directoryList_;
    TWeakPtr<TDriveComboBox> driveBox_;
    std::string path_;
    bool allowNewDir_ = false;
    bool showLabelDir_ = false;
};

}  // namespace ryx
