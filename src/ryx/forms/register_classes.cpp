#include <ryx/forms/register_classes.h>

#include <ryx/forms/extenders/form_extender.h>
#include <ryx/forms/hints/shape_hint.h>

#include <ryx/platform/components/class_registry.h>

namespace ryx {

void RegisterFormComponents() {
    // A line for each family, in no particular order.
    RegisterClasses<TRYXForm>();
    RegisterClasses<TRYXHint, TRYXShapeHint, TRYXMessageHint>();
}

}  // namespace ryx
