#include <ryx/forms/register_classes.h>

#include <ryx/forms/dialogs/browse_dialog.h>
#include <ryx/forms/dialogs/message_box.h>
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
    RegisterClasses<TRYXBrowseDlg>();
    RegisterClasses<TRYXMessageBoxDlg>();
}

}  // namespace ryx
