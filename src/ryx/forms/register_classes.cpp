#include <ryx/forms/register_classes.h>

#include <ryx/forms/common_dialogs/form_color_font_dialogs.h>
#include <ryx/forms/common_dialogs/form_file_dialogs.h>
#include <ryx/forms/common_dialogs/form_folder_dialog.h>
#include <ryx/forms/common_dialogs/form_ole_dialogs.h>
#include <ryx/forms/common_dialogs/form_print_dialogs.h>
#include <ryx/forms/dialogs/about_dialog.h>
#include <ryx/forms/dialogs/browse_dialog.h>
#include <ryx/forms/dialogs/calendar_dialog.h>
#include <ryx/forms/dialogs/directory_dialog.h>
#include <ryx/forms/dialogs/message_box.h>
#include <ryx/forms/dialogs/tip_dialog.h>
#include <ryx/forms/dialogs/window_list_dialog.h>
#include <ryx/forms/edits/calendar_edit.h>
#include <ryx/forms/edits/color_edit.h>
#include <ryx/forms/edits/file_edits.h>
#include <ryx/forms/edits/folder_edit.h>
#include <ryx/forms/extenders/caption_styler.h>
#include <ryx/forms/extenders/designer_icon_hider.h>
#include <ryx/forms/extenders/form_display.h>
#include <ryx/forms/extenders/form_extender.h>
#include <ryx/forms/extenders/form_fill.h>
#include <ryx/forms/extenders/form_shadow.h>
#include <ryx/forms/extenders/mouse_controls.h>
#include <ryx/forms/extenders/system_menu_extender.h>
#include <ryx/forms/hints/shape_hint.h>
#include <ryx/forms/system/application_ctrl.h>
#include <ryx/forms/system/control_hook.h>
#include <ryx/forms/system/file_ctrl.h>
#include <ryx/forms/system/file_grep.h>
#include <ryx/forms/system/global_hot_key.h>
#include <ryx/forms/system/mru_list.h>
#include <ryx/forms/system/one_instance_guard.h>
#include <ryx/forms/system/starter.h>
#include <ryx/forms/system/stop_watch.h>
#include <ryx/forms/system/sys_info.h>
#include <ryx/forms/system/tray_icon.h>
#include <ryx/forms/system/version_info.h>

#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/runtime/random.h>

namespace ryx {

void RegisterFormComponents() {
    // A line for each family, in no particular order.
    RegisterClasses<TRYXForm>();
    RegisterClasses<TRYXFormStyler>();
    RegisterClasses<TRYXBack, TRYXFormFill>();
    RegisterClasses<TRYXApplicationCtrl>();
    RegisterClasses<TRYXStopWatch>();
    RegisterClasses<TRYXFormShadow>();
    RegisterClasses<TRYXSysMenu>();
    RegisterClasses<TRYXStarter>();
    RegisterClasses<TRYXFileGrep>();
    RegisterClasses<TRYXAboutDlg, TRYXDirDlg, TRYXTipDlg, TRYXWindowListDlg, TRYXCalendarDlg>();
    RegisterClasses<TRYXHint, TRYXShapeHint, TRYXMessageHint>();
    RegisterClasses<TRYXBrowseDlg>();
    RegisterClasses<TRYXFormOpenDialog, TRYXFormSaveDialog>();
    RegisterClasses<TRYXFormColorDialog, TRYXFormFontDialog>();
    RegisterClasses<TRYXHideNonVC, TRYXMouseFencer, TRYXMousePositioner>();
    RegisterClasses<TRYXFormDisplay>();
    RegisterClasses<TRYXCalendarEdit, TRYXColorEdit, TRYXBrowseEdit, TRYXFileOpenEdit, TRYXFileSaveEdit>();
    RegisterClasses<TRYXFormFolderDialog>();
    RegisterClasses<TRYXFormPageSetupDialog, TRYXFormPrinterSetupDialog, TRYXFormPrintCommDialog>();
    RegisterClasses<TRYXTrayIcon>();
    RegisterClasses<TRYXGlobalHotKey>();
    RegisterClasses<TRYXHookComponent, TRYXFMDrop>();
    RegisterClasses<TRYXOneInstance>();
    RegisterClasses<TRYXVersionInfo>();
    RegisterClasses<TRYXFileCtrl>();
    RegisterClasses<TRYXSysInfo>();
    RegisterClasses<TRYXMessageBoxDlg>();
    RegisterClasses<TRYXFormChangeIconDialog, TRYXFormInsertObjectDialog>();
    RegisterClasses<TRYXMRUList>();

    // The tip dialog draws its tips at random: the generator starts from the clock once, before the program's own
    // code runs, so that each start shows other tips first and a seed that the program sets holds.
    Randomize();
}

}  // namespace ryx
