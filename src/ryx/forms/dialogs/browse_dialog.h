#pragma once

#include <ryx/foundation/base/ryx_component.h>
#include <ryx/foundation/core/placement.h>
#include <ryx/platform/ui/form.h>

#include <shtypes.h>

#include <string>

namespace ryx {

/// The shell's flags of the browser, and two of the component's own: `doShowPath` writes the path of each selection
/// into the status line, which it brings with it; `doEnableOK` has the browser open with its OK button enabled rather
/// than disabled. `doAllowEdit` adds an edit box whose text the browser checks.
RYX_ENUM(TRYXBrowseDlgOption, doBrowseForComputer, doBrowseForPrinter, doDontGoBelowDomain, doReturnFileSysAncestors,
         doReturnFileSysDirs, doStatusText, doShowFiles, doAllowEdit, doShowPath, doEnableOK);
using TRYXBrowseDlgOptions = TSet<TRYXBrowseDlgOption>;

/// The root of the browser's tree: one of the shell's special folders, or `bfoDesktopExpanded`, the desktop with all
/// that it holds.
RYX_ENUM(TRYXSystemFolders, bfoDesktop, bfoDesktopExpanded, bfoPrograms, bfoControlPanel, bfoPrinters, bfoPersonal,
         bfoFavorites, bfoStartup, bfoRecent, bfoSendto, bfoRecycleBin, bfoStartMenu, bfoDesktopDirectory,
         bfoMyComputer, bfoNetwork, bfoNetworkNeighborhood, bfoInternet, bfoFonts, bfoTemplates, bfoCommonStartMenu,
         bfoCommonPrograms, bfoCommonStartup, bfoCommonDesktopDirectory, bfoAppData, bfoPrintHood);

/// With the browser's window, the path of the selected item (empty for one that has none) and the item, which is
/// the browser's and lasts only for the call.
using TRYXBrowseDlgSelectionChangeEvent =
    TEvent<void(TObject* sender, HWND dialogHandle, const std::string& path, LPCITEMIDLIST item)>;
/// With the name that the user typed, which is no folder. Setting `cancel` keeps the browser open.
using TRYXBrowseDlgEditValidateEvent = TEvent<void(TObject* sender, const std::string& path, bool& cancel)>;

/// Lets the user choose a folder in the shell's folder browser, which it places, titles and keeps in step with its
/// properties while it is open.
class RYX_API TRYXBrowseDlg : public TRYXComponent {
    RYX_CLASS(TRYXBrowseDlg, TRYXComponent)
    static void Describe(TClassBuilder<TRYXBrowseDlg>&);

public:
    static constexpr TRYXBrowseDlgOptions kDefaultOptions{TRYXBrowseDlgOption::doReturnFileSysDirs,
                                                          TRYXBrowseDlgOption::doShowPath};

    explicit TRYXBrowseDlg(const TInit& init) : TRYXComponent(init) {}

    /// The browser window's caption; empty keeps the system's.
    const std::string& CaptionTitle() const { return captionTitle_; }
    void SetCaptionTitle(const std::string& title) { captionTitle_ = title; }
    /// The text above the tree.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { caption_ = caption; }
    TRYXSystemFolders StartFolder() const { return startFolder_; }
    void SetStartFolder(TRYXSystemFolders folder) { startFolder_ = folder; }
    TRYXBrowseDlgOptions Options() const { return options_; }
    void SetOptions(TRYXBrowseDlgOptions options) { options_ = options; }

    /// The folder that the browser selects when it opens, and the one chosen once it has closed with OK (empty for a
    /// place that is no folder of the file system). Set while the browser is open, it moves the selection.
    const std::string& SelectedFolder() const { return selectedFolder_; }
    void SetSelectedFolder(const std::string& path);

    TRYXDlgPosition Position() const { return position_; }
    void SetPosition(TRYXDlgPosition position) { position_ = position; }
    TRYXDlgPosRel RelatePos() const { return relatePos_; }
    void SetRelatePos(TRYXDlgPosRel relative) { relatePos_ = relative; }

    /// The text of the status line. With `doShowPath` each selection sets it, shortened, so it holds the last one
    /// after a run, and the next run starts with it.
    const std::string& StatusText() const { return statusText_; }
    void SetStatusText(const std::string& text);

    /// The shell's name of the folder chosen in the last run that ended with OK.
    const std::string& DisplayName() const { return displayName_; }

    /// The browser's window while it is open, else null.
    HWND Handle() const { return handle_; }

    /// Runs the browser over the owner, when that is a form, or else over the main form. True when the user chose.
    bool Execute();
    bool ExecuteEnh(TForm* ownerForm);

    /// These tell the open browser to select the item, or to enable or disable its OK button.
    void SetSelected(LPCITEMIDLIST item);
    void EnableOKButton(bool enable);

    /// The shell's item of an existing folder, which the caller frees with `CoTaskMemFree`. False, and null, for a
    /// path that names no folder or that the shell cannot read.
    static bool ConvertPathToItemIDList(const std::string& path, LPITEMIDLIST& item);

    /// Fires once the browser's window is ready and placed.
    TNotifyEvent OnInit;
    TRYXBrowseDlgSelectionChangeEvent OnSelectionChanged;
    TRYXBrowseDlgEditValidateEvent OnValidate;

protected:
    /// The browser has opened.
    virtual void DoInit();
    /// Its selection has changed to `item`.
    virtual void DoSelectionChange(LPCITEMIDLIST item);

    void BeforeDestruction() override;

    /// The browser's callback, with the component as `data`. It keeps exceptions from the shell.
    static int CALLBACK BrowseCallback(HWND window, UINT msg, LPARAM lParam, LPARAM data);

private:
    int Validate(const std::string& typed);

    std::string captionTitle_;
    std::string caption_;
    std::string selectedFolder_;
    std::string statusText_;
    std::string displayName_;
    HWND handle_ = nullptr;
    TRYXSystemFolders startFolder_ = TRYXSystemFolders::bfoDesktopExpanded;
    TRYXBrowseDlgOptions options_ = kDefaultOptions;
    TRYXDlgPosition position_ = TRYXDlgPosition::bpCenter;
    TRYXDlgPosRel relatePos_ = TRYXDlgPosRel::brActiveWindow;
};

}  // namespace ryx
