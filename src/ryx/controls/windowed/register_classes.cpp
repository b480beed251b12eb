#include <ryx/controls/windowed/register_classes.h>

#include <ryx/controls/windowed/combos/color_combo_box.h>
#include <ryx/controls/windowed/combos/drive_combo_box.h>
#include <ryx/controls/windowed/combos/font_size_combo_box.h>
#include <ryx/controls/windowed/combos/image_combo_box.h>
#include <ryx/controls/windowed/combos/image_list_box.h>
#include <ryx/controls/windowed/combos/printer_combo_box.h>

#include <ryx/platform/components/class_registry.h>

namespace ryx {

void RegisterWindowedControls() {
    // A line for each family, in no particular order.
    RegisterClasses<TRYXComboBox, TRYXColorComboBox, TRYXImageComboBox, TRYXImageListBox, TRYXFontComboBox,
                    TRYXFontSizeComboBox, TRYXPrinterComboBox, TRYXDriveComboBox>();
}

}  // namespace ryx
