#pragma once

#include "page.h"

namespace ryx::gallery {

/// Its form file says it all.
class TTextEffectsPage : public TPage {
    RYX_CLASS(TTextEffectsPage, TPage)
    static void Describe(TClassBuilder<TTextEffectsPage>&);

public:
    using TPage::TPage;
};

inline void TTextEffectsPage::Describe(TClassBuilder<TTextEffectsPage>&) {}

}  // namespace ryx::gallery
