#include <ryx/forms/register_classes.h>

#include <ryx/forms/dialogs/about_dialog.h>
#include <ryx/forms/dialogs/calendar_dialog.h>
#include <ryx/forms/dialogs/directory_dialog.h>
#include <ryx/forms/dialogs/tip_dialog.h>
#include <ryx/forms/dialogs/window_list_dialog.h>
#include <ryx/forms/edits/calendar_edit.h>
#include <ryx/forms/edits/color_edit.h>
#include <ryx/forms/edits/file_edits.h>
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
    RegisterClasses<TRYXAboutDlg, TRYXDirDlg, TRYXTipDlg, TRYXWindowListDlg, TRYXCalendarDlg>();
    RegisterClasses<TRYXCalendarEdit, TRYXColorEdit, TRYXFileOpenEdit, TRYXFileSaveEdit>();
}

}  // namespace ryx
