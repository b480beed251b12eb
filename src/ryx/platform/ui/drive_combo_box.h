#pragma once

#include <ryx/platform/ui/combo_box.h>
#include <ryx/platform/ui/directory_list_box.h>

namespace ryx {

/// Lists the drives of the computer, each as its letter in lower case and its volume's name or, for a network drive,
/// the share that it stands for. Choosing one sets `Drive`, and with it that of `DirList`.
class RYX_API TDriveComboBox : public TCustomComboBox {
    RYX_CLASS(TDriveComboBox, TCustomComboBox)
    static void Describe(TClassBuilder<TDriveComboBox>&);

public:
    explicit TDriveComboBox(const TInit& init);

    /// The chosen drive's letter, in upper case. It starts as the current folder's; setting one that is not in the
    /// list changes nothing. When `DirList` cannot open the new drive's folder, or `OnChange` raises, the box goes
    /// back to the drive that it had and the exception goes on.
    char Drive() const { return drive_; }
    void SetDrive(char drive);

    /// A directory list that follows each change of the drive from now on, and takes the box along to the drive of
    /// each folder that it opens.
    TDirectoryListBox* DirList() const { return dirList_; }
    void SetDirList(TDirectoryListBox* list);

    /// Reads the drives and their names again.
    void Rescan();

protected:
    /// Takes the drive of the chosen item, and then fires `OnChange`.
    void Change() override;

private:
    int IndexOfDrive(char drive) const;

    std::vector<char> drives_;  ///< The letters of the items.
    TWeakPtr<TDirectoryListBox> dirList_;
    char drive_ = '\0';
};

}  // namespace ryx
