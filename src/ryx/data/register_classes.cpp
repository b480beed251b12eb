#include <ryx/data/register_classes.h>

#include <ryx/data/edits/db_edit.h>
#include <ryx/data/navigator/bookmark_cont.h>
#include <ryx/data/navigator/db_navigator.h>
#include <ryx/data/navigator/db_speed_button.h>

#include <ryx/platform/components/class_registry.h>

namespace ryx {

void RegisterDataControls() {
    // A line for each family, in no particular order.
    RegisterClasses<TRYXDBEdit>();
    RegisterClasses<TRYXDBSpeedButton, TRYXDBNavigator, TRYXBookmarkCont>();
}

}  // namespace ryx
