#include <ryx/forms/register_classes.h>

#include <ryx/forms/extenders/form_extender.h>
#include <ryx/forms/system/control_hook.h>
#include <ryx/forms/system/file_ctrl.h>
#include <ryx/forms/system/global_hot_key.h>
#include <ryx/forms/system/one_instance_guard.h>
#include <ryx/forms/system/sys_info.h>
#include <ryx/forms/system/tray_icon.h>
#include <ryx/forms/system/version_info.h>

#include <ryx/platform/components/class_registry.h>

namespace ryx {

void RegisterFormComponents() {
    // A line for each family, in no particular order.
    RegisterClasses<TRYXForm>();
    RegisterClasses<TRYXTrayIcon>();
    RegisterClasses<TRYXGlobalHotKey>();
    RegisterClasses<TRYXHookComponent, TRYXFMDrop>();
    RegisterClasses<TRYXOneInstance>();
    RegisterClasses<TRYXVersionInfo>();
    RegisterClasses<TRYXFileCtrl>();
    RegisterClasses<TRYXSysInfo>();
}

}  // namespace ryx
