#pragma once

#include "page.h"

namespace ryx::gallery {

/// Its form file says it all.
class TSpinMaskPage : public TPage {
    RYX_CLASS(TSpinMaskPage, TPage)
    static void Describe(TClassBuilder<TSpinMaskPage>&);

public:
    using TPage::TPage;
};

inline void TSpinMaskPage::Describe(TClassBuilder<TSpinMaskPage>&) {}

}  // namespace ryx::gallery
