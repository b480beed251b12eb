#pragma once

#include <ryx/forms/common_dialogs/form_common_dialog.h>

#include <memory>
#include <string>

/// The shell's item identifier list, which the shell's headers define.
struct _ITEMIDLIST;  // NOLINT(bugprone-reserved-identifier)

namespace ryx {

using TRYXItemIdList = _ITEMIDLIST;

/// `bfFileSysDirsOnly` allows only folders of the file system, `bfDontGoBelowDomain` keeps the tree above the network's
/// domains, `bfStatusText` gives the browser a status line, `bfFileSysAncestors` allows only what holds such folders,
/// `bfBrowseForComputer` and `bfBrowseForPrinter` choose a computer or a printer, and `bfShowPathInStatusArea` shows
/// the chosen folder's path in the status line.
RYX_ENUM(TRYXFormFolderDialogOption, bfFileSysDirsOnly, bfDontGoBelowDomain, bfStatusText, bfFileSysAncestors,
         bfBrowseForComputer, bfBrowseForPrinter, bfShowPathInStatusArea);
using TRYXFormFolderDialogOptions = TSet<TRYXFormFolderDialogOption>;

/// The special folder at which the browser's tree starts; `sfoDesktopExpanded` is the desktop with its contents open.
RYX_ENUM(TRYXFormShellFolder, sfoDesktopExpanded, sfoDesktop, sfoPrograms, sfoControlPanel, sfoPrinters, sfoPersonal,
         sfoFavorites, sfoStartup, sfoRecent, sfoSendto, sfoRecycleBin, sfoStartMenu, sfoDesktopDirectory,
         sfoMyComputer, sfoNetwork, sfoNetworkNeighborhood, sfoFonts, sfoTemplates, sfoCommonStartMenu,
         sfoCommonPrograms, sfoCommonStartup, sfoCommonDesktopDirectory, sfoAppData, sfoPrintHood);

/// The shell's folder browser with the form as its background. It keeps the chosen folder as an item list of the
/// shell, which it owns, and as a path.
class RYX_API TRYXFormFolderDialog : public TRYXFormCommonDialog {
    RYX_CLASS(TRYXFormFolderDialog, TRYXFormCommonDialog)
    static void Describe(TClassBuilder<TRYXFormFolderDialog>&);

public:
    explicit TRYXFormFolderDialog(const TInit& init);

    /// The text above the tree; while the browser is open it changes at once.
    void SetTitle(const std::string& title) override;
    TRYXFormShellFolder RootFolder() const { return rootFolder_; }
    void SetRootFolder(TRYXFormShellFolder folder);
    /// Choosing a computer starts the tree at the network and drops the options for folders and printers; choosing a
    /// printer drops those for folders and computers. `bfShowPathInStatusArea` brings `bfStatusText` with it.
    TRYXFormFolderDialogOptions Options() const { return options_; }
    void SetOptions(TRYXFormFolderDialogOptions options);

    /// While the browser is open, the chosen folder, and setting it chooses another; else the folder that the next
    /// run starts at.
    std::string Directory() const;
    void SetDirectory(const std::string& folder);
    /// The text of the browser's status line.
    const std::string& StatusText() const { return statusText_; }
    void SetStatusText(const std::string& text);
    /// The chosen item, null when there is none, and its path, empty when it has none.
    const TRYXItemIdList* SelectionPIDL() const { return selection_.get(); }
    const std::string& SelectionPath() const { return selectionPath_; }
    /// The chosen item's picture in the system's image list (-1 before a run), and its name as the shell shows it.
    int ImageIndex() const { return imageIndex_; }
    const std::string& DisplayName() const { return displayName_; }

    /// True when a folder was chosen.
    bool Execute() override;

    /// While the browser is open: choose an item by path or by item list, and enable or disable its OK button.
    void SetSelectionPath(const std::string& path) const;
    void SetSelectionPIDL(const TRYXItemIdList* item) const;
    void EnableOK(bool enable) const;

    /// The selection changed to an item with a path of the file system. What it throws is dropped.
    TNotifyEvent OnChange;

protected:
    void ValidateBounds() override;
    TSize DefaultSize() const override;
    void DoShow() override;
    void BeforeDestruction() override;

    virtual void BFFMInitialized(HWND window);
    /// `item` belongs to the browser; the dialog keeps a copy.
    virtual void BFFMSelChanged(const TRYXItemIdList* item);

private:
    struct TShellFree {
        void operator()(TRYXItemIdList* item) const;
    };
    using TItemList = std::unique_ptr<TRYXItemIdList, TShellFree>;

    static int CALLBACK BrowseCallback(HWND window, UINT msg, LPARAM lParam, LPARAM data);
    /// Keeps `item` as the selection, freeing the one before, and takes its path.
    void ReplaceSelection(TItemList item);

    TRYXFormFolderDialogOptions options_{TRYXFormFolderDialogOption::bfFileSysDirsOnly,
                                         TRYXFormFolderDialogOption::bfStatusText,
                                         TRYXFormFolderDialogOption::bfShowPathInStatusArea};
    TItemList root_;
    TItemList selection_;
    std::string startFolder_;
    std::string selectionPath_;
    TRYXFormShellFolder rootFolder_ = TRYXFormShellFolder::sfoDesktopExpanded;
    int imageIndex_ = -1;
    std::string displayName_;
    std::string statusText_;
};

}  // namespace ryx
