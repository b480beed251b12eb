#pragma once

#include "page.h"

namespace ryx::gallery {

/// A wizard, a status bar in both styles, and a tab control that shows two small forms.
class TBarsTabsPage : public TPage {
    RYX_CLASS(TBarsTabsPage, TPage)
    static void Describe(TClassBuilder<TBarsTabsPage>&);

public:
    using TPage::TPage;

private:
    /// Gives the tab control its two forms, which a form file cannot hold.
    void Start(TObject* sender);
};

}  // namespace ryx::gallery
