/*
 * Lists font names in a sorted, owner-drawn combo box, with a mark for the kind of font and an
 * example of the highlighted one in a hint window. The names come by one of two ways:
 * CreateFontList enumerates the fonts of the screen and the printer, while fast mode copies the
 * screen's list and finds out the kind only when an item is drawn. In both cases the kind is kept
 * as a number in the item's object, where DrawItem reads it. The example window is shown from
 * DrawItem while the list is down and released when it closes.
 */
#include <ryx/controls/windowed/combos/font_combo_box.h>

#include <ryx/foundation/drawing/blit.h>
#include <ryx/foundation/drawing/font_queries.h>
#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/resource_stream.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/ui/control_messages.h>
#include <ryx/platform/ui/hint_window.h>
#include <ryx/platform/ui/printer.h>
#include <ryx/platform/ui/screen.h>

#include <set>

namespace ryx {
namespace {

using enum TRYXFontCBOption;
using enum TOwnerDrawStateFlag;

// The width at which the example text wraps, in pixels.
constexpr int kExampleMaxWidth = 200;
constexpr int kMinItemHeight = 10;

}  // namespace

// A font height of 9 gives 10, while 10 gives 11 and 16 gives 17: the extra pixel is added only
// from the minimum upwards.
int RYXFontListItemHeight(const TFont& font) {
    const int height = RYXGetFontHeight(font);
    return height < kMinItemHeight ? kMinItemHeight : height + 1;
}

void TRYXFontComboBox::Describe(TClassBuilder<TRYXFontComboBox>& combo) {
    using T = TRYXFontComboBox;
    combo.Publish("About");
    combo.Publish("Color").Default(clWindow);
    combo.Publish("Ctl3D", "DragMode", "DragCursor");
    combo.Publish("DropDownCount").Default(8);
    combo.Publish("DropDownWidth", "Enabled");
    combo.Property("ExampleAlign", &T::ExampleAlign, &T::SetExampleAlign)
        .Default(TRYXFontComboExampleAlign::eaComboBox);
    combo.Property("ExampleText", &T::ExampleText, &T::SetExampleText).NoDefault();
    combo.Property("ExampleFontSize", &T::ExampleFontSize, &T::SetExampleFontSize).Default(12);
    combo.Property("FastMode", &T::FastMode, &T::SetFastMode).Default(false);
    combo.Publish("Flat", "FocusControl", "Font");
    combo.Property("Options", &T::Options, &T::SetOptions).Default(TRYXFontCBOptions{foScreenFonts, foDisplaySymbol});
    combo.Publish("ParentColor").Default(false);
    combo.Publish("ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu");
    combo.Property("ShowExample", &T::ShowExample, &T::SetShowExample).Default(false);
    combo.Publish("ShowHint", "TabOrder", "TabStop", "Visible", "OnSelect", "OnChange", "OnClick", "OnDblClick",
                  "OnDragDrop", "OnDragOver", "OnDropDown", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress",
                  "OnKeyUp", "OnStartDrag");
    combo.Publish("TabStop").Default(true);
}

// If the library has no bitmap of marks, glyphs_ stays empty and DrawItem leaves the marks out.
// The item height of 15 holds until Init sets one from the font.
TRYXFontComboBox::TRYXFontComboBox(const TInit& init) : TRYXCustomComboBox(init), example_(Make<THintWindow>()) {
    if (ResourceExists(LibraryModule(), "#" + std::to_string(kFontMarksResource), RT_BITMAP)) {
        glyphs_.LoadFromResourceID(LibraryModule(), kFontMarksResource);
    }
    SetSorted(true);
    SetStyle(TComboBoxStyle::csOwnerDrawFixed);
    SetItemHeight(15);
}

void TRYXFontComboBox::SetOptions(TRYXFontCBOptions options) {
    if (!SetField(options_, options)) return;
    // The options that select fonts have no part in the fast list, so only the look of the items
    // can change and a repaint is enough.
    if (fastMode_) return Invalidate();
    if (IsDesigning()) return;
    // The name is taken before the list is cleared and is chosen again once the list is full.
    const std::string chosen = SelectedFont();
    CreateFontList();
    SetSelectedFont(chosen);
}

void TRYXFontComboBox::SetFastMode(bool fastMode) {
    // While the properties are still being loaded the list is left to Loaded, which sees the final
    // value.
    if (!SetField(fastMode_, fastMode) || IsLoading()) return;
    if (fastMode_) {
        TakeScreenFonts();
    } else {
        CreateFontList();
    }
}

void TRYXFontComboBox::TakeScreenFonts() {
    Items().SetLines(Screen().Fonts());
}

void TRYXFontComboBox::SetSelectedFont(const std::string& name) {
    if (name == Text()) return;
    // A name that is not in the list leaves no item chosen, and Change still runs.
    SetItemIndex(Items().IndexOf(name));
    Change();
}

void TRYXFontComboBox::Change() {
    // The receiver of sizeLink_ is told before the inherited Change runs.
    Fire(sizeLink_, this);
    Inherited::Change();
}

// Runs for each font that Windows enumerates and needs found_ to be set, as it is only within
// CreateFontList. Returning 0 would end the enumeration, so a font that is passed over returns 1
// as well.
int CALLBACK TRYXFontComboBox::TakeFont(const LOGFONTA* font, const TEXTMETRICA* /*metrics*/, DWORD type, LPARAM self) {
    auto& combo = *FromParam<TRYXFontComboBox*>(self);
    if (combo.options_.Contains(foTrueTypeOnly) && (type & TRUETYPE_FONTTYPE) == 0) return 1;
    // The length is bounded by LF_FACESIZE, so a name that fills the whole field without a closing
    // zero is not read past its end.
    const std::string name(font->lfFaceName, strnlen(font->lfFaceName, LF_FACESIZE));
    combo.found_->emplace_back(name, type);
    return 1;
}

void TRYXFontComboBox::EnumerateFonts(HDC dc) {
    // With no family named, Windows reports one font of each family. The box itself travels as the
    // parameter that TakeFont turns back into a pointer.
    EnumFontsA(dc, nullptr, reinterpret_cast<FONTENUMPROCA>(&TakeFont), ToParam(this));
}

// Gathers the fonts into a local vector first and then moves them into the list. In fast mode and
// at design time it leaves the items alone.
void TRYXFontComboBox::CreateFontList() {
    if (IsDesigning() || fastMode_) return;
    std::vector<std::pair<std::string, DWORD>> found;
    found_ = &found;
    // The screen goes before the printer, so a font known to both keeps the type that the screen
    // reported.
    if (options_.Contains(foScreenFonts)) {
        const TScreenDC screen;
        EnumerateFonts(screen);
    }
    if (options_.Contains(foPrinterFonts)) {
        try {
            TPrinter& printer = Printer();
            if (!printer.Printers().empty() && printer.PrinterIndex() >= 0) EnumerateFonts(printer.Handle());
        } catch (const Exception&) {
            // A printer that cannot be asked adds no fonts.
        }
    }
    // The vector lives only as long as this call, so the pointer to it must not stay behind.
    found_ = nullptr;
    // The first of several fonts of one name counts, as the list keeps no two names that differ only in case.
    std::set<std::string, TTextLess> names;
    Items().Update([&] {
        Items().Clear();
        for (auto& [name, type] : found) {
            // For "Arial" from the screen and "ARIAL" from the printer, the second insertion fails
            // and only the first is listed with its type.
            if (names.insert(name).second) Items().AddObject(name, static_cast<int>(type));
        }
    });
}

void TRYXFontComboBox::Loaded() {
    Inherited::Loaded();
    if (fastMode_) {
        TakeScreenFonts();
    } else {
        CreateFontList();
    }
}

void TRYXFontComboBox::Init() {
    SetItemHeight(RYXFontListItemHeight(Font()));
    RecreateWnd();
}

void TRYXFontComboBox::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case CM_FONTCHANGED: Inherited::Dispatch(message); return Init();
        // The set of installed fonts has changed. The choice is noted first, because both the new
        // list and the new window would lose it, and it is restored last.
        case CM_FONTCHANGE: {
            const std::string chosen = SelectedFont();
            Inherited::Dispatch(message);
            CreateFontList();
            Init();
            return SetSelectedFont(chosen);
        }
        case CN_COMMAND:
            Inherited::Dispatch(message);
            // The list has closed, so the example of the highlighted font goes with it.
            if (HIWORD(message.WParam) == CBN_CLOSEUP) example_.ReleaseHandle();
            return;
        default: return Inherited::Dispatch(message);
    }
}

void TRYXFontComboBox::ShowExampleFor(int index) {
    example_.SetColor(clWhite);
    // Takes away the example of the item highlighted before.
    example_.ReleaseHandle();
    // Name and size have to be set before CalcHintRect, which measures the text with them.
    example_.Canvas().Font().SetName(Items().Get(index));
    example_.Canvas().Font().SetSize(exampleFontSize_);
    TRect rect = example_.CalcHintRect(kExampleMaxWidth, exampleText_);
    const TPoint corner = exampleAlign_ == TRYXFontComboExampleAlign::eaComboBox
                              ? ClientToScreen(TPoint(Width(), 0))
                              : ClientToScreen(TPoint(std::max(DropDownWidth(), Width()), Height()));
    rect = TRect(corner.X, corner.Y, corner.X + rect.Width(), corner.Y + rect.Height());
    example_.ActivateHint(rect, exampleText_);
}

void TRYXFontComboBox::DrawItem(int index, TRect rect, TOwnerDrawState state) {
    TCanvas& canvas = Canvas();
    if (state.Contains(odSelected)) {
        canvas.Brush().SetColor(clHighlight);
        canvas.Font().SetColor(clHighlightText);
        // Moving through the open list redraws the newly highlighted item, and that is what brings
        // up its example.
        if (DroppedDown() && showExample_ && index >= 0) ShowExampleFor(index);
    } else {
        canvas.Brush().SetColor(Color());
        canvas.Font().SetColor(state.Contains(odDisabled) ? clInactiveCaption : Font().Color());
    }
    canvas.FillRect(rect);
    if (state.Contains(odFocused)) canvas.DrawFocusRect(rect);
    if (index < 0 || index >= Items().Count()) return;

    const std::string name = Items().Get(index);
    auto type = static_cast<DWORD>(Items().Objects(index).Number());
    // The screen's list carries no types, so 0 means not yet known. A TrueType font is noted in
    // the item and checked once; another font stays at 0 and is checked at each drawing.
    if (fastMode_ && type == 0) {
        canvas.Font().SetName(name);
        if (RYXIsTrueTypeFontCheck(canvas)) {
            type = TRUETYPE_FONTTYPE;
            Items().SetObjects(index, static_cast<int>(type));
        }
    }
    int x = 3;
    if (options_.Contains(foDisplaySymbol)) {
        // The bitmap holds two marks side by side. With a width of 24, half is 12: the TrueType
        // mark spans 0 to 12 and the device mark 13 to 24. A font of neither kind gets no mark.
        const int half = glyphs_.Width() / 2;
        std::optional<TRect> cell;
        if (type & TRUETYPE_FONTTYPE) {
            cell = TRect(0, 0, half, glyphs_.Height());
        } else if (type & DEVICE_FONTTYPE) {
            cell = TRect(half + 1, 0, 2 * half, glyphs_.Height());
        }
        if (cell && !glyphs_.Empty()) {
            RYXBmpDrawExt(canvas, TRect(rect.Left + 2, rect.Top, rect.Left + 2 + half + 4, rect.Bottom),
                          glyphs_.Canvas(), *cell, {TRYXBlitFlag::bfCenter, TRYXBlitFlag::bfTransparent},
                          glyphs_.TransparentColor());
        }
        // Applies to fonts without a mark too, so that the names stay in one column. With a half
        // of 12 the text starts at 22, clear of the mark, whose place ends at 18.
        x = half + 10;
    }
    // With a clear brush the text leaves the background and the mark beneath it as they are.
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    // The name is set in either case, since the TrueType check above may have left the item's own
    // font on the canvas.
    canvas.Font().SetName(options_.Contains(foDisplayFont) ? name : Font().Name());
    canvas.TextRect(rect, x, rect.Top + 1, name);
}

}  // namespace ryx
