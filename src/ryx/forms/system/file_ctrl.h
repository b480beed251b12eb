#pragma once

#include <ryx/foundation/base/ryx_component.h>
#include <ryx/platform/graphics/icon.h>
#include <ryx/platform/graphics/image_list.h>
#include <ryx/platform/runtime/win32.h>

#include <commctrl.h>

#include <string>

namespace ryx {

RYX_ENUM(TRYXFileCtrlAttribute, fcaArchive, fcaDirectory, fcaHidden, fcaNormal, fcaOffline, fcaReadonly, fcaSystem,
         fcaTemporary, fcaCompressed);
using TRYXFileCtrlAttributes = TSet<TRYXFileCtrlAttribute>;

/// How the shell copies, moves, renames and deletes: what it asks first, what it shows meanwhile, and whether deleted
/// files go to the recycle bin.
RYX_ENUM(TRYXFileOpFlag, ffFilesOnly, ffNoActionConfirm, ffNoMKDIRConfirm, ffRenameFileOnCollision, ffShowNoErrors,
         ffShowNoProgress, ffSimpleProgress, ffUseRecycleBin);
using TRYXFileOpFlags = TSet<TRYXFileOpFlag>;

RYX_ENUM(TRYXFileOperation, foCopy, foRename, foMove, foDelete);

/// One file: its attributes, size, times, kind and icons, always read afresh from the file system; and copying,
/// moving, renaming and deleting files as the shell does it, with its questions and progress as `Options` ask.
///
/// Whatever asks about a file that is not there, or that cannot be opened, gets an empty text, 0 or an empty set.
class RYX_API TRYXFileCtrl : public TRYXComponent {
    RYX_CLASS(TRYXFileCtrl, TRYXComponent)
    static void Describe(TClassBuilder<TRYXFileCtrl>&);

public:
    explicit TRYXFileCtrl(const TInit& init) : TRYXComponent(init) {}

    /// Held with its full path. The name of a file that does not exist is ignored.
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& fileName);

    TRYXFileCtrlAttributes GetAttributes() const;
    /// Sets the attributes, when they differ from the file's. Compression cannot be switched this way.
    void SetAttributes(TRYXFileCtrlAttributes attributes);

    TRYXFileOpFlags Options() const { return options_; }
    void SetOptions(TRYXFileOpFlags options) { options_ = options; }

    /// In bytes; `INT_MAX` from 2 GB on.
    int GetFileBytes() const;

    /// The creation, last access and last write time, in local time as text.
    enum TStamp { CreateStamp, AccessStamp, WriteStamp };
    std::string GetFileTimeb(int index) const;
    /// Raises `EConvertError` for a text that is no date and time, and then leaves the file alone.
    void SetFileTimeb(int index, const std::string& text);

    /// As the shell names the kind of file, or else its extension with "-Files".
    std::string GetFileType() const;

    /// The program that opens the file.
    std::string GetExecuteable() const;
    std::string GetFileIconPath() const;
    /// In the shell's lists of icons.
    int GetFileIconIndex() const;
    HIMAGELIST GetSmallIconListHandle() const;
    HIMAGELIST GetLargeIconListHandle() const;
    int GetLargeIconWidth() const;
    int GetLargeIconHeight() const;
    int GetSmallIconWidth() const;
    int GetSmallIconHeight() const;
    /// The icons that the file holds.
    int GetIconNum() const;

    std::string GetFileExtension() const;
    std::string GetFilePath() const;
    bool GetFileExist() const;
    /// The name without its folder, up to its first ".".
    std::string GetFileNameOnly() const;
    /// "a", "h", "r" and "s" for archive, hidden, read-only and system, each "-" when the file lacks it.
    std::string GetShortAttrib() const;

    /// The file's icon, as the shell shows it.
    void GetLargeFileIcon(TIcon& icon) const;
    void GetSmallFileIcon(TIcon& icon) const;
    /// An icon that the file holds; `icon` stays as it is when there is none of that index.
    void GetLargeIconFromFile(int index, TIcon& icon) const;
    void GetSmallIconFromFile(int index, TIcon& icon) const;
    /// Adds the icons that the file holds to `list`, in order.
    void ExtractIconsFromFile(TImageList& list, bool smallIcons) const;

    /// A name, or a list of names each ended by a zero character. A single name counts from the current folder. True
    /// when the shell did it all: false also when the user declined or cancelled a part of it.
    bool CopyFiles(const std::string& source, const std::string& destination);
    bool MoveFiles(const std::string& source, const std::string& destination);
    bool RenameFiles(const std::string& source, const std::string& destination);
    bool DeleteFiles(const std::string& source);

    bool FileOps(const std::string& source, const std::string& destination, TRYXFileOperation operation);

private:
    bool Exists() const;
    SHFILEINFOA ShellInfo(UINT flags) const;
    void IconFromFile(int index, TIcon& icon, bool smallIcon) const;

    std::string fileName_;
    TRYXFileOpFlags options_{TRYXFileOpFlag::ffFilesOnly, TRYXFileOpFlag::ffUseRecycleBin};
};

}  // namespace ryx
