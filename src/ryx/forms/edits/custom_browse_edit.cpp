/*
 * Gives an edit its one browse button, whose picture and click come from virtual methods of the
 * derived edits.
 */
#include <ryx/forms/edits/custom_browse_edit.h>

namespace ryx {

void TRYXCustomBrowseEdit::Describe(TClassBuilder<TRYXCustomBrowseEdit>& edit) {
    edit.Amend("CustomButtonWidth").Default(kBrowseButtonWidth);
}

TRYXCustomBrowseEdit::TRYXCustomBrowseEdit(const TInit& init) : TRYXCustomEdit(init) {}

void TRYXCustomBrowseEdit::AfterConstruction() {
    Inherited::AfterConstruction();
    TRYXSpecialButton& button = CustomButtons().Add();
    // Done here and not in the constructor, where the call would not yet reach a derived class's
    // `ButtonGlyph`.
    button.SetGlyph(ButtonGlyph());
    button.OnClick = {this, &TRYXCustomBrowseEdit::DoOnBrowseClick};
    SetCustomButtonWidth(kBrowseButtonWidth);
}

void TRYXCustomBrowseEdit::DoOnBrowseClick(TObject*, int) {}

}  // namespace ryx
