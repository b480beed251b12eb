#pragma once

#include <ryx/controls/windowed/lists/header_list_box.h>
#include <ryx/controls/windowed/scrolling/scroll_bar.h>
#include <ryx/controls/windowed/scrolling/scroll_box.h>

#include "page.h"

namespace ryx::gallery {

/// Scroll bars that draw themselves, a scroll box with a bevel, and a list in columns under a header.
class TScrollListsPage : public TPage {
    RYX_CLASS(TScrollListsPage, TPage)
    static void Describe(TClassBuilder<TScrollListsPage>&);

public:
    using TPage::TPage;
};

inline void TScrollListsPage::Describe(TClassBuilder<TScrollListsPage>&) {}

}  // namespace ryx::gallery
