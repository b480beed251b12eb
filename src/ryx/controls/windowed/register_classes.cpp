/*
 * Enters the windowed control classes in the class registry, so that a form loader can find each
 * one by name. The work is one function with a run of RegisterClasses calls. Each call takes its
 * classes as template arguments, so a class that is not declared stops the build instead of the
 * load of a form, and the includes are there to declare them.
 */
#include <ryx/controls/windowed/register_classes.h>

#include <ryx/controls/windowed/button_bar/button_bar.h>
#include <ryx/controls/windowed/button_bar/button_bar_popup_menu.h>
#include <ryx/controls/windowed/buttons/check_box.h>
#include <ryx/controls/windowed/buttons/radio_button.h>
#include <ryx/controls/windowed/calendar/custom_calendar.h>
#include <ryx/controls/windowed/combos/color_combo_box.h>
#include <ryx/controls/windowed/combos/drive_combo_box.h>
#include <ryx/controls/windowed/combos/font_size_combo_box.h>
#include <ryx/controls/windowed/combos/image_combo_box.h>
#include <ryx/controls/windowed/combos/image_list_box.h>
#include <ryx/controls/windowed/combos/printer_combo_box.h>
#include <ryx/controls/windowed/edits/custom_edit.h>
#include <ryx/controls/windowed/edits/mask_edit.h>
#include <ryx/controls/windowed/groups/check_group.h>
#include <ryx/controls/windowed/groups/radio_group.h>
#include <ryx/controls/windowed/lists/header_list_box.h>
#include <ryx/controls/windowed/memo/custom_memo.h>
#include <ryx/controls/windowed/regions/panel_shape.h>
#include <ryx/controls/windowed/regions/wnd_button_shape.h>
#include <ryx/controls/windowed/scrolling/scroll_bar.h>
#include <ryx/controls/windowed/scrolling/scroll_box.h>
#include <ryx/controls/windowed/spin/spin_edit.h>
#include <ryx/controls/windowed/splitters/multi_pane_split.h>
#include <ryx/controls/windowed/splitters/splitter_panel.h>
#include <ryx/controls/windowed/status/status_bar.h>
#include <ryx/controls/windowed/tabs/form_tab_control.h>
#include <ryx/controls/windowed/track/track_bar.h>
#include <ryx/controls/windowed/wizard/wizard.h>

#include <ryx/platform/components/class_registry.h>

namespace ryx {

// A new control needs two edits here: the include that declares it and its name in one of the
// lists. The grouping does not change which classes are registered, so a class may join a list or
// get a line of its own.
void RegisterWindowedControls() {
    // A line for each family, in no particular order.
    RegisterClasses<TRYXEdit, TRYXMaskEdit>();
    RegisterClasses<TRYXGroupBox, TRYXCheckBox, TRYXRadioButton, TRYXRadioGroup, TRYXCheckGroup>();
    RegisterClasses<TRYXSpinEdit>();
    // TRYXScrollBarThumb is not named: the bar's constructor makes the thumb and GetChildren
    // leaves it out, so no form file has to name it.
    RegisterClasses<TRYXScrollBar>();
    RegisterClasses<TRYXScrollBox>();
    RegisterClasses<TRYXMemo>();
    RegisterClasses<TRYXListBox>();
    RegisterClasses<TRYXComboBox, TRYXColorComboBox, TRYXImageComboBox, TRYXImageListBox, TRYXFontComboBox,
                    TRYXFontSizeComboBox, TRYXPrinterComboBox, TRYXDriveComboBox>();
    RegisterClasses<TRYXAssist, TRYXAssistPage, TRYXStatusBar, TRYXStatusCustomPanel, TRYXFormTabControl>();
    RegisterClasses<TRYXTrackBar>();
    RegisterClasses<TRYXPanelShape, TRYXWndButtonShape>();
    RegisterClasses<TRYXButtonBar, TRYXButtonBarPopupMenu, TRYXButtonBarStoreComp, TRYXButtonBarSpinButton>();
    RegisterClasses<TRYXSplitterPanel, TRYXSplitterPane, TRYX2PaneSplitCtrl, TRYX3PaneSplitCtrl, TRYX4PaneSplitCtrl,
                    TRYX4Pane3SplitCtrl, TRYXSplitPane>();
    RegisterClasses<TRYXCalendar>();
}

}  // namespace ryx
