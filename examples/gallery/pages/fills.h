#pragma once

#include "page.h"

namespace ryx::gallery {

/// Its form file says it all.
class TFillsPage : public TPage {
    RYX_CLASS(TFillsPage, TPage)
    static void Describe(TClassBuilder<TFillsPage>&);

public:
    using TPage::TPage;
};

inline void TFillsPage::Describe(TClassBuilder<TFillsPage>&) {}

}  // namespace ryx::gallery
