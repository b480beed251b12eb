/*
 * Registers the component classes of the foundation in one call, from panels and timers to lists
 * and their items. It keeps no state of its own.
 */
#include <ryx/foundation/register_classes.h>

#include <ryx/foundation/containers/bitmap_list.h>
#include <ryx/foundation/containers/container_ctrl.h>
#include <ryx/foundation/containers/image_list.h>
#include <ryx/foundation/containers/string_list.h>
#include <ryx/foundation/containers/wave_list.h>
#include <ryx/foundation/controls/form_shape.h>
#include <ryx/foundation/controls/panel_fill.h>
#include <ryx/foundation/core/ini_ctrl.h>
#include <ryx/foundation/core/timer_pool.h>
#include <ryx/foundation/system/hi_timer.h>
#include <ryx/platform/components/class_registry.h>

namespace ryx {

// A new component needs its header included above and its class named here.
void RegisterFoundationClasses() {
    RegisterClasses<TRYXSimplePanel, TRYXBackPanel, TRYXPanelFill>();
    RegisterClasses<TRYXFormShape>();
    RegisterClasses<TRYXIniCtrl>();
    RegisterClasses<TRYXTimerPool>();
    // The list classes from here to the wave list are registered together with the class of their
    // items.
    RegisterClasses<TRYXBitmapList, TRYXBitmapListItem>();
    RegisterClasses<TRYXImageList, TRYXImageListItem>();
    RegisterClasses<TRYXStringList, TRYXStringListItem>();
    RegisterClasses<TRYXWaveList, TRYXWaveListItem>();
    RegisterClasses<TRYXContainerCtrl>();
    RegisterClasses<TRYXHiTimer>();
}

}  // namespace ryx
