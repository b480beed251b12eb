#pragma once

#include "page.h"

namespace ryx::gallery {

/// Its form file says it all.
class TButtonsGroupsPage : public TPage {
    RYX_CLASS(TButtonsGroupsPage, TPage)
    static void Describe(TClassBuilder<TButtonsGroupsPage>&);

public:
    using TPage::TPage;
};

inline void TButtonsGroupsPage::Describe(TClassBuilder<TButtonsGroupsPage>&) {}

}  // namespace ryx::gallery
