#include <ryx/forms/register_classes.h>

#include <ryx/forms/extenders/caption_styler.h>
#include <ryx/forms/extenders/designer_icon_hider.h>
#include <ryx/forms/extenders/form_display.h>
#include <ryx/forms/extenders/form_extender.h>
#include <ryx/forms/extenders/form_fill.h>
#include <ryx/forms/extenders/form_shadow.h>
#include <ryx/forms/extenders/mouse_controls.h>
#include <ryx/forms/extenders/system_menu_extender.h>

#include <ryx/platform/components/class_registry.h>

namespace ryx {

void RegisterFormComponents() {
    // A line for each family, in no particular order.
    RegisterClasses<TRYXForm>();
    RegisterClasses<TRYXFormStyler>();
    RegisterClasses<TRYXBack, TRYXFormFill>();
    RegisterClasses<TRYXFormShadow>();
    RegisterClasses<TRYXSysMenu>();
    RegisterClasses<TRYXHideNonVC, TRYXMouseFencer, TRYXMousePositioner>();
    RegisterClasses<TRYXFormDisplay>();
}

}  // namespace ryx
