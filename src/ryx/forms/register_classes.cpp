#include <ryx/forms/register_classes.h>

#include <ryx/forms/common_dialogs/form_color_font_dialogs.h>
#include <ryx/forms/common_dialogs/form_file_dialogs.h>
#include <ryx/forms/extenders/form_extender.h>

#include <ryx/platform/components/class_registry.h>

namespace ryx {

void RegisterFormComponents() {
    // A line for each family, in no particular order.
    RegisterClasses<TRYXForm>();
    RegisterClasses<TRYXFormOpenDialog, TRYXFormSaveDialog>();
    RegisterClasses<TRYXFormColorDialog, TRYXFormFontDialog>();
}

}  // namespace ryx
