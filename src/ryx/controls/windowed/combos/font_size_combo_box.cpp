/*
 * Fills a combo box with the point sizes of one font and turns typed or chosen text into a size. A
 * new font name, set directly or passed on by the linked font box, rebuilds the list and then
 * applies the earlier size again. Both the list and the nearest size come from a GDI enumeration
 * that asks the screen first, and the printer only when the screen gave nothing. The static
 * callbacks reach the control through their LPARAM and share `pixelsPerInch_`, which has to be set
 * for a device before its fonts are enumerated.
 */
#include <ryx/controls/windowed/combos/font_size_combo_box.h>

#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/numbers.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/ui/control_messages.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/printer.h>

#include <array>
#include <cstdlib>

namespace ryx {
namespace {

/// What a scalable font offers.
constexpr std::array kStandardSizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
constexpr int kMaxSize = 999;
constexpr int kPointsPerInch = 72;

// A type of 0 has no flag set, as for vector fonts. `DEVICE_FONTTYPE` counts only when it stands
// alone: a device font that also carries the raster flag is treated as a raster font and lists its
// own sizes.
bool IsScalable(DWORD type) {
    return (type & TRUETYPE_FONTTYPE) != 0 || type == 0 || type == DEVICE_FONTTYPE;
}

}  // namespace

void TRYXFontSizeComboBox::Describe(TClassBuilder<TRYXFontSizeComboBox>& combo) {
    using T = TRYXFontSizeComboBox;
    combo.Publish("About", "Color", "Ctl3D");
    combo.Property("DefaultSize", &T::DefaultSize, &T::SetDefaultSize).Default(10);
    combo.Publish("DragMode", "DragCursor");
    combo.Publish("DropDownCount").Default(8);
    combo.Publish("DropDownWidth");
    combo.Property("EditorEnabled", &T::EditorEnabled, &T::SetEditorEnabled).Default(true);
    combo.Publish("Enabled", "Flat", "FocusControl", "Font");
    combo.Property("FontCombo", &T::FontCombo, &T::SetFontCombo);
    combo.Property("FontName", &T::FontName, &T::SetFontName);
    combo.Publish("ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder",
                  "TabStop");
    combo.Property("UseNearestSize", &T::UseNearestSize, &T::SetUseNearestSize).Default(false);
    combo.Publish("Visible", "OnSelect", "OnChange", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnDropDown",
                  "OnEditClick", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnStartDrag");
    combo.Publish("TabStop").Default(true);
    combo.Publish("ParentColor").Default(false);
}

TRYXFontSizeComboBox::TRYXFontSizeComboBox(const TInit& init) : TRYXCustomComboBox(init) {
    SetControlStyle(TControlStyleFlag::csSetCaption, false);
    SetSorted(false);
    SetStyle(TComboBoxStyle::csDropDown);
    SetItemHeight(16);
}

void TRYXFontSizeComboBox::SetFontName(const std::string& name) {
    if (name == fontName_) return;
    // Empty text gives -1, which lies out of range, so `SetSelected` below starts a first font
    // name from the default size.
    const int chosen = Selected();
    fontName_ = name;
    CreateFontSizeList();
    SetSelected(chosen);
}

void TRYXFontSizeComboBox::SetFontCombo(TRYXFontComboBox* combo) {
    if (combo == fontCombo_) return;
    // The former box is let go first, so that it no longer reports its changes here.
    if (fontCombo_) fontCombo_->SetSizeLink(nullptr);
    fontCombo_ = combo;
    // Linking does not read the font at once; `FontName` follows with the next change that the box
    // reports.
    if (combo) combo->SetSizeLink({this, &TRYXFontSizeComboBox::GetChange});
}

void TRYXFontSizeComboBox::GetChange(TObject* /*sender*/) {
    if (fontCombo_) SetFontName(fontCombo_->SelectedFont());
}

void TRYXFontSizeComboBox::SetEditorEnabled(bool enabled) {
    if (!SetField(editorEnabled_, enabled)) return;
    SetStyle(enabled ? TComboBoxStyle::csDropDown : TComboBoxStyle::csDropDownList);
}

int TRYXFontSizeComboBox::Selected() const {
    return StrToIntDef(Text(), -1);
}

void TRYXFontSizeComboBox::SetSelected(int size) {
    if (fontName_.empty()) return SetText("");
    try {
        const std::string value = std::to_string(CheckValue(size));
        // A size that is not listed gives -1 here and leaves no item chosen. The text is set
        // afterwards, so that a size such as 13 still shows for a scalable font.
        SetItemIndex(Items().IndexOf(value));
        SetText(value);
        Change();
    } catch (const Exception&) {
        SetItemIndex(-1);
    }
}

int TRYXFontSizeComboBox::CheckValue(int size) {
    // With a default of 10, both 0 and 1000 become 10, while 999 stays. The default also goes
    // through the nearest search when that is on.
    const int value = size >= 1 && size <= kMaxSize && !fontName_.empty() ? size : defaultSize_;
    return useNearestSize_ ? GetNearestValue(value) : value;
}

// The height without its internal leading is the em height in pixels, which is scaled to points. A
// height of 16 with a leading of 3 at 96 pixels per inch gives 13 * 72 / 96 = 9.75, so 10.
int TRYXFontSizeComboBox::RasterSize(const TEXTMETRICA& metrics) const {
    return Round(static_cast<long double>(metrics.tmHeight - metrics.tmInternalLeading) * kPointsPerInch /
                 pixelsPerInch_);
}

void TRYXFontSizeComboBox::Enumerate(FONTENUMPROCA take, const std::function<bool()>& done) {
    {
        const TScreenDC screen;
        pixelsPerInch_ = GetDeviceCaps(screen, LOGPIXELSY);
        EnumFontFamiliesA(screen, fontName_.c_str(), take, ToParam(this));
    }
    // The result of the enumeration is not used, because a callback also stops it on success;
    // `done` looks at what the callback has stored.
    if (done()) return;
    HDC printer = Printer().Handle();
    // The printer's own resolution replaces that of the screen, since `RasterSize` must convert
    // the pixels of the device that reports them.
    pixelsPerInch_ = GetDeviceCaps(printer, LOGPIXELSY);
    // A device that gives no resolution has no sizes to offer.
    if (pixelsPerInch_ > 0) EnumFontFamiliesA(printer, fontName_.c_str(), take, ToParam(this));
}

// Called once per font record; returning 0 ends the enumeration and 1 asks for the next. A
// scalable font needs only one record, a raster font has one or more for its sizes.
int CALLBACK TRYXFontSizeComboBox::TakeSizes(const LOGFONTA* /*font*/, const TEXTMETRICA* metrics, DWORD type,
                                             LPARAM self) {
    auto& combo = *FromParam<TRYXFontSizeComboBox*>(self);
    TStrings& items = combo.Items();
    if (IsScalable(type)) {
        for (const int size : kStandardSizes) items.Add(std::to_string(size));
        return 0;
    }
    if ((type & RASTER_FONTTYPE) == 0) return 1;
    const int size = combo.RasterSize(*metrics);
    const std::string text = std::to_string(size);
    // Several records of a font can come to the same point size, which is listed once.
    if (items.IndexOf(text) != -1) return 1;
    // Keeps the raster sizes in ascending order as numbers; sorting them as text would put "10"
    // before "8". With 8, 10 and 14 listed, 12 passes two items and goes in at place 2.
    int place = 0;
    while (place < items.Count() && StrToIntDef(items.Get(place), 0) <= size) ++place;
    items.Insert(place, text);
    return 1;
}

void TRYXFontSizeComboBox::CreateFontSizeList() {
    if (IsDesigning()) return;
    Items().Update([this] {
        Items().Clear();
        // Tested after the clearing, so that taking the name away leaves an empty list.
        if (fontName_.empty()) return;
        Enumerate(reinterpret_cast<FONTENUMPROCA>(&TakeSizes), [this] { return !Items().Empty(); });
    });
}

// Keeps the best size so far in `nearestSize_`, where 0 means none yet. Asked for 11 with 8, 10
// and 12 on offer, it takes 8, replaces it with 10, and keeps 10 because 12 is no nearer.
int CALLBACK TRYXFontSizeComboBox::TakeNearest(const LOGFONTA* /*font*/, const TEXTMETRICA* metrics, DWORD type,
                                               LPARAM self) {
    auto& combo = *FromParam<TRYXFontSizeComboBox*>(self);
    if (IsScalable(type)) {
        combo.nearestSize_ = combo.askedSize_;
        return 0;
    }
    if ((type & RASTER_FONTTYPE) == 0) return 1;
    const int size = combo.RasterSize(*metrics);
    // Of two sizes equally near, the one met first stays.
    if (combo.nearestSize_ == 0 ||
        std::abs(size - combo.askedSize_) < std::abs(combo.nearestSize_ - combo.askedSize_)) {
        combo.nearestSize_ = size;
    }
    return 1;
}

int TRYXFontSizeComboBox::GetNearestValue(int size) {
    if (fontName_.empty() || IsDesigning()) return size;
    askedSize_ = size;
    // Must be reset before each search: a value left from the last one would compete with the new
    // sizes and make `done` skip the printer.
    nearestSize_ = 0;
    Enumerate(reinterpret_cast<FONTENUMPROCA>(&TakeNearest), [this] { return nearestSize_ != 0; });
    return nearestSize_;
}

void TRYXFontSizeComboBox::Loaded() {
    Inherited::Loaded();
    CreateFontSizeList();
}

void TRYXFontSizeComboBox::KeyPress(char& key) {
    // `char` may be signed; without the cast, characters above 127 could be negative, which
    // `std::isdigit` does not allow and which would pass as control codes.
    const auto code = static_cast<unsigned char>(key);
    bool valid = std::isdigit(code) || key == '+' || key == '-' || code < ' ';
    // Without the editor only control codes pass, and backspace is refused because it would edit
    // the text.
    if (!editorEnabled_) valid = code < ' ' && key != '\b';
    if (!valid || fontName_.empty()) {
        MessageBeep(0);
        key = 0;
        return;
    }
    Inherited::KeyPress(key);
    if (key != VK_RETURN && key != VK_ESCAPE) return;
    // Enter and Escape are offered to the form as dialog keys, so that it can act on them while
    // this box has the focus.
    if (TForm* form = ParentForm()) form->Perform(CM_DIALOGKEY, static_cast<unsigned char>(key), 0);
    if (key == VK_RETURN) key = 0;
}

/// A typed size that the font does not offer, or that lies out of range, becomes the default size on leaving.
void TRYXFontSizeComboBox::DoExit() {
    Inherited::DoExit();
    if (!editorEnabled_) return;
    if (fontName_.empty()) return SetText("");
    // An emptied box passes -1, which is out of range, and so asks for the default size.
    SetSelected(Text().empty() ? -1 : StrToInt(Text()));
}

void TRYXFontSizeComboBox::Init() {
    SetItemHeight(RYXFontListItemHeight(Font()));
    // The window is made again so that it takes up the new item height.
    RecreateWnd();
}

void TRYXFontSizeComboBox::Dispatch(TMessage& message) {
    Inherited::Dispatch(message);
    // The first message tells of the control's own font, the second of the fonts installed in the
    // system.
    if (message.Msg == CM_FONTCHANGED || message.Msg == CM_FONTCHANGE) Init();
}

}  // namespace ryx
