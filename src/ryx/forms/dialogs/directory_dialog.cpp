#include <ryx/forms/dialogs/directory_dialog.h>

#include <ryx/controls/graphic/labels/simple_label.h>
#include <ryx/forms/extenders/caption_styler.h>
#include <ryx/forms/extenders/form_fill.h>
#include <ryx/foundation/base/characters.h>
#include <ryx/foundation/base/paths.h>
#include <ryx/foundation/base/texts.h>
#include <ryx/platform/runtime/files.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/runtime/standard_texts.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/ui/button.h>
#include <ryx/platform/ui/drive_combo_box.h>
#include <ryx/platform/ui/input_query.h>
#include <ryx/platform/ui/message_dialog.h>

#include <algorithm>

namespace ryx {
namespace {

/// How long a path may be in the prompt for a new folder's name.
constexpr int kPromptPathLength = 36;

}  // namespace

void TRYXDirDlg::Describe(TClassBuilder<TRYXDirDlg>& dialog) {
    using T = TRYXDirDlg;
    dialog.Property("Path", &T::Path, &T::SetPath).Stored(false);
    dialog.Property("AllowNewDir", &T::AllowNewDir, &T::SetAllowNewDir).Default(false);
    dialog.Property("ShowLabelDir", &T::ShowLabelDir, &T::SetShowLabelDir).Default(false);
    dialog.Event("OnFolderError", &T::OnFolderError);
}

TRYXDirDlg::TRYXDirDlg(const TInit& init) : TRYXBaseDialog(init) {}

TDirectoryListBox* TRYXDirDlg::DirectoryList() const {
    return directoryList_;
}

TDriveComboBox* TRYXDirDlg::DriveBox() const {
    return driveBox_;
}

void TRYXDirDlg::GetDir(const std::string& caption, std::string& dir) {
    SetCaptionTitle(caption);
    path_ = dir;
    if (ExecuteEnh(nullptr)) dir = path_;
}

bool TRYXDirDlg::ExecuteEnh(TForm* ownerForm) {
    const TPin running(this);
    auto form = NewDialogForm(-12);
    const TFinally forget([this] {
        directoryList_ = nullptr;
        driveBox_ = nullptr;
    });

    auto& list = form->Make<TDirectoryListBox>();
    list.SetParent(form.get());
    list.SetBounds(6, 20, 290, 229);
    list.SetItemHeight(17);
    list.SetTabOrder(0);
    if (DirectoryExists(path_)) list.SetDirectory(path_);
    form->SetActiveControl(&list);
    directoryList_ = &list;

    auto& drive = form->Make<TDriveComboBox>();
    drive.SetParent(form.get());
    drive.SetBounds(6, 267, 290, 19);
    drive.SetTabOrder(1);
    if (list.Drive() != '\0') drive.SetDrive(list.Drive());
    drive.OnChange = {this, &TRYXDirDlg::drivecomboChange};
    driveBox_ = &drive;

    TButton& ok = AddButton(*form, Bounds(302, 20, 86, 24), "OK", mrOk, 2);
    ok.SetDefault(true);
    TButton& cancel = AddButton(*form, Bounds(302, 47, 86, 24), SCancelButton, mrCancel, 3);
    cancel.SetCancel(true);
    TButton& custom = AddButton(*form, Bounds(302, 81, 86, 24), "", mrNone, 4);
    custom.SetVisible(false);
    TButton& newFolder = AddButton(*form, Bounds(302, 225, 86, 24), IDS_NEWPATH, mrNone, 5);
    newFolder.SetVisible(allowNewDir_);
    newFolder.OnClick = {this, &TRYXDirDlg::newPathClick};

    auto& pathLabel = form->Make<TLabel>();
    pathLabel.SetParent(form.get());
    pathLabel.SetAutoSize(false);
    pathLabel.SetBounds(35, 5, 186, 13);
    pathLabel.Font().SetColor(clNavy);
    pathLabel.SetTransparent(true);
    pathLabel.SetVisible(showLabelDir_);
    list.SetDirLabel(&pathLabel);

    auto& listCaption = form->Make<TRYXSimpleLabel>();
    listCaption.SetParent(form.get());
    listCaption.SetBounds(6, 5, listCaption.Width(), listCaption.Height());
    listCaption.SetCaption(IDS_DIRPATH);
    listCaption.SetFocusControl(&list);

    auto& driveCaption = form->Make<TLabel>();
    driveCaption.SetParent(form.get());
    driveCaption.SetBounds(8, 253, driveCaption.Width(), driveCaption.Height());
    driveCaption.SetCaption(IDS_DIRDRIVE);
    driveCaption.SetTransparent(true);
    driveCaption.SetFocusControl(&drive);

    TRYXFormStyler& styler = AddStyler(*form);
    TRYXBack& back = AddBack(*form);
    form->SetClientSize({ok.Left() + ok.Width() + 7, drive.Top() + drive.Height() + 6});

    if (StartHints(*form)) {
        GiveHint(0, ok);
        GiveHint(1, custom);
        GiveHint(2, cancel);
        GiveHint(3, list);
        GiveHint(4, drive);
        GiveHint(5, newFolder);
    }

    if (BaseExecute(*form, ownerForm, custom, styler, back, IDS_DIRCAPTION) != mrOk) return false;
    path_ = UpperCase(list.Directory());
    return true;
}

void TRYXDirDlg::drivecomboChange(TObject*) {
    if (directoryList_ && driveBox_) directoryList_->SetDrive(driveBox_->Drive());
}

void TRYXDirDlg::newPathClick(TObject*) {
    TDirectoryListBox* list = directoryList_;
    if (!list || list->ItemIndex() < 0) return;
    const std::string prompt =
        "Name: (" + RYXShrunkFileName(list->ItemPath(list->ItemIndex()), kPromptPathLength) + ")";
    std::string title = IDS_NEWPATH;
    std::ranges::replace(title, '&', ' ');
    std::string name;
    if (!InputQuery(RYXTrim(title), prompt, name) || name.empty() || !directoryList_) return;
    const std::string folder = RYXSlashAdd(directoryList_->Directory()) + name;
    if (!CreateDirectoryA(folder.c_str(), nullptr)) return RaiseError();
    directoryList_->SetDirectory(folder);
    directoryList_->Rescan();
}

void TRYXDirDlg::RaiseError() {
    if (OnFolderError) {
        Fire(OnFolderError, this);
        return;
    }
    MessageDlg("IO-Error!\rCould not create folder.", TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, 0);
}

}  // namespace ryx
