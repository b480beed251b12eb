#include <ryx/foundation/register_classes.h>

#include <ryx/foundation/controls/form_shape.h>
#include <ryx/foundation/system/hi_timer.h>
#include <ryx/foundation/core/ini_ctrl.h>
#include <ryx/foundation/core/timer_pool.h>
#include <ryx/platform/components/class_registry.h>

namespace ryx {

void RegisterFoundationClasses() {
    RegisterClasses<TRYXFormShape>();
    RegisterClasses<TRYXIniCtrl>();
    RegisterClasses<TRYXTimerPool>();
    RegisterClasses<TRYXHiTimer>();
}

}  // namespace ryx
