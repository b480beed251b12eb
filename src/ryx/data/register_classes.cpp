#include <ryx/data/register_classes.h>

#include <ryx/data/edits/db_edit.h>
#include <ryx/data/values/db_calendar.h>
#include <ryx/data/values/db_color_combo_box.h>
#include <ryx/data/values/db_image_boxes.h>
#include <ryx/data/values/db_spin_edit.h>
#include <ryx/data/values/db_track_bar.h>

#include <ryx/platform/components/class_registry.h>

namespace ryx {

void RegisterDataControls() {
    // A line for each family, in no particular order.
    RegisterClasses<TRYXDBEdit>();
    RegisterClasses<TRYXDBSpinEdit, TRYXDBTrackBar, TRYXDBCalendar>();
    RegisterClasses<TRYXDBColorComboBox, TRYXDBImageComboBox, TRYXDBImageListBox>();
}

}  // namespace ryx
