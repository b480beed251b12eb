#pragma once

#include <ryx/platform/components/strings.h>

#include "page.h"

namespace ryx::gallery {

/// Components that add to the form that holds them: limits to its size, snapping, the caption, a shadow, the system
/// menu and the background.
class TFormExtendersPage : public TPage {
    RYX_CLASS(TFormExtendersPage, TPage)
    static void Describe(TClassBuilder<TFormExtendersPage>&);

public:
    using TPage::TPage;

private:
    void ShowDropped(TObject* sender, int count, int x, int y, TStrings& files);
    void OpenExtendedForm(TObject* sender);
};

}  // namespace ryx::gallery
