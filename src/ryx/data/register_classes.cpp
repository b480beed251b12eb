#include <ryx/data/register_classes.h>

#include <ryx/data/choices/db_check_box.h>
#include <ryx/data/choices/db_check_group.h>
#include <ryx/data/choices/db_radio_group.h>
#include <ryx/data/edits/db_edit.h>
#include <ryx/data/sets/db_filter.h>
#include <ryx/data/sets/db_restore_grid.h>

#include <ryx/platform/components/class_registry.h>

namespace ryx {

void RegisterDataControls() {
    // A line for each family, in no particular order.
    RegisterClasses<TRYXDBEdit>();
    RegisterClasses<TRYXDBCheckBox, TRYXDBRadioGroup, TRYXDBCheckGroup>();
    RegisterClasses<TRYXDBRestoreGrid, TRYXDBFilter>();
}

}  // namespace ryx
