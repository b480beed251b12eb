#include <ryx/forms/register_classes.h>

#include <ryx/forms/dialogs/browse_dialog.h>
#include <ryx/forms/extenders/form_extender.h>

#include <ryx/platform/components/class_registry.h>

namespace ryx {

void RegisterFormComponents() {
    // A line for each family, in no particular order.
    RegisterClasses<TRYXForm>();
    RegisterClasses<TRYXBrowseDlg>();
}

}  // namespace ryx
