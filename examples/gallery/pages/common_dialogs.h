#pragma once

#include "page.h"

namespace ryx::gallery {

/// The system's dialogs with a form of the program's own laid into them: each button opens one on a form of its own.
/// The page also holds one of each, which it never runs, so that the gallery's check finds them.
class TCommonDialogsPage : public TPage {
    RYX_CLASS(TCommonDialogsPage, TPage)
    static void Describe(TClassBuilder<TCommonDialogsPage>&);

public:
    using TPage::TPage;

private:
    /// The button's `Tag` names the dialog, in the order of the page's tiles.
    void OpenDialog(TObject* sender);
};

}  // namespace ryx::gallery
