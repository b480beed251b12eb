#include <ryx/controls/windowed/register_classes.h>

#include <ryx/controls/windowed/memo/custom_memo.h>
#include <ryx/controls/windowed/scrolling/scroll_bar.h>
#include <ryx/controls/windowed/scrolling/scroll_box.h>
#include <ryx/platform/components/class_registry.h>

namespace ryx {

void RegisterWindowedControls() {
    // A line for each family, in no particular order.
    RegisterClasses<TRYXScrollBar>();
    RegisterClasses<TRYXScrollBox>();
    RegisterClasses<TRYXMemo>();
}

}  // namespace ryx
