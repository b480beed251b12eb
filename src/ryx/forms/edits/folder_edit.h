#pragma once

#include <ryx/forms/dialogs/browse_dialog.h>
#include <ryx/forms/edits/custom_browse_edit.h>

namespace ryx {

/// An edit for a folder, which its button lets the user choose in the shell's folder browser.
class RYX_API TRYXBrowseEdit : public TRYXCustomBrowseEdit {
    RYX_CLASS(TRYXBrowseEdit, TRYXCustomBrowseEdit)
    static void Describe(TClassBuilder<TRYXBrowseEdit>&);

public:
    explicit TRYXBrowseEdit(const TInit& init) : TRYXCustomBrowseEdit(init) {}

    /// Handed to the browser.
    TRYXBrowseDlgOptions Options() const { return options_; }
    void SetOptions(TRYXBrowseDlgOptions options) { options_ = options; }
    TRYXSystemFolders StartFolder() const { return startFolder_; }
    void SetStartFolder(TRYXSystemFolders folder) { startFolder_ = folder; }

    /// Whether the browser opens at the folder of the text, rather than only at `StartFolder`.
    bool StartWithLast() const { return startWithLast_; }
    void SetStartWithLast(bool start) { startWithLast_ = start; }

protected:
    void DoOnBrowseClick(TObject* sender, int index) override;
    TBitmap ButtonGlyph() const override;

private:
    TRYXBrowseDlgOptions options_ = TRYXBrowseDlg::kDefaultOptions;
    TRYXSystemFolders startFolder_ = TRYXSystemFolders::bfoDesktopExpanded;
    bool startWithLast_ = false;
};

}  // namespace ryx
