#include <ryx/forms/register_classes.h>

#include <ryx/forms/extenders/form_extender.h>
#include <ryx/forms/system/application_ctrl.h>
#include <ryx/forms/system/file_grep.h>
#include <ryx/forms/system/starter.h>
#include <ryx/forms/system/stop_watch.h>

#include <ryx/platform/components/class_registry.h>

namespace ryx {

void RegisterFormComponents() {
    // A line for each family, in no particular order.
    RegisterClasses<TRYXForm>();
    RegisterClasses<TRYXApplicationCtrl>();
    RegisterClasses<TRYXStopWatch>();
    RegisterClasses<TRYXStarter>();
    RegisterClasses<TRYXFileGrep>();
}

}  // namespace ryx
