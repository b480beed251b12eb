#include <ryx/controls/windowed/register_classes.h>

#include <ryx/controls/windowed/edits/custom_edit.h>
#include <ryx/controls/windowed/edits/mask_edit.h>
#include <ryx/controls/windowed/spin/spin_edit.h>
#include <ryx/platform/components/class_registry.h>

namespace ryx {

void RegisterWindowedControls() {
    // A line for each family, in no particular order.
    RegisterClasses<TRYXEdit, TRYXMaskEdit>();
    RegisterClasses<TRYXSpinEdit>();
}

}  // namespace ryx
