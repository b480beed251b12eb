/*
 * Fills a combo box with colour names and "$" values, converts between its text and a colour,
 * draws each item as swatch, name or both, and runs the colour dialog. New options or custom
 * colours lead to CreateColorList, which rebuilds the items and restores the choice. A new font or
 * display style leads to GetChange, which computes the heights and recreates the window; CreateWnd
 * and MeasureItem then hand those heights to Windows. SetSelectedColor is the common way to choose
 * a colour, for the program, the dialog and both rebuilds.
 */
#include <ryx/controls/windowed/combos/color_combo_box.h>

#include <ryx/foundation/core/custom_colors.h>
#include <ryx/foundation/drawing/font_queries.h>
#include <ryx/foundation/drawing/frame.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/ui/control_messages.h>

#include <algorithm>
#include <memory>

namespace ryx {
namespace {

using enum TRYXColorCBOption;
using enum TOwnerDrawStateFlag;

/// The colour dialog's mark of a custom colour that has not been defined.
constexpr std::string_view kEmptyColor = "FFFFFFFF";
/// How many named colours are the standard ones.
constexpr int kStandardColors = 16;
/// The digits of a custom colour that are kept.
constexpr std::size_t kColorDigits = 6;
constexpr std::size_t kMaxShownName = 100;
constexpr int kSwatchOnlyHeight = 25;
constexpr int kSwatchOnlyItemHeight = 15;
constexpr int kFieldExtra = 9;
/// What Windows adds round the selection field of a combo box to make the height of its window.
constexpr int kFieldFrame = 6;

// The test for empty text is needed because all_of is true for an empty range. The cast keeps
// negative char values away from isxdigit, which is undefined for them.
bool IsHexadecimal(std::string_view text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

std::string CustomColorName(char tag) {
    return std::string(SColorPrefix) + tag;
}

}  // namespace

void TRYXCustomColorComboBox::Describe(TClassBuilder<TRYXCustomColorComboBox>& combo) {
    using T = TRYXCustomColorComboBox;
    // The defaults repeat the member initialisers in the class, so change both together.
    combo.Declare("CustomColors", &T::CustomColors, &T::SetCustomColors);
    combo.Declare("DisplayStyle", &T::DisplayStyle, &T::SetDisplayStyle).Default(TRYXColorCBStyle::csColorText);
    combo.Declare("DlgHelpContext", &T::DlgHelpContext, &T::SetDlgHelpContext).Default(0);
    combo.Declare("DlgOptions", &T::DlgOptions, &T::SetDlgOptions).Default(TColorDialogOptions{});
    combo.Declare("Options", &T::Options, &T::SetOptions).Default(TRYXColorCBOptions{coDefaultColors, coAllowAnyColor});
    combo.DeclareEvent("OnAfterDialogShow", &T::OnAfterDialogShow);
    combo.DeclareEvent("OnBeforeDialogShow", &T::OnBeforeDialogShow);
}

void TRYXColorComboBox::Describe(TClassBuilder<TRYXColorComboBox>& combo) {
    combo.Publish("About", "CustomColors", "DlgOptions", "DlgHelpContext", "DisplayStyle", "Options");
    combo.Publish("Color").Default(clWindow);
    combo.Publish("Ctl3D", "DragMode", "DragCursor");
    combo.Publish("DropDownCount").Default(8);
    combo.Publish("DropDownWidth", "Enabled", "Flat", "FocusControl", "Font");
    combo.Publish("ParentColor").Default(false);
    combo.Publish("ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop",
                  "Visible");
    combo.Publish("Sorted").Default(false);
    combo.Publish("OnSelect", "OnChange", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnDropDown",
                  "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnStartDrag",
                  "OnBeforeDialogShow", "OnAfterDialogShow");
    combo.Publish("TabStop").Default(true);
}

TRYXCustomColorComboBox::TRYXCustomColorComboBox(const TInit& init) : TRYXCustomComboBox(init) {
    customColors_.OnChange = {this, &TRYXCustomColorComboBox::GetChange};
    SetStyle(TComboBoxStyle::csOwnerDrawVariable);
    // A null sender takes the height branch of GetChange, so no items are built here.
    GetChange(nullptr);
}

void TRYXCustomColorComboBox::SetCustomColors(const TStrings& colors) {
    TStringList source;
    // The copy lets a caller pass this control's own CustomColors(), which would otherwise be
    // emptied by the Clear below before it is read.
    source.Assign(colors);
    const TNotifyEvent handler = customColors_.OnChange;
    // With the handler detached, Clear and each SetValues cause no rebuild; the single one is the
    // call at the end. The TFinally puts the handler back even when something throws.
    customColors_.OnChange = nullptr;
    const TFinally attach([&] { customColors_.OnChange = handler; });
    customColors_.Clear();
    for (const char tag : SColorTags) {
        const std::string name = CustomColorName(tag);
        std::string value = source.Values(name);
        if (value.empty()) continue;
        // The empty mark stays whole, or it would read as white.
        if (SameText(value, kEmptyColor)) {
            customColors_.SetValues(name, kEmptyColor);
            continue;
        }
        // The cut comes before the check, so only the first six characters have to be hexadecimal:
        // "FF8040zz" is kept as "FF8040", while "FF80zz" is dropped.
        value.resize(std::min(value.size(), kColorDigits));
        if (IsHexadecimal(value)) customColors_.SetValues(name, value);
    }
    CreateColorList();
}

void TRYXCustomColorComboBox::SetOptions(TRYXColorCBOptions options) {
    if (SetField(options_, options)) CreateColorList();
}

void TRYXCustomColorComboBox::SetDisplayStyle(TRYXColorCBStyle style) {
    // The heights depend on the style, so this takes the height branch, which also recreates the
    // window. The items stay as they are.
    if (SetField(displayStyle_, style)) GetChange(nullptr);
}

TColor TRYXCustomColorComboBox::SelectedColor() const {
    const std::string& text = Text();
    if (text.empty()) return kNoColor;
    try {
        return StringToColor(text);
    } catch (const EConvertError&) {
        return kNoColor;
    }
}

void TRYXCustomColorComboBox::SetSelectedColor(TColor color) {
    const std::string name = ColorToString(color);
    // Compares names, not colour values. Returning here keeps a repeated choice from calling
    // Change.
    if (name == Text()) return;
    int index = Items().IndexOf(name);
    // An index of -1 clears the selection. If the colour may not be added either, it stays
    // cleared, and Change is still called.
    SetItemIndex(index);
    if (index == -1 && options_.Contains(coAllowAnyColor) && color != clNone) {
        index = Items().Add(name);
        SetItemIndex(index);
    }
    Change();
}

TColor TRYXCustomColorComboBox::GetColor(int index) {
    // Only a failed conversion becomes kNoColor; any other exception reaches the caller.
    try {
        return StringToColor(Items().Get(index));
    } catch (const EConvertError&) {
        return kNoColor;
    }
}

bool TRYXCustomColorComboBox::Execute() {
    return ExecuteEnh(customColors_);
}

bool TRYXCustomColorComboBox::ExecuteEnh(TStrings& colors) {
    const std::unique_ptr<TColorDialog> dialog(&Make<TColorDialog>());
    dialog->SetCustomColors(colors);
    dialog->SetOptions(dlgOptions_);
    dialog->SetColor(SelectedColor());
    dialog->SetHelpContext(dlgHelpContext_);
    // When Fire gives false, the dialog is not shown and OnAfterDialogShow does not fire.
    if (!Fire(OnBeforeDialogShow, this, *dialog)) return false;
    const bool confirmed = dialog->Execute();
    if (confirmed) {
        // The custom colours go first: when `colors` is the control's own list, this rebuilds the
        // items, so the chosen colour is then looked up in the new list. OnAfterDialogShow follows
        // a cancelled dialog too.
        colors.Assign(dialog->CustomColors());
        SetSelectedColor(dialog->Color());
    }
    Fire(OnAfterDialogShow, this, *dialog);
    return confirmed;
}

void TRYXCustomColorComboBox::LoadCustomColors(const TCustomIniFile* settings, const std::string& section) {
    // OnChange stays attached while the list is filled, so a rebuild comes through GetChange and
    // not from a call here.
    RYXLoadCustomColorList(settings, section, customColors_);
}

void TRYXCustomColorComboBox::SaveCustomColors(TCustomIniFile* settings, const std::string& section) const {
    RYXSaveCustomColorList(settings, section, customColors_);
}

void TRYXCustomColorComboBox::CreateColorList() {
    // Remembered before the items go. Restoring it through SetSelectedColor can fire OnChange and,
    // under coAllowAnyColor, adds the colour again when the new list lacks it.
    const std::optional<TColor> chosen = ItemIndex() == -1 ? std::nullopt : std::optional(SelectedColor());
    TStrings& items = Items();
    items.BeginUpdate();
    const TFinally end([&] { items.EndUpdate(); });
    items.Clear();
    SetItemIndex(-1);
    if (options_.Contains(coDefaultColors) || options_.Contains(coSystemColors)) {
        int position = 0;
        GetColorValues([&](const std::string& name) {
            // The position counts every name, also those left out: 0 to 15 follow coDefaultColors,
            // 16 and up follow coSystemColors.
            const bool wanted =
                position < kStandardColors ? options_.Contains(coDefaultColors) : options_.Contains(coSystemColors);
            if (wanted && name != "clNone") items.Add(name);
            ++position;
        });
    }
    if (options_.Contains(coCustomColors) && !customColors_.Empty()) {
        for (const char tag : SColorTags) {
            const std::string value = customColors_.Values(CustomColorName(tag));
            if (value.empty() || value == kEmptyColor) continue;
            // Pads to eight digits: "FF8040" gets two zeros and becomes "$00FF8040". The min stops
            // the unsigned subtraction from wrapping for a value longer than eight.
            items.Add("$" + std::string(8 - std::min<std::size_t>(value.size(), 8), '0') + value);
        }
    }
    if (chosen) SetSelectedColor(*chosen);
}

void TRYXCustomColorComboBox::GetChange(TObject* sender) {
    if (sender == &customColors_) return CreateColorList();
    // Read before the window is recreated and chosen again afterwards, so the colour survives the
    // change.
    const std::optional<TColor> shown = Text().empty() ? std::nullopt : std::optional(SelectedColor());
    if (displayStyle_ != TRYXColorCBStyle::csColor) itemHeight_ = RYXGetFontHeight(Font()) + 2;
    // With a font height of 13, itemHeight_ is 15, the control 24 high and fieldHeight_ 18. For
    // csColor the control is 25 and the field 19, whatever the font.
    const int height = displayStyle_ == TRYXColorCBStyle::csColor ? kSwatchOnlyHeight : itemHeight_ + kFieldExtra;
    // Windows makes the window as high as its selection field wants.
    fieldHeight_ = height - kFieldFrame;
    SetHeight(height);
    RecreateWnd();
    if (shown) SetSelectedColor(*shown);
}

void TRYXCustomColorComboBox::CreateWnd() {
    Inherited::CreateWnd();
    // Item -1 means the selection field. The setting belongs to the window, so it must be sent
    // again for each new one; GetChange therefore sets fieldHeight_ before it calls RecreateWnd.
    if (HWND window = ExistingHandle()) SendMessageA(window, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), fieldHeight_);
}

void TRYXCustomColorComboBox::Loaded() {
    Inherited::Loaded();
    CreateColorList();
}

void TRYXCustomColorComboBox::Dispatch(TMessage& message) {
    Inherited::Dispatch(message);
    // Runs after the inherited handling of the message, and measures the font anew.
    if (message.Msg == CM_FONTCHANGED) GetChange(nullptr);
}

void TRYXCustomColorComboBox::MeasureItem(int index, int& height) {
    // Index -1 asks for the selection field and gets the same height that CreateWnd sends; other
    // indexes are rows of the drop-down list.
    if (index == -1) {
        height = fieldHeight_;
        return;
    }
    height = displayStyle_ == TRYXColorCBStyle::csColor ? kSwatchOnlyItemHeight : itemHeight_;
}

void TRYXCustomColorComboBox::DrawItem(int index, TRect rect, TOwnerDrawState state) {
    TCanvas& canvas = Canvas();
    if (state.Contains(odSelected)) {
        canvas.Brush().SetColor(clHighlight);
        canvas.Font().SetColor(clHighlightText);
    } else {
        canvas.Brush().SetColor(Color());
        canvas.Font().SetColor(state.Contains(odDisabled) ? clInactiveCaption : Font().Color());
    }
    // The background comes first, since it would cover the focus rectangle. An item without a
    // colour ends with just these two.
    canvas.FillRect(rect);
    if (state.Contains(odFocused)) canvas.DrawFocusRect(rect);

    TColor color = clNone;
    std::string text;
    // A painted copy takes its colour from GetColorValue, not from the items. The version in this
    // class gives clNone, so a derived class must override it for a colour to appear.
    if (ControlState().Contains(TControlStateFlag::csPaintCopy)) {
        color = GetColorValue();
        text = ColorToString(color);
    } else if (index >= 0 && index < Items().Count()) {
        const std::string item = Items().Get(index);
        if (item.starts_with('$')) {
            color = TryStrToInt(item) ? TColor(static_cast<std::uint32_t>(*TryStrToInt(item))) : clNone;
        } else {
            color = IdentToColor(item).value_or(clNone);
        }
        // Drops the two-letter prefix, so "clRed" shows as "Red", while a "$" value stays whole.
        // The min keeps substr within range for the one-letter item "c".
        text = item.starts_with('c') ? item.substr(std::min<std::size_t>(2, item.size()), kMaxShownName) : item;
    }
    // Applies to csText as well: an item whose text gives no colour shows no name either.
    if (color == clNone) return;

    const int height = rect.Height();
    canvas.Brush().SetColor(color);
    canvas.Brush().SetStyle(TBrushStyle::bsSolid);
    switch (displayStyle_) {
        case TRYXColorCBStyle::csColor:
            canvas.Rectangle(TRect(rect.Left + 3, rect.Top + 3, rect.Right - 3, rect.Bottom - 3));
            return;
        case TRYXColorCBStyle::csText:
            canvas.Brush().SetStyle(TBrushStyle::bsClear);
            canvas.TextRect(rect, rect.Left + 2, rect.Top + 2, text);
            return;
        case TRYXColorCBStyle::csColorText:
        case TRYXColorCBStyle::csColor3DText: {
            // The swatch widens with the row. For a row 15 high at 0, 0, x is 23: the swatch spans
            // 4 to 23 across and 2 to 13 down, and the text starts at 29.
            const int x = rect.Left + 8 + height;
            TRect swatch(rect.Left + 4, rect.Top + 2, x, rect.Bottom - 2);
            if (displayStyle_ == TRYXColorCBStyle::csColor3DText) {
                canvas.FillRect(swatch);
                RYXDrawStdFrame(canvas, swatch, TRYXBorderStyle::lsSingleRaised);
            } else {
                canvas.Rectangle(swatch);
            }
            // Without this the text would be drawn on a background of the item's own colour.
            canvas.Brush().SetStyle(TBrushStyle::bsClear);
            canvas.TextRect(rect, x + 6, rect.Top + 2, text);
            return;
        }
    }
}

void TRYXCustomColorComboBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // A right click that opens the dialog ends here and never reaches PlainMouseDown. At design
    // time, or without coAllowDialog, it is handled like any other click.
    if (button == TMouseButton::mbRight && !IsDesigning() && options_.Contains(coAllowDialog)) {
        Execute();
        return;
    }
    PlainMouseDown(button, shift, x, y);
}

}  // namespace ryx
