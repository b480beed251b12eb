#pragma once

#include "page.h"

namespace ryx::gallery {

/// Its form file says it all.
class TEditsPage : public TPage {
    RYX_CLASS(TEditsPage, TPage)
    static void Describe(TClassBuilder<TEditsPage>&);

public:
    using TPage::TPage;
};

inline void TEditsPage::Describe(TClassBuilder<TEditsPage>&) {}

}  // namespace ryx::gallery
