/*
 * Writes a running count of clicks into the caption of whichever control was clicked; the count is
 * the page's own, so controls that share the handler share it.
 */
#pragma once

#include <ryx/platform/runtime/format.h>

#include "page.h"

namespace ryx::gallery {

/// Counts the clicks on a link.
class TLabelsPage : public TPage {
    RYX_CLASS(TLabelsPage, TPage)
    static void Describe(TClassBuilder<TLabelsPage>&);

public:
    using TPage::TPage;

private:
    void CountClick(TObject* sender) {
        // Raised before it is formatted, so the first click shows 1.
        static_cast<TControl*>(sender)->SetCaption(Format("Clicks so far: %d", ++clicks_));
    }

    int clicks_ = 0;
};

inline void TLabelsPage::Describe(TClassBuilder<TLabelsPage>& page) {
    page.Method("CountClick", &TLabelsPage::CountClick);
}

}  // namespace ryx::gallery
