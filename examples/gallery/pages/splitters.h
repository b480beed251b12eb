#pragma once

#include <ryx/controls/windowed/splitters/multi_pane_split.h>
#include <ryx/controls/windowed/splitters/splitter_panel.h>

#include "page.h"

namespace ryx::gallery {

/// A panel of panes between bars that keep their proportions, and split controls whose splitters keep their pixels.
class TSplittersPage : public TPage {
    RYX_CLASS(TSplittersPage, TPage)
    static void Describe(TClassBuilder<TSplittersPage>&);

public:
    using TPage::TPage;
};

inline void TSplittersPage::Describe(TClassBuilder<TSplittersPage>&) {}

}  // namespace ryx::gallery
