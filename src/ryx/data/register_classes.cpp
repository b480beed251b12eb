/*
 * Registers the data-aware controls and data set components in one call, so that form files can
 * name them. The call has to come before the first form that uses one of these classes is read.
 */
#include <ryx/data/register_classes.h>

#include <ryx/data/choices/db_check_box.h>
#include <ryx/data/choices/db_check_group.h>
#include <ryx/data/choices/db_radio_group.h>
#include <ryx/data/edits/db_edit.h>
#include <ryx/data/images/db_image.h>
#include <ryx/data/labels/db_info_labels.h>
#include <ryx/data/labels/db_labels.h>
#include <ryx/data/labels/db_shape.h>
#include <ryx/data/meters/db_progress.h>
#include <ryx/data/navigator/bookmark_cont.h>
#include <ryx/data/navigator/db_navigator.h>
#include <ryx/data/navigator/db_speed_button.h>
#include <ryx/data/sets/db_filter.h>
#include <ryx/data/sets/db_restore_grid.h>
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
    // The order of classes and lines carries no meaning, so a new class can join whichever family
    // suits it.
    RegisterClasses<TRYXDBSpinEdit, TRYXDBTrackBar, TRYXDBCalendar>();
    RegisterClasses<TRYXDBColorComboBox, TRYXDBImageComboBox, TRYXDBImageListBox>();
    RegisterClasses<TRYXDBSimpleLabel, TRYXDBLabel, TRYXDBLabelFill, TRYXDBGraphicLabel, TRYXDBLEDLabel>();
    RegisterClasses<TRYXDBShapeControl, TRYXDBShapeLabel>();
    RegisterClasses<TRYXDBProgress, TRYXDBProgressFill>();
    RegisterClasses<TRYXDBNImage>();
    RegisterClasses<TRYXDBInformationLabel, TRYXDBGlyphInfoLabel>();
    // TRYXBookmarkCont is listed beside the buttons because a form file names it as a component of
    // its own, which they then refer to.
    RegisterClasses<TRYXDBSpeedButton, TRYXDBNavigator, TRYXBookmarkCont>();
    RegisterClasses<TRYXDBCheckBox, TRYXDBRadioGroup, TRYXDBCheckGroup>();
    // TRYXFilterDataLink is absent because TRYXDBFilter makes its own link in its constructor.
    RegisterClasses<TRYXDBRestoreGrid, TRYXDBFilter>();
}

}  // namespace ryx
