/*
 * Makes the first choice in each of the page's combo boxes from a single handler, which finds the
 * boxes by name.
 */
#pragma once

#include <ryx/controls/windowed/combos/color_combo_box.h>
#include <ryx/controls/windowed/combos/font_size_combo_box.h>

#include "page.h"

namespace ryx::gallery {

/// Chooses what a form file cannot name: a colour, a font and a size.
class TComboBoxesPage : public TPage {
    RYX_CLASS(TComboBoxesPage, TPage)
    static void Describe(TClassBuilder<TComboBoxesPage>&);

public:
    using TPage::TPage;

private:
    void Choose(TObject*) {
        Component<TRYXColorComboBox>("ColorBox").SetSelectedColor(clNavy);
        Component<TRYXColorComboBox>("RaisedColors").SetSelectedColor(clTeal);
        Component<TRYXFontComboBox>("Fonts").SetSelectedFont("Tahoma");
        Component<TRYXFontComboBox>("SizeFonts").SetSelectedFont("Tahoma");
        Component<TRYXFontSizeComboBox>("Sizes").SetSelected(12);
    }
};

inline void TComboBoxesPage::Describe(TClassBuilder<TComboBoxesPage>& page) {
    // The handler is known outside by this string, so a renamed method can keep it; changing the
    // string means changing the form file that uses it.
    page.Method("Choose", &TComboBoxesPage::Choose);
}

}  // namespace ryx::gallery
