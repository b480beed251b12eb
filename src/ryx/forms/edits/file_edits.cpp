/*
 * Two edits that differ only in the dialog they create and the half of the glyph bitmap they show.
 * Both hand their dialog to `RunDialog`, which copies the settings in and takes the file name out.
 */
#include <ryx/forms/edits/file_edits.h>

#include <ryx/platform/runtime/resource_stream.h>

namespace ryx {

// Defined in this source file, which suffices because both calls that instantiate it are below.
template <class Edit>
void TFileEditBase::DescribeSettings(TClassBuilder<Edit>& edit) {
    using T = TFileEditBase;
    edit.Publish("AutoSize", "CustomButtonWidth", "CustomButtonStyle");
    edit.Property("Options", &T::Options, &T::SetOptions).Default(TOpenOptions{TOpenOption::ofHideReadOnly});
    edit.Property("Title", &T::Title, &T::SetTitle);
    edit.Property("InitialDir", &T::InitialDir, &T::SetInitialDir);
    edit.Property("Filter", &T::Filter, &T::SetFilter);
    edit.Property("DefaultExt", &T::DefaultExt, &T::SetDefaultExt);
    edit.Publish("ReadOnly", "Text");
}

void TRYXFileOpenEdit::Describe(TClassBuilder<TRYXFileOpenEdit>& edit) {
    DescribeSettings(edit);
}

void TRYXFileSaveEdit::Describe(TClassBuilder<TRYXFileSaveEdit>& edit) {
    DescribeSettings(edit);
}

TBitmap TFileEditBase::Glyph(int index) {
    TBitmap glyph;
    glyph.LoadFromResourceID(LibraryModule(), kFileEditGlyphs);
    const int half = glyph.Width() / 2;
    // In a bitmap 32 wide, half is 16: for index 1 the columns from 16 on are copied over the left
    // half, and the cut to 16 then leaves just them. Index 0 needs only the cut.
    if (index > 0) {
        const TBitmap both = glyph;
        glyph.Canvas().CopyRect({0, 0, half, glyph.Height()}, both.Canvas(), {half, 0, 2 * half, both.Height()});
    }
    glyph.SetWidth(half);
    glyph.Dormant();
    return glyph;
}

// The settings are copied in on each run, so a change to them takes effect at the next click.
void TFileEditBase::RunDialog(TOpenDialog& dialog) {
    dialog.SetOptions(options_);
    dialog.SetTitle(title_);
    dialog.SetInitialDir(initialDir_);
    dialog.SetFilter(filter_);
    dialog.SetDefaultExt(defaultExt_);
    if (dialog.Execute() && !IsDestroying()) SetText(dialog.FileName());
}

void TRYXFileOpenEdit::DoOnBrowseClick(TObject*, int) {
    const auto dialog = Create<TOpenDialog>();
    RunDialog(*dialog);
}

void TRYXFileSaveEdit::DoOnBrowseClick(TObject*, int) {
    const auto dialog = Create<TSaveDialog>();
    RunDialog(*dialog);
}

}  // namespace ryx
