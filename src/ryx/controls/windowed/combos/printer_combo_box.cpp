/*
 * Lists the names that `Printer()` reports in a sorted, owner-drawn combo box and draws each as a
 * line of text. `Loaded` fills the list through `BuildList`, which can be called again to refresh
 * it. A font change comes in through `Dispatch` and makes `Init` fit the row height and recreate
 * the window.
 */
#include <ryx/controls/windowed/combos/printer_combo_box.h>

#include <ryx/controls/windowed/combos/font_combo_box.h>
#include <ryx/platform/runtime/resource_stream.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/ui/control_messages.h>
#include <ryx/platform/ui/printer.h>

namespace ryx {
namespace {

using enum TOwnerDrawStateFlag;

}  // namespace

void TRYXPrinterComboBox::Describe(TClassBuilder<TRYXPrinterComboBox>& combo) {
    using T = TRYXPrinterComboBox;
    combo.Publish("About");
    combo.Publish("Color").Default(clWindow);
    combo.Publish("Ctl3D", "DragMode", "DragCursor");
    combo.Publish("DropDownCount").Default(8);
    combo.Publish("DropDownWidth", "Enabled", "Flat", "FocusControl", "Font");
    combo.Property("Options", &T::Options, &T::SetOptions)
        .Default(TRYXPrinterCBOptions{TRYXPrinterCBOption::poDisplaySymbol});
    combo.Publish("ParentColor").Default(false);
    combo.Publish("ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop",
                  "Visible", "OnSelect", "OnChange", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnDropDown",
                  "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnStartDrag");
    combo.Publish("TabStop").Default(true);
}

TRYXPrinterComboBox::TRYXPrinterComboBox(const TInit& init) : TRYXCustomComboBox(init) {
    // Windows takes a "#" followed by digits as the number of a resource. Without that bitmap the
    // load is skipped and `glyphs_` stays empty.
    if (ResourceExists(LibraryModule(), "#" + std::to_string(kFontMarksResource), RT_BITMAP)) {
        glyphs_.LoadFromResourceID(LibraryModule(), kFontMarksResource);
    }
    SetSorted(true);
    SetStyle(TComboBoxStyle::csOwnerDrawFixed);
    SetItemHeight(15);
}

void TRYXPrinterComboBox::SetOptions(TRYXPrinterCBOptions options) {
    if (SetField(options_, options)) Change();
}

void TRYXPrinterComboBox::SetSelectedPrinter(const std::string& name) {
    // This test minds case though the search does not: with "Laser" showing, "laser" chooses the
    // same item and still fires the event.
    if (name == Text()) return;
    SetItemIndex(Items().IndexOf(name));
    Change();
}

void TRYXPrinterComboBox::BuildList() {
    Items().Update([this] {
        // Emptied first, so that a second call does not list the printers twice.
        Items().Clear();
        for (const std::string& name : Printer().Printers()) Items().Add(name);
    });
}

void TRYXPrinterComboBox::Loaded() {
    Inherited::Loaded();
    BuildList();
}

void TRYXPrinterComboBox::Init() {
    // The height must be set before the window is made anew, which then takes it over.
    SetItemHeight(RYXFontListItemHeight(Font()));
    RecreateWnd();
}

void TRYXPrinterComboBox::Dispatch(TMessage& message) {
    // The base class handles the message first, so `Init` measures after it has dealt with the new
    // font.
    Inherited::Dispatch(message);
    if (message.Msg == CM_FONTCHANGED || message.Msg == CM_FONTCHANGE) Init();
}

void TRYXPrinterComboBox::DrawItem(int index, TRect rect, TOwnerDrawState state) {
    TCanvas& canvas = Canvas();
    if (state.Contains(odSelected)) {
        canvas.Brush().SetColor(clHighlight);
        canvas.Font().SetColor(clHighlightText);
    } else {
        canvas.Brush().SetColor(Color());
        canvas.Font().SetColor(state.Contains(odDisabled) ? clInactiveCaption : Font().Color());
    }
    canvas.FillRect(rect);
    if (state.Contains(odFocused)) canvas.DrawFocusRect(rect);
    // An index outside the list, such as -1 with nothing chosen, still gets its background and
    // focus frame but no text.
    if (index < 0 || index >= Items().Count()) return;
    // A clear brush keeps the text from painting a box of its own over the row and its focus
    // frame.
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    canvas.TextRect(rect, 3, rect.Top + 1, Items().Get(index));
}

}  // namespace ryx
