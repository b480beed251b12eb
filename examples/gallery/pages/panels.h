#pragma once

#include "page.h"

namespace ryx::gallery {

/// Its form file says it all.
class TPanelsPage : public TPage {
    RYX_CLASS(TPanelsPage, TPage)
    static void Describe(TClassBuilder<TPanelsPage>&);

public:
    using TPage::TPage;
};

inline void TPanelsPage::Describe(TClassBuilder<TPanelsPage>&) {}

}  // namespace ryx::gallery
