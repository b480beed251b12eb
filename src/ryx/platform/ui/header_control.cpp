/*
 * Keeps a Windows header control in step with a collection of sections. The collection is the
 * master copy: its `Update` writes one section or all of them to the window, and `CreateWnd` fills
 * each new window from it. The other way, the window's notices come in through `Dispatch`, and
 * `Notified` turns them into events and stores the widths the user has set. `filling_` keeps the
 * two directions apart, so that a width written by the program does not come back as one changed
 * by the user.
 */
#include <ryx/platform/ui/header_control.h>

#include <ryx/platform/ui/common_controls.h>

#include <algorithm>
#include <climits>

namespace ryx {
namespace {

using enum THeaderSectionStyle;
using enum TSectionTrackState;

/// Windows tells of the same event by two codes, after the character set that the header was made to speak.
bool IsCode(UINT code, UINT ansi, UINT wide) {
    return code == ansi || code == wide;
}

/// Widths are never below 0, so a sum of them can only grow past the largest integer; it stops there.
int AddWidth(int position, int width) {
    // The sum is made in a wider type, since overflow of an int is undefined: 2147483647 + 50
    // gives 2147483697 there, and is cut back to 2147483647.
    return static_cast<int>(std::min<long long>(static_cast<long long>(position) + width, INT_MAX));
}

}  // namespace

void THeaderSection::Describe(TClassBuilder<THeaderSection>& section) {
    section.Publish("Index").Stored(false);
    section.Property("Style", &THeaderSection::Style, &THeaderSection::SetStyle).Default(hsText);
    section.Property("Text", &THeaderSection::Text, &THeaderSection::SetText);
    // Keep this default equal to the initial value of `width_`, so that a new section already has
    // what is declared here.
    section.Property("Width", &THeaderSection::Width, &THeaderSection::SetWidth).Default(50);
}

void THeaderSection::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const THeaderSection*>(&source);
    if (!other) return Inherited::Assign(source);
    // The fields are set directly and not through the setters, so that one report covers all
    // three.
    text_ = other->text_;
    width_ = other->width_;
    style_ = other->style_;
    Changed(false);
}

void THeaderSection::SetText(const std::string& text) {
    if (SetField(text_, text)) Changed(false);
}

void THeaderSection::SetWidth(int width) {
    // The limit comes before the comparison: -5 given to a section of width 0 changes nothing and
    // reports nothing.
    if (SetField(width_, std::max(width, 0))) Changed(false);
}

void THeaderSection::SetStyle(THeaderSectionStyle style) {
    if (SetField(style_, style)) Changed(false);
}

int THeaderSection::Left() const {
    const auto* sections = static_cast<const THeaderSections*>(Collection());
    if (!sections) return 0;
    int left = 0;
    for (const THeaderSection& before : *sections) {
        // Only the sections before this one count. With widths of 50, 80 and 30, the third starts
        // at 130 and ends at 160.
        if (&before == this) break;
        left = AddWidth(left, before.width_);
    }
    return left;
}

int THeaderSection::Right() const {
    return AddWidth(Left(), width_);
}

void THeaderSections::Describe(TClassBuilder<THeaderSections>&) {}

// This runs while the header itself is being constructed; the header's members declared after its
// sections do not exist yet.
THeaderSections::THeaderSections(THeaderControl& header) : TCollectionOf(&header), header_(header) {}

void THeaderSections::Update(TCollectionItem* item) {
    // No item means that more than one section may have changed, or their number, so all are
    // written anew.
    item ? header_.UpdateSection(item->Index()) : header_.UpdateSections();
}

void THeaderControl::Describe(TClassBuilder<THeaderControl>& header) {
    header.Publish("Align").Default(TAlign::alTop);
    header.Publish("DragCursor", "DragMode", "Enabled", "Font");
    header.Property("HotTrack", &THeaderControl::HotTrack, &THeaderControl::SetHotTrack).Default(false);
    header.Publish("ParentFont", "ParentShowHint", "PopupMenu");
    header.Property("Sections", &THeaderControl::Sections, &THeaderControl::SetSections);
    header.Publish("ShowHint", "Visible", "OnDragDrop", "OnDragOver");
    header.Event("OnDrawSection", &THeaderControl::OnDrawSection);
    header.Publish("OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp");
    header.Event("OnSectionClick", &THeaderControl::OnSectionClick);
    header.Event("OnSectionResize", &THeaderControl::OnSectionResize);
    header.Event("OnSectionTrack", &THeaderControl::OnSectionTrack);
    header.Publish("OnStartDrag");
}

THeaderControl::THeaderControl(const TInit& init) : TWinControl(init) {
    // The window holds the mouse itself while an edge is dragged.
    SetControlStyle({TControlStyleFlag::csOpaque});
    SetAlign(TAlign::alTop);
    SetSize(170, 17);
    SetColor(clBtnFace);
}

void THeaderControl::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    // The common controls' window classes must be registered before `CreateSubClass` builds on one
    // of them.
    InitCommonControl(ICC_WIN95_CLASSES);
    CreateSubClass(params, WC_HEADERA);
    params.Style |= HDS_BUTTONS | HDS_HORZ;
    if (hotTrack_) params.Style |= HDS_HOTTRACK;
}

void THeaderControl::CreateWnd() {
    Inherited::CreateWnd();
    // A new window has no items, also when `RecreateWnd` has replaced an old one.
    UpdateSections();
}

void THeaderControl::SetHotTrack(bool hotTrack) {
    if (SetField(hotTrack_, hotTrack)) RecreateWnd();
}

namespace {

/// What the window shows of a section. `text` must outlive the answer.
HDITEMA ItemOf(const THeaderSection& section, std::string& text) {
    text = section.Text();
    HDITEMA item{};
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    item.cxy = section.Width();
    item.pszText = text.data();
    item.cchTextMax = static_cast<int>(text.size());
    // With HDF_OWNERDRAW, Windows asks for the drawing instead of showing the text, and the
    // request ends in `DrawSection`.
    item.fmt = HDF_LEFT | (section.Style() == hsOwnerDraw ? HDF_OWNERDRAW : HDF_STRING);
    return item;
}

}  // namespace

void THeaderControl::UpdateSections() {
    HWND window = ExistingHandle();
    if (!window) return;
    filling_ = true;
    // Items go from the last to the first, so the indexes of those still to go stay valid: of
    // three, 2 goes, then 1, then 0.
    for (auto count = SendMessageA(window, HDM_GETITEMCOUNT, 0, 0); count > 0; --count) {
        SendMessageA(window, HDM_DELETEITEM, count - 1, 0);
    }
    std::string text;
    for (const THeaderSection& section : sections_) {
        // One string serves all sections, since the window copies the text before SendMessage
        // returns.
        HDITEMA item = ItemOf(section, text);
        SendMessageA(window, HDM_INSERTITEMA, section.Index(), ToParam(&item));
    }
    filling_ = false;
    Invalidate();
}

void THeaderControl::UpdateSection(int index) {
    HWND window = ExistingHandle();
    if (!window) return;
    // When the counts differ, a section has come or gone, and the same index could mean another
    // section in the window.
    if (SendMessageA(window, HDM_GETITEMCOUNT, 0, 0) != sections_.Count()) return UpdateSections();
    std::string text;
    HDITEMA item = ItemOf(sections_[index], text);
    // The window sends its change notice before SendMessage returns, so the flag has to be up
    // around the call.
    filling_ = true;
    SendMessageA(window, HDM_SETITEMA, index, ToParam(&item));
    filling_ = false;
}

void THeaderControl::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case CN_NOTIFY: return Notified(message);
        case CN_DRAWITEM:
            DrawItem(*FromParam<const DRAWITEMSTRUCT*>(message.LParam));
            message.Result = TRUE;
            return;
        default: return Inherited::Dispatch(message);
    }
}

void THeaderControl::Notified(TMessage& message) {
    // Only the header's own notices carry a section.
    const UINT code = FromParam<const NMHDR*>(message.LParam)->code;
    // These codes count downwards from HDN_FIRST, so HDN_LAST is the smaller number.
    // NM_RELEASEDCAPTURE, which is -16 taken as unsigned, lies above HDN_FIRST and is dropped
    // here, before the cast to a header's notice.
    if (code > HDN_FIRST || code < HDN_LAST) return;
    const auto& notice = *FromParam<const NMHEADERA*>(message.LParam);
    // The window's items and the collection can differ in number until `UpdateSections` has run.
    if (notice.iItem < 0 || notice.iItem >= sections_.Count()) return;
    THeaderSection& section = sections_[notice.iItem];
    // The two character sets agree on where an item's mask and width lie.
    const bool hasWidth = notice.pitem && (notice.pitem->mask & HDI_WIDTH);
    // A notice without a width gets the section's present one, so that `OnSectionTrack` receives a
    // usable number.
    const int width = hasWidth ? notice.pitem->cxy : section.Width();
    if (IsCode(code, HDN_ITEMCLICKA, HDN_ITEMCLICKW)) {
        SectionClick(section);
    } else if (IsCode(code, HDN_BEGINTRACKA, HDN_BEGINTRACKW)) {
        SectionTrack(section, width, tsTrackBegin);
    } else if (IsCode(code, HDN_TRACKA, HDN_TRACKW)) {
        SectionTrack(section, width, tsTrackMove);
    } else if (IsCode(code, HDN_ENDTRACKA, HDN_ENDTRACKW)) {
        // Tracking only reports a width. The section takes it over when the window tells that the
        // item has changed.
        SectionTrack(section, width, tsTrackEnd);
    } else if (IsCode(code, HDN_ITEMCHANGEDA, HDN_ITEMCHANGEDW) && hasWidth && !filling_) {
        WidthChanged(notice.iItem, width);
    }
}

void THeaderControl::WidthChanged(int index, int width) {
    THeaderSection& section = sections_[index];
    // The field is written past `SetWidth`, because the window already has this width and needs no
    // update. A notice that repeats the known width fires nothing.
    if (!SetField(section.width_, std::max(width, 0))) return;
    SectionResize(section);
}

void THeaderControl::DrawItem(const DRAWITEMSTRUCT& item) {
    // The comparison is unsigned, so an id of -1 becomes 4294967295 and is turned away by the same
    // test.
    if (item.itemID >= static_cast<UINT>(sections_.Count())) return;
    const TPin pin(this);
    const TControlCanvas::TPaintScope scope(canvas_, item.hDC);
    // The font is set at each drawing, so a handler starts from the header's font whatever an
    // earlier one has left on the canvas.
    canvas_.Font().Assign(Font());
    DrawSection(sections_[static_cast<int>(item.itemID)], item.rcItem, (item.itemState & ODS_SELECTED) != 0);
}

// A descendant that overrides this or one of the three below must call the inherited method for
// the event to fire.
void THeaderControl::SectionClick(THeaderSection& section) {
    Fire(OnSectionClick, this, section);
}

void THeaderControl::SectionResize(THeaderSection& section) {
    Fire(OnSectionResize, this, section);
}

void THeaderControl::SectionTrack(THeaderSection& section, int width, TSectionTrackState state) {
    Fire(OnSectionTrack, this, section, width, state);
}

void THeaderControl::DrawSection(THeaderSection& section, const TRect& rect, bool pressed) {
    Fire(OnDrawSection, this, section, rect, pressed);
}

}  // namespace ryx
