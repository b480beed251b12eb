#pragma once

#include "page.h"

namespace ryx::gallery {

/// Its form file says it all.
class TShapesPage : public TPage {
    RYX_CLASS(TShapesPage, TPage)
    static void Describe(TClassBuilder<TShapesPage>&);

public:
    using TPage::TPage;
};

inline void TShapesPage::Describe(TClassBuilder<TShapesPage>&) {}

}  // namespace ryx::gallery
