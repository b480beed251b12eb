#pragma once

#include <ryx/forms/common_dialogs/form_common_dialog.h>
#include <ryx/platform/components/strings.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace ryx {

/// As the system's file dialogs take them: `ofReadOnly` ticks the read-only box and comes back as the user left it,
/// `ofHideReadOnly` hides it; `ofOverwritePrompt` and `ofCreatePrompt` ask before a file is replaced or made;
/// `ofPathMustExist` and `ofFileMustExist` refuse names that lead nowhere; `ofAllowMultiSelect` lets several files be
/// chosen; `ofExtensionDifferent` comes back set when the extension is not `DefaultExt`.
RYX_ENUM(TRYXFormOpenOption, ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate,
         ofAllowMultiSelect, ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt, ofShareAware,
         ofNoReadOnlyReturn, ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames, ofNoDereferenceLinks);
using TRYXFormOpenOptions = TSet<TRYXFormOpenOption>;

/// The file dialog's own controls, which can be hidden one by one.
RYX_ENUM(TRYXVisibleControls, ccOkButton, ccCancelButton, ccHelpButton, ccFolderCombo, ccFileNameEdit,
         ccFileTypeComboBox, ccReadOnlyCheckBox, ccLookInLabel, ccFileNameLabel, ccFileTypeLabel);
using TRYXVisibleControlsSet = TSet<TRYXVisibleControls>;

/// The files of a multiple choice as the system returns it: the folder, then the names, parted by `separator`. One
/// entry alone is the one file; a name that starts with "\" or with a drive ("D:\") keeps its own folder.
RYX_API std::vector<std::string> RYXSplitFileChoice(const std::string& buffer, char separator);
/// The names typed into a file dialog's name field: the whole text, or each text in double quotes, when it is longer
/// than one character.
RYX_API std::vector<std::string> RYXSplitTypedNames(const std::string& text);
/// A start folder without its trailing delimiter, unless that is a drive's root or the folder's only character.
RYX_API std::string RYXTrimInitialDir(const std::string& folder);
/// Where a click on toolbar button `index` (from 1) lands, for a toolbar of four equal buttons.
RYX_API int RYXToolBarButtonX(int index, int clientLeft, int clientWidth);

/// The system's dialog for opening a file, with the form round its controls: they take the placeholder's place.
class RYX_API TRYXFormOpenDialog : public TRYXFormCommonDialog {
    RYX_CLASS(TRYXFormOpenDialog, TRYXFormCommonDialog)
    static void Describe(TClassBuilder<TRYXFormOpenDialog>&);

public:
    explicit TRYXFormOpenDialog(const TInit& init);

    /// The extension added to a name typed without one; while the dialog is open it takes effect at once.
    const std::string& DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(const std::string& extension);
    /// The name that the dialog starts with and the chosen one; while the dialog is open the path that it shows.
    std::string FileName() const;
    void SetFileName(const std::string& name) { fileName_ = name; }
    /// Pairs of a description and a pattern, all parted by "|".
    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& filter) { filter_ = filter; }
    /// From 1; while the dialog is open, the one that it shows.
    int FilterIndex() const;
    void SetFilterIndex(int index) { filterIndex_ = index; }
    const std::string& InitialDir() const { return initialDir_; }
    void SetInitialDir(const std::string& folder) { initialDir_ = RYXTrimInitialDir(folder); }
    TRYXFormOpenOptions Options() const { return options_; }
    void SetOptions(TRYXFormOpenOptions options) { options_ = options; }
    TRYXVisibleControlsSet VisibleControls() const { return visibleControls_; }
    void SetVisibleControls(TRYXVisibleControlsSet controls);

    /// The chosen files; while the dialog is open with `ofAllowMultiSelect`, those typed into its name field.
    TStrings& Files();
    /// Kept for the application; the dialog does not use it.
    TStrings& HistoryList() { return historyList_; }
    void SetHistoryList(const TStrings& lines) { historyList_.Assign(lines); }

    /// True when a file was chosen.
    bool Execute() override;

    /// While the dialog is open: the folder that it shows (else empty), and its toolbar (else null).
    std::string GetDirectory() const;
    HWND GetToolBarHandle() const;
    /// Clicks button `index` (from 1) of the toolbar.
    void ToolBarButtonClick(int index) const;
    void ShowToolBar(bool show) const;
    /// Reads the typed names into `Files`.
    void UpdateFiles();

    TNotifyEvent OnFolderChange;
    TNotifyEvent OnSelectionChange;
    TNotifyEvent OnTypeChange;
    TNotifyEvent OnShareViolation;
    /// Asked before the dialog accepts a file: false keeps it open.
    TCloseQueryEvent OnFileOK;

protected:
    bool DoExecute(BOOL(WINAPI* dialogFunction)(LPOPENFILENAMEA));
    HGLOBAL GetDialogTemplateHandle() override;
    void ValidateBounds() override;
    TSize DefaultSize() const override;
    void DialogMessage(TMessage& message) override;
    void DoShow() override;
    void DefineProperties(TFiler& filer) override;

    virtual void DoSelectionChange();
    virtual void DoFolderChange();
    virtual void DoTypeChange();
    virtual void DoShareViolation();
    virtual bool DoFileOk();

private:
    struct TGlobalFree {
        void operator()(HGLOBAL memory) const { GlobalFree(memory); }
    };

    std::string CurrentFilePath() const;
    void TakeChoice(const std::string& buffer, DWORD flags, int filterIndex);

    TStringList historyList_;
    TRYXFormOpenOptions options_{TRYXFormOpenOption::ofHideReadOnly};
    std::string filter_;
    int filterIndex_ = 1;
    int currentFilterIndex_ = 1;
    std::string initialDir_;
    std::string defaultExt_;
    std::string fileName_;
    TStringList files_;
    TRYXVisibleControlsSet visibleControls_ =
        TRYXVisibleControlsSet::FromBits((1U << kEnumCount<TRYXVisibleControls>)-1);
    std::unique_ptr<std::remove_pointer_t<HGLOBAL>, TGlobalFree> template_;
};

/// The system's dialog for choosing a name to save under, with the form round its controls.
class RYX_API TRYXFormSaveDialog : public TRYXFormOpenDialog {
    RYX_CLASS(TRYXFormSaveDialog, TRYXFormOpenDialog)
    static void Describe(TClassBuilder<TRYXFormSaveDialog>&) {}

public:
    using TRYXFormOpenDialog::TRYXFormOpenDialog;

    /// True when a name was chosen.
    bool Execute() override;
};

}  // namespace ryx
