// To add a page, put its form file and its class into pages/, and list it here.

#include "pages/application_files.h"
#include "pages/bars_tabs.h"
#include "pages/button_bar.h"
#include "pages/buttons.h"
#include "pages/buttons_groups.h"
#include "pages/calendar.h"
#include "pages/clock.h"
#include "pages/combo_boxes.h"
#include "pages/common_dialogs.h"
#include "pages/data_aware.h"
#include "pages/dialogs.h"
#include "pages/edits.h"
#include "pages/fills.h"
#include "pages/form_extenders.h"
#include "pages/hints.h"
#include "pages/images.h"
#include "pages/labels.h"
#include "pages/message_boxes.h"
#include "pages/meters.h"
#include "pages/non_visual.h"
#include "pages/panels.h"
#include "pages/scroll_lists.h"
#include "pages/shaped_forms.h"
#include "pages/shapes.h"
#include "pages/splitters.h"
#include "pages/system.h"
#include "pages/text_effects.h"
#include "pages/track_bars.h"

namespace ryx::gallery {

// An entry's position is the index that `TMainForm::OpenPage` takes: "Buttons" is 0 and "Clock and
// LED" is 8. A row put in the middle raises the index of those behind it, so code that holds a
// fixed index has to follow.
std::span<const TPageEntry> Pages() {
    // The rows hold the address of each page's `Class` function and not its result, so the table
    // can be a compile-time constant and calls none of them until a class is wanted. The array is
    // static because the span returned below only points at it; a plain local would be gone when
    // the caller reads it.
    static constexpr TPageEntry kPages[] = {
        {"Buttons", TButtonsPage::Class},
        {"Labels", TLabelsPage::Class},
        {"Text effects", TTextEffectsPage::Class},
        {"Meters", TMetersPage::Class},
        {"Panels and bevels", TPanelsPage::Class},
        {"Fills and gradients", TFillsPage::Class},
        {"Shapes and lines", TShapesPage::Class},
        {"Images and animation", TImagesPage::Class},
        {"Clock and LED", TClockPage::Class},
        {"Shaped forms", TShapedFormsPage::Class},
        {"Edits", TEditsPage::Class},
        {"Buttons and groups", TButtonsGroupsPage::Class},
        {"Scroll bars and lists", TScrollListsPage::Class},
        {"Combo boxes", TComboBoxesPage::Class},
        {"Bars and tabs", TBarsTabsPage::Class},
        {"Track bars", TTrackBarsPage::Class},
        {"Calendar", TCalendarPage::Class},
        {"Button bar", TButtonBarPage::Class},
        {"Splitters", TSplittersPage::Class},
        {"Non-visual", TNonVisualPage::Class},
        {"System", TSystemPage::Class},
        {"Form extenders", TFormExtendersPage::Class},
        {"Hints", THintsPage::Class},
        {"Application and files", TApplicationFilesPage::Class},
        {"Dialogs", TDialogsPage::Class},
        {"Message boxes", TMessageBoxesPage::Class},
        {"Common dialogs", TCommonDialogsPage::Class},
        {"Data-aware controls", TDataAwarePage::Class},
        {"Data-aware displays", TDataDisplaysPage::Class},
    };
    // The span takes its length from the array, so a new row needs no count changed elsewhere.
    return kPages;
}

}  // namespace ryx::gallery
