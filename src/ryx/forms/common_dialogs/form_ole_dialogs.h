#pragma once

#include <ryx/forms/common_dialogs/form_common_dialog.h>
#include <ryx/platform/graphics/metafile.h>

#include <string>
#include <utility>
#include <vector>

namespace ryx {

/// The base of the OLE library's dialogs with a form as their background: it keeps the library's result code.
class RYX_API TRYXFormOLEDialog : public TRYXFormCommonDialog {
    RYX_CLASS(TRYXFormOLEDialog, TRYXFormCommonDialog)
    static void Describe(TClassBuilder<TRYXFormOLEDialog>&) {}

public:
    using TRYXFormCommonDialog::TRYXFormCommonDialog;

    /// The library's answer to the last run: 1 for OK, 2 for Cancel, from 100 up a fault; 1 before the first run. 0
    /// when the library or its dialog is not there.
    int ErrorCode() const { return errorCode_; }
    /// `ErrorCode` in words; empty for a code that has none.
    virtual std::string ErrorCodeAsStr() const;

protected:
    void SetErrorCode(int code) { errorCode_ = code; }
    /// The caption for the library: the form's, or a single blank.
    std::string LibraryCaption() const;
    /// Hosts the form and centres the dialog again.
    void DoShow() override;
    void ValidateBounds() override;
    /// The library's hook, for the old-style one of the frame.
    static UINT CALLBACK OleHook(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    /// Gives `metafile` the icon of a METAFILEPICT block that the library returned, and frees the block.
    static void TakePicture(HGLOBAL picture, TMetafile& metafile);

private:
    int errorCode_ = 1;
};

/// Which icon the change icon dialog starts at, and which the user chose.
RYX_ENUM(TRYXChangeIconSelect, cisDefault, cisCurrent, cisFromFile);

/// The OLE library's dialog for choosing the icon that stands for an object.
class RYX_API TRYXFormChangeIconDialog : public TRYXFormOLEDialog {
    RYX_CLASS(TRYXFormChangeIconDialog, TRYXFormOLEDialog)
    static void Describe(TClassBuilder<TRYXFormChangeIconDialog>&);

public:
    explicit TRYXFormChangeIconDialog(const TInit& init);

    TRYXChangeIconSelect Selection() const { return selection_; }
    void SetSelection(TRYXChangeIconSelect selection) { selection_ = selection; }
    bool ShowHelp() const { return showHelp_; }
    void SetShowHelp(bool show) { showHelp_ = show; }
    bool UseIconEXE() const { return useIconEXE_; }
    void SetUseIconEXE(bool use) { useIconEXE_ = use; }
    /// The program whose icons the dialog offers; at most 259 characters reach it.
    const std::string& EXEName() const { return exeName_; }
    void SetEXEName(const std::string& name) { exeName_ = name; }

    /// The current icon, and the chosen one after a run.
    TMetafile& Metafile() { return metafile_; }
    void SetMetafile(const TMetafile& metafile) { metafile_.Assign(metafile); }
    /// The class of the object whose icon is chosen.
    const CLSID& ClassId() const { return clsid_; }
    void SetClassId(const CLSID& clsid) { clsid_ = clsid; }

    /// True when the library returns OK.
    bool Execute() override;
    std::string ErrorCodeAsStr() const override;

protected:
    TSize DefaultSize() const override;
    void DoShow() override;

private:
    TRYXChangeIconSelect selection_ = TRYXChangeIconSelect::cisCurrent;
    bool showHelp_ = true;
    bool useIconEXE_ = false;
    std::string exeName_;
    TMetafile metafile_;
    CLSID clsid_{};
};

/// As the insert object dialog takes them.
RYX_ENUM(TRYXInsertObjectOption, iofShowHelp, iofCheckLink, iofCheckDisplayAsIcon, iofCreateNewObject,
         iofCreateFileObject, iofCreateLinkObject, iofDisableLink, iofVerifyServerExists, iofDisableDisplayAsIcon,
         iofHideChangeIcon, iofShowInsertControl);
using TRYXInsertObjectOptions = TSet<TRYXInsertObjectOption>;
/// What the insert object dialog starts with: a new object, one from a file, or a control.
RYX_ENUM(TRYXIOSelectedOption, iosCreateNew, iosCreateFromFile, iosCreateControl);

/// A reference of an interface that its holder keeps: taken when it is set, given back when it is replaced or the
/// holder goes.
template <class I>
class TRYXInterfaceRef {
public:
    TRYXInterfaceRef() = default;
    TRYXInterfaceRef(const TRYXInterfaceRef&) = delete;
    TRYXInterfaceRef& operator=(const TRYXInterfaceRef&) = delete;
    ~TRYXInterfaceRef() { Reset(nullptr); }

    I* Get() const { return pointer_; }
    void Reset(I* pointer) {
        if (pointer) pointer->AddRef();
        if (I* old = std::exchange(pointer_, pointer)) old->Release();
    }

private:
    I* pointer_ = nullptr;
};

/// The OLE library's dialog for inserting an object. What the library creates, it creates through `ClientSite`,
/// `Storage` and `ObjectPointer`, which belong to the caller.
class RYX_API TRYXFormInsertObjectDialog : public TRYXFormOLEDialog {
    RYX_CLASS(TRYXFormInsertObjectDialog, TRYXFormOLEDialog)
    static void Describe(TClassBuilder<TRYXFormInsertObjectDialog>&);

public:
    explicit TRYXFormInsertObjectDialog(const TInit& init);

    TRYXInsertObjectOptions Options() const { return options_; }
    void SetOptions(TRYXInsertObjectOptions options) { options_ = options; }
    TRYXIOSelectedOption Selected() const { return selected_; }
    void SetSelected(TRYXIOSelectedOption selected) { selected_ = selected; }

    /// The file that the dialog starts with and the chosen one; at most 259 characters reach it.
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& name) { fileName_ = name; }
    /// The classes that the dialog leaves out of its list.
    std::vector<CLSID>& ClsidExclude() { return clsidExclude_; }
    IID& Iid() { return iid_; }
    DWORD OleRender() const { return oleRender_; }
    void SetOleRender(DWORD render) { oleRender_ = render; }
    FORMATETC& FormatEtc() { return formatEtc_; }
    /// The dialog holds a reference of each of these until it is given another or goes.
    IOleClientSite* ClientSite() const { return clientSite_.Get(); }
    void SetClientSite(IOleClientSite* site) { clientSite_.Reset(site); }
    IStorage* Storage() const { return storage_.Get(); }
    void SetStorage(IStorage* storage) { storage_.Reset(storage); }
    void** ObjectPointer() const { return objectPointer_; }
    void SetObjectPointer(void** pointer) { objectPointer_ = pointer; }
    /// The chosen object's icon.
    TMetafile& Metafile() { return metafile_; }

    /// True when the library returns OK.
    bool Execute() override;
    std::string ErrorCodeAsStr() const override;

protected:
    TSize DefaultSize() const override;

private:
    TRYXInsertObjectOptions options_{TRYXInsertObjectOption::iofShowHelp, TRYXInsertObjectOption::iofVerifyServerExists,
                                     TRYXInsertObjectOption::iofShowInsertControl};
    TRYXIOSelectedOption selected_ = TRYXIOSelectedOption::iosCreateNew;
    std::string fileName_;
    std::vector<CLSID> clsidExclude_;
    IID iid_{};
    DWORD oleRender_ = 0;
    FORMATETC formatEtc_{};
    TRYXInterfaceRef<IOleClientSite> clientSite_;
    TRYXInterfaceRef<IStorage> storage_;
    void** objectPointer_ = nullptr;
    TMetafile metafile_;
};

}  // namespace ryx
