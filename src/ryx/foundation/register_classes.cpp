#include <ryx/foundation/register_classes.h>

#include <ryx/foundation/controls/form_shape.h>
#include <ryx/foundation/system/hi_timer.h>
#include <ryx/platform/components/class_registry.h>

namespace ryx {

void RegisterFoundationClasses() {
    RegisterClasses<TRYXFormShape>();
    RegisterClasses<TRYXHiTimer>();
}

}  // namespace ryx
