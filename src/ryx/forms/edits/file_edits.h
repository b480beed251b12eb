#pragma once

#include <ryx/forms/edits/custom_browse_edit.h>
#include <ryx/platform/ui/file_dialog.h>

#include <string>

namespace ryx {

/// The bitmap resource with the glyphs of the file edits, side by side: opening, then saving.
inline constexpr int kFileEditGlyphs = 16600;

/// What the two file edits share: the settings that they hand the dialog of their kind. It has no class of its own:
/// form files and the inspector see each edit right below the browse edit, and each publishes these settings itself.
class RYX_API TFileEditBase : public TRYXCustomBrowseEdit {
public:
    TOpenOptions Options() const { return options_; }
    void SetOptions(TOpenOptions options) { options_ = options; }
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    const std::string& InitialDir() const { return initialDir_; }
    void SetInitialDir(const std::string& folder) { initialDir_ = folder; }
    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& filter) { filter_ = filter; }
    const std::string& DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(const std::string& extension) { defaultExt_ = extension; }

protected:
    explicit TFileEditBase(const TInit& init) : TRYXCustomBrowseEdit(init) {}

    /// Publishes the settings, in the same order for both edits.
    template <class Edit>
    static void DescribeSettings(TClassBuilder<Edit>& edit);

    /// Runs `dialog` with the settings; on OK the chosen file becomes the text.
    void RunDialog(TOpenDialog& dialog);
    /// The glyph at `index` of the resource.
    static TBitmap Glyph(int index);

private:
    std::string title_;
    std::string initialDir_;
    std::string filter_;
    std::string defaultExt_;
    TOpenOptions options_{TOpenOption::ofHideReadOnly};
};

/// An edit for the name of a file to open, which its button lets the user choose.
class RYX_API TRYXFileOpenEdit : public TFileEditBase {
    RYX_CLASS(TRYXFileOpenEdit, TRYXCustomBrowseEdit)
    static void Describe(TClassBuilder<TRYXFileOpenEdit>&);

public:
    explicit TRYXFileOpenEdit(const TInit& init) : TFileEditBase(init) {}

protected:
    void DoOnBrowseClick(TObject* sender, int index) override;
    TBitmap ButtonGlyph() const override { return Glyph(0); }
};

/// An edit for the name to save a file under, which its button lets the user choose.
class RYX_API TRYXFileSaveEdit : public TFileEditBase {
    RYX_CLASS(TRYXFileSaveEdit, TRYXCustomBrowseEdit)
    static void Describe(TClassBuilder<TRYXFileSaveEdit>&);

public:
    explicit TRYXFileSaveEdit(const TInit& init) : TFileEditBase(init) {}

protected:
    void DoOnBrowseClick(TObject* sender, int index) override;
    TBitmap ButtonGlyph() const override { return Glyph(1); }
};

}  // namespace ryx
