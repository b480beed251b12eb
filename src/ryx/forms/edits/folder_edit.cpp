#include <ryx/forms/edits/folder_edit.h>

#include <ryx/controls/graphic/buttons/glyph_kind.h>

namespace ryx {

void TRYXBrowseEdit::Describe(TClassBuilder<TRYXBrowseEdit>& edit) {
    using T = TRYXBrowseEdit;
    edit.Publish("AutoSize", "CustomButtonWidth", "CustomButtonStyle");
    edit.Property("Options", &T::Options, &T::SetOptions).Default(TRYXBrowseDlg::kDefaultOptions);
    edit.Property("StartFolder", &T::StartFolder, &T::SetStartFolder).Default(TRYXSystemFolders::bfoDesktopExpanded);
    edit.Property("StartWithLast", &T::StartWithLast, &T::SetStartWithLast).Default(false);
    edit.Publish("ReadOnly", "Text");
}

TBitmap TRYXBrowseEdit::ButtonGlyph() const {
    return RYXGetGlyphKind(TRYXGlyphKind::gkFolder);
}

void TRYXBrowseEdit::DoOnBrowseClick(TObject*, int) {
    const auto dialog = Create<TRYXBrowseDlg>();
    dialog->SetStartFolder(startFolder_);
    dialog->SetOptions(options_);
    if (startWithLast_ && !Text().empty()) dialog->SetSelectedFolder(Text());
    if (dialog->Execute() && !IsDestroying()) SetText(dialog->SelectedFolder());
}

}  // namespace ryx
