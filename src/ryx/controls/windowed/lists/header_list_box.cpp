/*
 * Builds a list with columns from a header control and an owner-drawn list box, both children of a
 * scroll box. Each item is one string, split at the delimiter when it is drawn, and its parts are
 * paired with the widths of the header's sections. Many properties have no field here: they live
 * in the two children and are reached through getters and setters that take a number. At run time
 * Loaded hands the box's event handlers to the children and then reads the section widths from the
 * settings store, and BeforeDestruction writes them back. With a virtual width the children are
 * laid out at that width and scrolled sideways.
 */
#include <ryx/controls/windowed/lists/header_list_box.h>

#include <ryx/controls/windowed/lists/list_box_data.h>
#include <ryx/foundation/base/characters.h>
#include <ryx/foundation/base/coded_string.h>
#include <ryx/foundation/base/texts.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/components/reader.h>
#include <ryx/platform/components/writer.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/runtime/text.h>

namespace ryx {
namespace {

using enum TRYXLBGridLines;
using enum TListBoxStyle;
using enum TOwnerDrawStateFlag;

constexpr int kTextIndent = 2;
/// The published default of `HeaderHeight`, which a new header takes.
constexpr int kHeaderHeight = 25;
/// Between the widths of the sections in the settings store.
constexpr char kWidthDelimiter = ',';

// The values from kEnabled to kTabStop must stay in one run, because SetBool tests that range to
// skip a value that is already set. The numbers after them lie outside it.
enum TBoolIndex {
    kEnabled,
    kExtendedSelect,
    kHeaderVisible,
    kMultiSelect,
    kSorted,
    kAllowResize,
    kShowHint,
    kParentShowHint,
    kTabStop,
    kHeaderHotTrack = 12,
    kVertScrollBar = 20,
    kAutoScroll = 21
};
enum TIntegerIndex { kHeaderHeightIndex, kItemIndex, kTopIndex, kSelCount, kItemHeight, kSectionCount };
enum TColorIndex { kListColor, kSelectedColor, kGridHorzColor, kGridVertColor };
enum TSubIndex { kHeaderPart, kListPart };

bool DrawsVerticalLines(TRYXLBGridLines lines) {
    return lines == glVertical || lines == glBoth;
}

bool DrawsHorizontalLines(TRYXLBGridLines lines) {
    return lines == glHorizontal || lines == glBoth;
}

}  // namespace

void TRYXHeaderStrings::Describe(TClassBuilder<TRYXHeaderStrings>&) {}

void TRYXHeaderStrings::DefineProperties(TFiler& filer) {
    Inherited::DefineProperties(filer);
    // There is a reader but no writer, so sections in this older form are taken over into the
    // header and are not written this way again.
    filer.DefineProperty(
        "Sections", [this](TReader& reader) { listBox_.AddLegacySections(reader); }, nullptr, false);
}

void TRYXListBox::Describe(TClassBuilder<TRYXListBox>& box) {
    using T = TRYXListBox;
    // Each lambda ties a number to a shared accessor, so a property must be given the same number
    // for reading and for writing.
    const auto color = [](int index) { return Indexed(&T::GetColor, index); };
    const auto setColor = [](int index) { return Indexed(&T::SetColor, index); };
    const auto boolean = [](int index) { return Indexed(&T::GetBool, index); };
    const auto setBoolean = [](int index) { return Indexed(&T::SetBool, index); };
    box.Property("Color", color(kListColor), setColor(kListColor)).Default(clWhite);
    box.Property("SelectedColor", color(kSelectedColor), setColor(kSelectedColor)).Default(clHighlight);
    // GetColor has no case for the grid colours and would answer white, so these two are read
    // through getters of their own.
    box.Property("GridHorzColor", &T::GridHorzColor, setColor(kGridHorzColor)).Default(TColor(0xC0C0C0));
    box.Property("GridVertColor", &T::GridVertColor, setColor(kGridVertColor)).Default(TColor(0xC0C0C0));
    box.Property("GridLines", &T::GridLines, &T::SetGridLines).Default(glNone);
    box.Property("Delimiter", &T::Delimiter, &T::SetDelimiter).Default(';');
    box.Property("Enabled", boolean(kEnabled), setBoolean(kEnabled)).Default(true);
    box.Property("ExtendedSelect", boolean(kExtendedSelect), setBoolean(kExtendedSelect)).Default(true);
    box.Property("HeaderVisible", boolean(kHeaderVisible), setBoolean(kHeaderVisible)).Default(true);
    box.Property("MultiSelect", boolean(kMultiSelect), setBoolean(kMultiSelect)).Default(false);
    box.Property("Sorted", boolean(kSorted), setBoolean(kSorted)).Default(false);
    box.Property("AllowResize", boolean(kAllowResize), setBoolean(kAllowResize)).Default(true);
    box.Property("ShowHint", boolean(kShowHint), setBoolean(kShowHint)).Default(false);
    box.Property("ParentShowHint", boolean(kParentShowHint), setBoolean(kParentShowHint)).Default(true);
    box.Property("TabStop", boolean(kTabStop), setBoolean(kTabStop)).Default(true);
    box.Property("HeaderHotTrack", boolean(kHeaderHotTrack), setBoolean(kHeaderHotTrack)).Default(false);
    box.Property("VertScrollBar", boolean(kVertScrollBar)).Default(false);
    box.Property("AutoScroll", boolean(kAutoScroll)).Default(false);
    box.Property("HeaderHeight", Indexed(&T::GetInteger, kHeaderHeightIndex),
                 Indexed(&T::SetInteger, kHeaderHeightIndex))
        .Default(kHeaderHeight);
    // Stored as "ItemHeight" among the defined properties, after `Style`.
    box.Property("ItemHeight", Indexed(&T::GetInteger, kItemHeight), Indexed(&T::SetInteger, kItemHeight))
        .Stored(false);
    box.Property(
        "HeaderFont", [](T& self) -> TFont& { return *self.GetFont(kHeaderPart); }, Indexed(&T::SetFont, kHeaderPart));
    box.Property(
        "Font", [](T& self) -> TFont& { return *self.GetFont(kListPart); }, Indexed(&T::SetFont, kListPart));
    box.Property("Cursor", Indexed(&T::GetCursor, 0), Indexed(&T::SetCursor, 0)).Default(crDefault);
    box.Property("DragCursor", Indexed(&T::GetCursor, 1), Indexed(&T::SetCursor, 1)).Default(crDrag);
    box.Property(
           "DragMode", [](T& self) { return self.list_.DragMode(); }, &T::SetDragMod)
        .Default(TDragMode::dmManual);
    box.Property(
        "Hint", [](T& self) { return self.list_.Hint(); }, &T::SetHint);
    box.Property(
           "ImeMode", [](T& self) { return self.list_.ImeMode(); }, &T::SetImeMode)
        .Default(TImeMode::imDontCare);
    box.Property(
        "ImeName", [](T& self) { return self.list_.ImeName(); }, &T::SetImeName);
    box.Property("Items", &T::Items, &T::SetItems);
    box.Property("HeaderSections", &T::HeaderSections, &T::SetHeaderSections);
    box.Property(
        "Sections", [](T& self) -> TRYXHeaderStrings& { return self.sections_; }, &T::SetHeaderStrings);
    box.Property("Style", &T::Style, &T::SetListBoxStyle).Default(lbStandard);
    box.Property("VirtualWidth", &T::VirtualWidth, &T::SetVirtualWidth).Default(0);
    box.Property("IniLink", &T::IniLink, &T::SetIniLink);
    box.Property("IniUse", &T::IniUse, &T::SetIniUse).Default(TRYXIniUse::ioNone);
    // An empty name and the default name are both left out of the form file.
    box.Property("Section", &T::Section, &T::SetSection).Stored([](T& self) {
        return !self.section_.empty() && self.section_ != IDS_COMMON;
    });
    box.Property("IniKey", &T::IniKey, &T::SetIniKey).Stored([](T& self) {
        return !self.iniKey_.empty() && self.iniKey_ != "ListBoxData";
    });
    box.Event("OnIniReadData", &T::OnIniReadData);
    box.Event("OnIniWriteData", &T::OnIniWriteData);
    // These belong to the list and the header inside.
    box.Property(
        "OnMeasureItem", [](T& self) -> TMeasureItemEvent& { return self.list_.OnMeasureItem; },
        [](T& self, const TMeasureItemEvent& event) { self.list_.OnMeasureItem = event; });
    box.Property(
        "OnHeaderDrawSection", [](T& self) -> TDrawSectionEvent& { return self.header_.OnDrawSection; },
        [](T& self, const TDrawSectionEvent& event) { self.header_.OnDrawSection = event; });
    box.Property(
        "OnHeaderSectionClick", [](T& self) -> TSectionNotifyEvent& { return self.header_.OnSectionClick; },
        [](T& self, const TSectionNotifyEvent& event) { self.header_.OnSectionClick = event; });
    box.Property(
        "OnHeaderSectionTrack", [](T& self) -> TSectionTrackEvent& { return self.header_.OnSectionTrack; },
        [](T& self, const TSectionTrackEvent& event) { self.header_.OnSectionTrack = event; });
    box.Event("OnDrawItem", &T::OnDrawItem);
    box.Event("OnHeaderSized", &T::OnHeaderSized);
    box.Event("OnHeaderSectionResize", &T::OnHeaderSectionResize);
    box.Publish("About", "Align", "Bevel", "PopupMenu", "TabOrder", "Visible");
    box.Publish("OnClick", "OnDblClick", "OnEnter", "OnExit", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnStartDrag",
                "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize", "OnKeyDown", "OnKeyUp", "OnKeyPress");
}

TRYXListBox::TRYXListBox(const TInit& init)
    : TRYXCustomScrollBox(init), header_(Make<TRYXHeaderControl>()), list_(Make<TListBox>()) {
    SetControlStyle(TControlStyleFlag::csAcceptsControls, false);
    SetControlStyle(TControlStyleFlag::csSetCaption, false);
    header_.SetParent(this);
    header_.SetTabStop(false);
    // A new box starts with one column. ReadState removes it before a form file brings its own.
    header_.Sections().Add();
    header_.SetHeight(kHeaderHeight);
    header_.SetAlign(TAlign::alTop);
    header_.OnSectionResize = {this, &TRYXListBox::HeaderSized};
    list_.SetParent(this);
    list_.SetBorderStyle(TBorderStyle::bsNone);
    list_.SetCtl3D(false);
    list_.SetParentCtl3D(false);
    list_.SetColor(clWhite);
    // The list inside is owner-drawn even when the published style is lbStandard, because a plain
    // list box could not draw the columns.
    list_.SetStyle(lbOwnerDrawFixed);
    list_.SetAlign(TAlign::alClient);
    list_.OnDrawItem = {this, &TRYXListBox::DrawItem};
    // The box itself takes no focus by Tab. The published TabStop is that of the list, and
    // SetFocus passes the focus on to the list.
    SetTabStop(false);
    SetAutoScroll(true);
    SetSize(100, 100);
    VertScrollBar().SetVisible(false);
}

void TRYXListBox::BeforeDestruction() {
    // The widths are saved first, while the header still has its sections.
    if (!IsDesigning()) DoWriteData();
    // Taken off so that the list cannot call back into a box that is being torn down.
    list_.OnDrawItem = nullptr;
    Inherited::BeforeDestruction();
}

bool TRYXListBox::GetBool(int index) const {
    switch (index) {
        case kEnabled: return list_.Enabled();
        case kExtendedSelect: return list_.ExtendedSelect();
        case kHeaderVisible: return header_.Visible();
        case kMultiSelect: return list_.MultiSelect();
        case kSorted: return list_.Sorted();
        // AllowResize has no field of its own: it is the enabled state of the header, which
        // setting kEnabled writes as well.
        case kAllowResize: return header_.Enabled();
        case kShowHint: return list_.ShowHint();
        case kParentShowHint: return list_.ParentShowHint();
        case kTabStop: return list_.TabStop();
        case kHeaderHotTrack: return header_.HotTrack();
        default: return false;
    }
}

void TRYXListBox::SetBool(int index, bool value) {
    // For the settings that both children share, the list's state alone decides whether there is
    // anything to do. kHeaderHotTrack is outside the range and is passed on each time.
    if (index >= kEnabled && index <= kTabStop && GetBool(index) == value) return;
    switch (index) {
        case kEnabled:
            list_.SetEnabled(value);
            header_.SetEnabled(value);
            return;
        case kExtendedSelect: return list_.SetExtendedSelect(value);
        // The top of the list depends on whether the header shows, so the layout has to be done
        // again.
        case kHeaderVisible: header_.SetVisible(value); return Realign();
        case kMultiSelect: return list_.SetMultiSelect(value);
        case kSorted: return list_.SetSorted(value);
        case kAllowResize: return header_.SetEnabled(value);
        case kShowHint: list_.SetShowHint(value); return header_.SetShowHint(value);
        case kParentShowHint: list_.SetParentShowHint(value); return header_.SetParentShowHint(value);
        case kTabStop: return list_.SetTabStop(value);
        case kHeaderHotTrack: return header_.SetHotTrack(value);
        default: return;
    }
}

int TRYXListBox::GetInteger(int index) const {
    switch (index) {
        case kHeaderHeightIndex: return header_.Height();
        case kItemIndex: return list_.ItemIndex();
        case kTopIndex: return list_.TopIndex();
        case kSelCount: return list_.SelCount();
        case kItemHeight: return list_.ItemHeight();
        case kSectionCount: return header_.Sections().Count();
        default: return 0;
    }
}

void TRYXListBox::SetInteger(int index, int value) {
    switch (index) {
        case kHeaderHeightIndex:
            if (header_.Height() == value) return;
            header_.SetHeight(value);
            return Realign();
        case kItemIndex: return list_.SetItemIndex(value);
        case kTopIndex: return list_.SetTopIndex(value);
        case kItemHeight:
            // In the standard style the height follows from the font, and a value from outside is
            // ignored. SetListBoxStyle can still set it here because it changes style_ only
            // afterwards.
            if (style_ != lbStandard) list_.SetItemHeight(value);
            return;
        default: return;
    }
}

TColor TRYXListBox::GetColor(int index) const {
    switch (index) {
        case kListColor: return list_.Color();
        case kSelectedColor: return selectedColor_;
        default: return clWhite;
    }
}

void TRYXListBox::SetColor(int index, TColor color) {
    // The list keeps its own colour and repaints itself. The other colours are fields of the box,
    // so the switch only picks the field, and the code below it stores the colour and repaints.
    TColor* field = nullptr;
    switch (index) {
        case kListColor: return list_.SetColor(color);
        case kSelectedColor: field = &selectedColor_; break;
        case kGridHorzColor: field = &gridHorzColor_; break;
        case kGridVertColor: field = &gridVertColor_; break;
        default: return;
    }
    if (!SetField(*field, color)) return;
    Invalidate();
    // The items are drawn in the list's window, which the box's own painting leaves alone.
    list_.Invalidate();
}

TFont* TRYXListBox::GetFont(int index) {
    switch (index) {
        case kHeaderPart: return &header_.Font();
        case kListPart: return &list_.Font();
        default: return nullptr;
    }
}

void TRYXListBox::SetFont(int index, const TFont& font) {
    // The font's settings are copied into the child's own font object; a number that names no part
    // is ignored.
    if (TFont* target = GetFont(index)) target->Assign(font);
}

TCursor TRYXListBox::GetCursor(int index) const {
    switch (index) {
        case 0: return list_.Cursor();
        case 1: return list_.DragCursor();
        default: return crDefault;
    }
}

void TRYXListBox::SetCursor(int index, TCursor cursor) {
    switch (index) {
        case 0: return list_.SetCursor(cursor);
        case 1: return list_.SetDragCursor(cursor);
        default: return;
    }
}

void TRYXListBox::SetGridLines(TRYXLBGridLines lines) {
    if (SetField(gridLines_, lines)) list_.Invalidate();
}

void TRYXListBox::SetDelimiter(char delimiter) {
    // The items keep their text. Only the way they are split changes, so lines added with the old
    // delimiter are drawn as a single column unless they also contain the new one.
    if (SetField(delimiter_, delimiter)) list_.Invalidate();
}

void TRYXListBox::SetListBoxStyle(TListBoxStyle style) {
    if (style == style_) return;
    if (style == lbStandard) {
        // The height that Windows gives the font's text, kept while the list goes on being drawn by the box.
        list_.SetStyle(lbStandard);
        SetInteger(kItemHeight, list_.ItemHeight());
        list_.SetStyle(lbOwnerDrawFixed);
    } else {
        list_.SetStyle(style);
    }
    // Must come after the SetInteger call above, which ignores the height once style_ is
    // lbStandard.
    style_ = style;
}

void TRYXListBox::SetVirtualWidth(int width) {
    // 0 lets the children follow the width of the box, and a positive width is kept and scrolled.
    // The test for a negative width comes first, so that such a value is never stored.
    if (width < 0 || !SetField(virtualWidth_, width)) return;
    if (width == 0) {
        list_.SetAlign(TAlign::alClient);
        header_.SetAlign(TAlign::alTop);
    } else {
        HorzScrollBar().SetRange(width);
        // Scrolled back to the start before the children are placed, so that a Left of 0 means the
        // beginning of the virtual width.
        HorzScrollBar().SetPosition(0);
        // With its alignment left on, the list would be pulled back to the width of the box.
        list_.SetAlign(TAlign::alNone);
        header_.SetAlign(TAlign::alNone);
        list_.SetLeft(0);
        header_.SetLeft(0);
        list_.SetWidth(width);
    }
    // AlignControls, which this leads to, gives the header its width and the list its top and
    // height.
    Realign();
}

void TRYXListBox::SetHeaderStrings(const TRYXHeaderStrings&) {
    // The property exists only so that old form data can be read; the sections themselves are
    // changed through HeaderSections.
    throw Exception(IDS_PROPERTYNOTUSED.Text());
}

void TRYXListBox::SetHint(const std::string& hint) {
    if (list_.Hint() == hint) return;
    list_.SetHint(hint);
    header_.SetHint(hint);
}

void TRYXListBox::SetIniLink(TRYXIniCtrl* link) {
    iniLink_ = link;
    if (link) link->FreeNotification(*this);
}

void TRYXListBox::SetFocus() {
    list_.SetFocus();
}

int TRYXListBox::AddLine(const std::vector<std::string>& values) {
    return list_.Items().Add(RYXCodeString(values, delimiter_));
}

std::string TRYXListBox::ItemPart(int index, int part) const {
    return GetPartString(list_.Items().Get(index), part);
}

void TRYXListBox::SetItemPart(int index, int part, const std::string& value) {
    // The change is made on a copy of the whole item, and the list sees it only when Put replaces
    // the line.
    std::string item = list_.Items().Get(index);
    RYXSetCodedString(item, value, delimiter_, part);
    list_.Items().Put(index, item);
}

std::string TRYXListBox::GetPartString(std::string_view item, int part) const {
    return RYXGetCodedString(item, delimiter_, part);
}

void TRYXListBox::PrepareDrawItem(const TRect& rect, TOwnerDrawState state) {
    TCanvas& canvas = list_.Canvas();
    // Selection is tested before the disabled state, so an item that is both is drawn as selected.
    if (state.Contains(odSelected)) {
        canvas.Brush().Set(selectedColor_);
        canvas.Font().SetColor(clHighlightText);
    } else {
        canvas.Brush().Set(list_.Color());
        canvas.Font().SetColor(state.Contains(odDisabled) ? clInactiveCaption : list_.Font().Color());
    }
    canvas.FillRect(rect);
    // Drawn after the fill, which would otherwise cover it.
    if (state.Contains(odFocused)) canvas.DrawFocusRect(rect);
    // With a clear brush the text that follows does not paint a background of its own over the
    // fill and the focus rectangle.
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
}

void TRYXListBox::DrawItem(TWinControl* control, int index, TRect rect, TOwnerDrawState state) {
    if (IsLoading()) return;
    // In a style other than lbStandard a handler takes over the whole row, its background
    // included. In lbStandard the handler is not called.
    if (style_ != lbStandard && OnDrawItem) {
        OnDrawItem(control, index, rect, state);
        return;
    }
    // Done before the index is tested: Windows asks an empty list box with the focus to draw item
    // -1, and that row still needs its background and focus rectangle.
    PrepareDrawItem(rect, state);
    if (index < 0 || index >= list_.Items().Count()) return;
    const std::string text = list_.Items().Get(index);
    // A row of blanks ends here and draws no grid lines of its own.
    if (RYXTrim(text).empty()) return;
    DrawColumns(rect, text);
    DrawGridLines(rect);
}

/// The columns that start left of the row's end, each a pixel after the one before; the sums stop at the largest
/// integer, so that widths as large as a settings value can hold still draw.
void TRYXListBox::DrawColumns(const TRect& rect, std::string_view text) {
    TCanvas& canvas = list_.Canvas();
    // Without sections there are no widths to split by, so the item is drawn as it stands,
    // delimiters included.
    if (header_.Sections().Count() == 0) return canvas.TextRect(rect, rect.Left + kTextIndent, rect.Top, text);
    const std::vector<std::string_view> columns = RYXItemColumns(text, delimiter_);
    const std::vector<int> widths = SectionWidths();
    // With four parts and three sections the fourth part is not drawn; with two parts the third
    // section stays empty.
    const std::size_t count = std::min(columns.size(), widths.size());
    // Widths of 50 and 30 in a row that starts at 0 put the second column at 51, and its text at
    // 53 after the indent.
    const std::vector<TRYXColumnSpan> spans = RYXColumnSpans(rect.Left, rect.Right, std::span(widths).first(count), 1);
    // There can be fewer spans than columns, since those that start past the row's end are left
    // out. The spans run in order from the first, so one index serves both.
    for (std::size_t i = 0; i < spans.size(); ++i) {
        // A column that runs past the row is cut at its edge: in a row that ends at 200, one from
        // 150 to 260 is drawn up to 200.
        const TRect cell(spans[i].Left, rect.Top, std::min(spans[i].Right, rect.Right), rect.Bottom);
        canvas.TextRect(cell, cell.Left + kTextIndent, cell.Top + 1, columns[i]);
    }
}

/// The column lines stand on the last pixel of each section, the sections counted without the pixel between columns,
/// as far as the row reaches.
void TRYXListBox::DrawGridLines(const TRect& rect) {
    TCanvas& canvas = list_.Canvas();
    if (DrawsVerticalLines(gridLines_)) {
        canvas.Pen().SetColor(gridVertColor_);
        const int bottom = list_.ClientRect().Bottom;
        for (const TRYXColumnSpan& span : RYXColumnSpans(rect.Left, rect.Right, SectionWidths(), 0)) {
            // Widths of 50 and 30 from 0 give lines at 49 and 79.
            const int x = span.Right - 1;
            if (x >= rect.Right) break;
            // Each row draws the lines over the full height of the list, not just its own, so they
            // also run through the space below the last item.
            canvas.MoveTo(x, 0);
            canvas.LineTo(x, bottom);
        }
    }
    if (DrawsHorizontalLines(gridLines_)) {
        canvas.Pen().SetColor(gridHorzColor_);
        canvas.MoveTo(rect.Left, rect.Bottom - 1);
        // LineTo leaves out its end point, so the line ends on the row's last pixel, just before
        // Right.
        canvas.LineTo(rect.Right, rect.Bottom - 1);
    }
}

std::vector<int> TRYXListBox::SectionWidths() const {
    std::vector<int> widths;
    for (const THeaderSection& section : header_.Sections()) widths.push_back(section.Width());
    return widths;
}

void TRYXListBox::HeaderSized(TObject* header, THeaderSection& section) {
    // A resize by the user and a call of SetSectionWidth both arrive here, so widths restored from
    // the settings store fire these events too when they differ. The columns follow the widths,
    // hence the repaint of the list.
    list_.Invalidate();
    if (!Fire(OnHeaderSized, header, section.Index(), section.Width())) return;
    Fire(OnHeaderSectionResize, header, section);
}

// Sections of 80, 120 and 60 give "80,120,60". A header without sections gives an empty text, for
// which DoWriteData deletes the key instead of writing it.
std::string TRYXListBox::GetIniString() const {
    std::string text;
    for (const THeaderSection& section : header_.Sections()) {
        if (!text.empty()) text += kWidthDelimiter;
        text += std::to_string(section.Width());
    }
    return text;
}

void TRYXListBox::SetIniString(const std::string& text) {
    int i = 0;
    for (const std::string_view value : RYXItemColumns(text, kWidthDelimiter)) {
        // A text with more widths than there are sections adds the rest: with two sections,
        // "80,120,60" creates a third one headed "S. 3". With fewer widths the remaining sections
        // keep theirs.
        if (header_.Sections().Count() < i + 1) header_.Sections().Add().SetText("S. " + std::to_string(i + 1));
        header_.SetSectionWidth(i++, StrToInt(value));
        // Setting a width can run a handler of the program, and that handler may start to destroy
        // the box. The header must not be touched after that.
        if (IsDestroying()) return;
    }
}

TRYXIniCtrl* TRYXListBox::Store() const {
    // The result can be null, which both callers test before they use it.
    return RYXChosenIniCtrl(iniUse_, iniLink_.Get());
}

void TRYXListBox::DoReadData() {
    TRYXIniCtrl* store = Store();
    if (store) {
        const std::string value = store->ReadString(section_, iniKey_, "");
        // An empty answer means that nothing is stored, and the widths from the form stay.
        if (!value.empty()) SetIniString(value);
    }
    // Fired without a store as well; the handler then gets a null pointer. The same holds for
    // OnIniWriteData.
    Fire(OnIniReadData, this, store, section_);
}

void TRYXListBox::DoWriteData() {
    TRYXIniCtrl* store = Store();
    if (store) {
        const std::string value = GetIniString();
        value.empty() ? store->DeleteKey(section_, iniKey_) : store->WriteString(section_, iniKey_, value);
    }
    Fire(OnIniWriteData, this, store, section_);
}

void TRYXListBox::DefineProperties(TFiler& filer) {
    Inherited::DefineProperties(filer);
    // SetInteger drops the height while style_ is lbStandard, so Style has to be read before this
    // value. For the same reason the height is written only in the other styles.
    filer.DefineProperty(
        "ItemHeight", [this](TReader& reader) { SetInteger(kItemHeight, reader.ReadInteger()); },
        [this](TWriter& writer) { writer.WriteInteger(list_.ItemHeight()); }, style_ != lbStandard);
}

void TRYXListBox::AddLegacySections(TReader& reader) {
    for (const TRYXLegacySection& legacy : RYXReadLegacySections(reader)) {
        THeaderSection& section = header_.Sections().Add();
        section.SetText(legacy.Caption);
        // Set on the section itself, not through SetSectionWidth, which would fire the resize
        // event in the middle of loading.
        section.SetWidth(legacy.Width);
    }
}

void TRYXListBox::ReadState(TReader& reader) {
    // The sections of the file take the place of the one that a new list box has.
    header_.Sections().Clear();
    Inherited::ReadState(reader);
}

void TRYXListBox::Loaded() {
    Inherited::Loaded();
    if (!IsDesigning()) sectionsAlive_ = false;
    // The handlers are copied once, after the form has been read, so that events of the inner list
    // appear as events of the box.
    list_.OnClick = OnClick;
    list_.OnDblClick = OnDblClick;
    list_.OnEnter = OnEnter;
    list_.OnExit = OnExit;
    // Dragging can begin or end on either child, so both get these handlers; the mouse and
    // keyboard handlers below go to the list alone.
    for (TControl* part : std::initializer_list<TControl*>{&list_, &header_}) {
        part->OnDragDrop = OnDragDrop;
        part->OnDragOver = OnDragOver;
        part->OnEndDrag = OnEndDrag;
        part->OnStartDrag = OnStartDrag;
    }
    list_.OnMouseDown = OnMouseDown;
    list_.OnMouseMove = OnMouseMove;
    list_.OnMouseUp = OnMouseUp;
    list_.OnKeyDown = OnKeyDown;
    list_.OnKeyUp = OnKeyUp;
    list_.OnKeyPress = OnKeyPress;
    // Comes after the form's own values are in place, so that stored widths replace those of the
    // form.
    if (!IsDesigning()) DoReadData();
    // AlignControls does nothing while loading, so the children get their places here. A handler
    // called by DoReadData may have begun the destruction of the box, and then there is nothing
    // left to lay out.
    if (!IsDestroying()) Realign();
}

void TRYXListBox::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    // In link mode a box without a link takes the first settings component that is added; a link
    // that is already set is not replaced here.
    if (operation != TOperation::opInsert || iniUse_ != TRYXIniUse::ioUseLink || iniLink_) return;
    if (auto* store = dynamic_cast<TRYXIniCtrl*>(component)) SetIniLink(store);
}

void TRYXListBox::AlignControls(TControl* control, TRect& rect) {
    // Moving the children leads back into this method, and aligning_ stops that recursion.
    if (IsLoading() || IsDestroying() || aligning_) return;
    const TScopedValue guard(aligning_, true);
    Inherited::AlignControls(control, rect);
    if (virtualWidth_ == 0) {
        // The children fit the box, so there is nothing to scroll sideways.
        HorzScrollBar().SetRange(0);
        return;
    }
    HorzScrollBar().SetRange(virtualWidth_);
    if (list_.Align() == TAlign::alClient) list_.SetAlign(TAlign::alNone);
    int top = 0;
    if (header_.Visible()) {
        header_.SetWidth(virtualWidth_);
        top = header_.Height();
    }
    // In a client area 200 high, a visible header of 25 puts the list at 25 with a height of 175;
    // a hidden one leaves it all 200. A header taller than the box gives a height of 0 instead of
    // a negative one. Left is kept, so that the layout does not undo the scrolling.
    list_.SetBounds(list_.Left(), top, virtualWidth_, std::max(ClientHeight() - top, 0));
}

std::vector<TComponent*> TRYXListBox::GetChildren(const TComponent& root) const {
    std::vector<TComponent*> children = Inherited::GetChildren(root);
    // The constructor makes these two itself. Listed as children, they would be written to the
    // form file and created a second time on reading.
    std::erase_if(children, [this](const TComponent* child) { return child == &header_ || child == &list_; });
    return children;
}

void TRYXListBox::Resize() {
    Inherited::Resize();
    Realign();
}

void TRYXListBox::Dispatch(TMessage& message) {
    if (message.Msg != WM_ERASEBKGND) return Inherited::Dispatch(message);
    // Tells Windows that the background is done, so the box does not paint beneath its children
    // and flicker.
    message.Result = 1;
    // The vertical lines reach beyond the rows that draw them, so the list is painted anew with
    // them. Without a window there is nothing to repaint yet.
    if (DrawsVerticalLines(gridLines_) && list_.HandleAllocated()) list_.Invalidate();
}

}  // namespace ryx
