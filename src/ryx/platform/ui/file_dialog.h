#pragma once

#include <ryx/platform/components/strings.h>
#include <ryx/platform/system/window_hook.h>
#include <ryx/platform/ui/common_dialog.h>
#include <ryx/platform/ui/form.h>

#include <optional>
#include <string>
#include <vector>

namespace ryx {

/// `ofReadOnly` ticks the box for opening read-only, and comes back as the user left it; `ofHideReadOnly` hides that
/// box. `ofOverwritePrompt` and `ofCreatePrompt` ask before a file is replaced or made; `ofPathMustExist` and
/// `ofFileMustExist` refuse a name that leads nowhere. `ofAllowMultiSelect` lets the user choose several files, which
/// `Files` then lists. `ofExtensionDifferent` comes back set when the name's extension is not `DefaultExt`.
/// `ofNoChangeDir` keeps the program's current folder, `ofShowHelp` adds a Help button, `ofNoValidate` lets names
/// with invalid characters pass, `ofShareAware` lets a file that another program holds be chosen,
/// `ofNoReadOnlyReturn` refuses a read-only file, `ofNoTestFileCreate` leaves the file untried,
/// `ofNoNetworkButton` hides the network button, `ofNoLongNames` shows short names, `ofOldStyleDialog` shows the
/// dialog without the explorer's list, and `ofNoDereferenceLinks` gives a shortcut itself rather than its target.
RYX_ENUM(TOpenOption, ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate,
         ofAllowMultiSelect, ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt, ofShareAware,
         ofNoReadOnlyReturn, ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames, ofOldStyleDialog,
         ofNoDereferenceLinks);
using TOpenOptions = TSet<TOpenOption>;

/// Windows' dialog for choosing a file to open.
class RYX_API TOpenDialog : public TCommonDialog {
    RYX_CLASS(TOpenDialog, TCommonDialog)
    static void Describe(TClassBuilder<TOpenDialog>&);

public:
    explicit TOpenDialog(const TInit& init);

    /// The extension that the dialog adds to a name that the user types without one; a leading dot is dropped.
    const std::string& DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(const std::string& extension);

    /// The name that the dialog starts with, and the file that the user chose: with `ofAllowMultiSelect` the first.
    /// While the dialog is open, the choice that it shows as it tells of a new selection or asks `OnCanClose`; a
    /// refused or cancelled choice gives way to the name before it.
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& name) { fileName_ = name; }

    /// The files chosen, with their folders. Each run clears it; while the dialog is open, those that it shows, as
    /// `FileName` follows them.
    TStrings& Files() { return files_; }
    const TStrings& Files() const { return files_; }

    /// Pairs of a description and its patterns, all parted by "|": "Texts (*.txt)|*.txt|All files|*.*".
    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& filter) { filter_ = filter; }

    /// The pair of `Filter` that is chosen, from 1; the user's choice comes back here. While the dialog is open, the
    /// one that it shows.
    int FilterIndex() const { return filterIndex_; }
    void SetFilterIndex(int index) { filterIndex_ = index; }

    /// The folder that the dialog shows first; empty is the current folder.
    const std::string& InitialDir() const { return initialDir_; }
    void SetInitialDir(const std::string& folder) { initialDir_ = folder; }

    TOpenOptions Options() const { return options_; }
    void SetOptions(TOpenOptions options) { options_ = options; }

    /// The dialog's caption; empty gives Windows' own.
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }

    /// True when the user chose a file. The Help button shows `HelpContext`.
    bool Execute() override;

    /// Asked before the dialog accepts the chosen file; false keeps it open, and so does an exception, which is
    /// reported.
    TCloseQueryEvent OnCanClose;
    /// Fire while the dialog is open, when the user has gone to another folder, chosen another file or chosen another
    /// pair of `Filter`. The old-style dialog tells of none of these, nor asks `OnCanClose`.
    TNotifyEvent OnFolderChange;
    TNotifyEvent OnSelectionChange;
    TNotifyEvent OnTypeChange;

protected:
    /// `Execute` with the library's function that shows the dialog.
    bool Run(BOOL(WINAPI* show)(LPOPENFILENAMEA));

    UINT_PTR HookMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void BeforeDestruction() override;

private:
    void TakeResult(const OPENFILENAMEA& request, const std::string& buffer);
    /// The name and the files from the library's buffer of chosen names.
    void TakeFiles(const std::string& buffer);
    /// The name and the files from the dialog's name field and folder, as they stand while it is open.
    void ReadChoice();
    void SetChoice(const std::string& fileName, const std::vector<std::string>& files);
    void FrameMessage(TMessage& message);

    TStringList files_;
    std::string defaultExt_;
    std::string fileName_;
    std::string filter_;
    std::string initialDir_;
    std::string title_;
    TOpenOptions options_ = {TOpenOption::ofHideReadOnly};
    int filterIndex_ = 1;
    /// Sees the Help button of the explorer's window, which does not tell every hook of it.
    std::optional<TWindowHook> frameHook_;
};

/// Windows' dialog for choosing a name to save a file under.
class RYX_API TSaveDialog : public TOpenDialog {
    RYX_CLASS(TSaveDialog, TOpenDialog)
    static void Describe(TClassBuilder<TSaveDialog>&);

public:
    using TOpenDialog::TOpenDialog;

    /// True when the user chose a name.
    bool Execute() override;
};

}  // namespace ryx
