#pragma once

#include <ryx/controls/windowed/edits/custom_edit.h>

namespace ryx {

/// The width of the button of the browse edits.
inline constexpr int kBrowseButtonWidth = 18;

/// An edit with one button at its right end, which opens a dialog whose result becomes the text. A cancelled dialog
/// leaves the text as it was.
class RYX_API TRYXCustomBrowseEdit : public TRYXCustomEdit {
    RYX_CLASS(TRYXCustomBrowseEdit, TRYXCustomEdit)
    static void Describe(TClassBuilder<TRYXCustomBrowseEdit>&);

public:
    explicit TRYXCustomBrowseEdit(const TInit& init);

protected:
    /// Runs the dialog: the click of the button, the item at `index`. Here it does nothing.
    virtual void DoOnBrowseClick(TObject* sender, int index);

    /// The button's picture. Here none.
    virtual TBitmap ButtonGlyph() const { return {}; }

    void AfterConstruction() override;
};

}  // namespace ryx
