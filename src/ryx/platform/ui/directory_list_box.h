#pragma once

#include <ryx/platform/ui/label.h>
#include <ryx/platform/ui/list_box.h>

#include <string>
#include <vector>

namespace ryx {

class TDriveComboBox;

/// Shows a folder as a tree: its drive's root and each folder down to it, open, and then the folders in it, closed. A
/// double click or Enter on an item opens that folder.
class RYX_API TDirectoryListBox : public TCustomListBox {
    RYX_CLASS(TDirectoryListBox, TCustomListBox)
    static void Describe(TClassBuilder<TDirectoryListBox>&);

public:
    explicit TDirectoryListBox(const TInit& init);

    /// The open folder, without a backslash at its end unless it is a root such as "C:\". It starts as the current
    /// folder. Setting a relative path takes it from the current folder, and the empty text means the current folder
    /// itself; one that names no folder raises `EInOutError` and changes nothing. A drive box that has this list as
    /// its `DirList` follows it to another drive.
    const std::string& Directory() const { return directory_; }
    void SetDirectory(const std::string& directory);

    /// The letter of the open folder's drive, in upper case; 0 on a network path. Setting another drive opens its
    /// current folder.
    char Drive() const;
    void SetDrive(char drive);

    /// A label that shows the open folder, shortened with "..." to fit it or, when it sizes itself, to fit the list.
    TLabel* DirLabel() const { return dirLabel_; }
    void SetDirLabel(TLabel* label);

    /// The folder that an item stands for.
    std::string ItemPath(int index) const;

    /// Reads the folders again from the disk, keeping the one that is open.
    void Rescan();

    /// Opens the folder of the chosen item.
    void OpenCurrent();

    /// Fires after `Directory` has changed.
    TNotifyEvent OnChange;

protected:
    /// Fires `OnChange`.
    virtual void Change();

    void BoundsChanged(const TRect& before) override;
    void DblClick() override;
    void KeyPress(char& key) override;
    void DrawItem(int index, TRect rect, TOwnerDrawState state) override;
    void Loaded() override;

private:
    friend class TDriveComboBox;

    void ShowDirectory();
    void ShowLabel();
    void ShowDrive();

    std::string directory_;
    /// The folders from the root down to the open one, each a whole path; the root ends in a backslash.
    std::vector<std::string> open_;
    std::vector<std::string> inside_;  ///< The names of the folders in the open one.
    TWeakPtr<TLabel> dirLabel_;
    TWeakPtr<TDriveComboBox> driveBox_;  ///< The drive box that names this list as its `DirList`.
};

/// `path` shortened to fit `width` in the canvas's font: whole folders in its middle give way to "...", and the drive
/// and the last name stay as long as anything does.
RYX_API std::string MinimizeName(std::string_view path, TCanvas& canvas, int width);

}  // namespace ryx
