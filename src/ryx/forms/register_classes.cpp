#include <ryx/forms/register_classes.h>

#include <ryx/forms/common_dialogs/form_color_font_dialogs.h>
#include <ryx/forms/common_dialogs/form_file_dialogs.h>
#include <ryx/forms/common_dialogs/form_folder_dialog.h>
#include <ryx/forms/common_dialogs/form_ole_dialogs.h>
#include <ryx/forms/common_dialogs/form_print_dialogs.h>
#include <ryx/forms/extenders/caption_styler.h>
#include <ryx/forms/extenders/form_extender.h>
#include <ryx/forms/extenders/form_fill.h>
#include <ryx/forms/system/application_ctrl.h>
#include <ryx/forms/system/stop_watch.h>

#include <ryx/platform/components/class_registry.h>

namespace ryx {

void RegisterFormComponents() {
    // A line for each family, in no particular order.
    RegisterClasses<TRYXForm>();
    RegisterClasses<TRYXFormStyler>();
    RegisterClasses<TRYXBack, TRYXFormFill>();
    RegisterClasses<TRYXApplicationCtrl>();
    RegisterClasses<TRYXStopWatch>();
    RegisterClasses<TRYXFormOpenDialog, TRYXFormSaveDialog>();
    RegisterClasses<TRYXFormColorDialog, TRYXFormFontDialog>();
    RegisterClasses<TRYXFormFolderDialog>();
    RegisterClasses<TRYXFormPageSetupDialog, TRYXFormPrinterSetupDialog, TRYXFormPrintCommDialog>();
    RegisterClasses<TRYXFormChangeIconDialog, TRYXFormInsertObjectDialog>();
}

}  // namespace ryx
