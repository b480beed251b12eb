/*
 * Keeps a group box's buttons in step with the group's items and settings, and turns their clicks
 * into the group's value. Setters store a value and then pass it on, either directly to the
 * buttons or through `GetIMLGlyphChange`, which updates, arranges and repaints. A click comes back
 * through `ButtonClick`, which works out the new value and reports a change. `buttons_` is the
 * shared list, and a button's place in it decides its caption, help context and position. While
 * `ReadState` runs, `reading_` holds back arranging and reactions to the items; `Loaded` then
 * updates the buttons.
 */
#include <ryx/controls/windowed/groups/button_group.h>

#include <ryx/platform/runtime/scope.h>

#include <algorithm>
#include <cstdint>

namespace ryx {
namespace {

/// The name under which a glyph list of `RYXContainer` is stored.
constexpr std::string_view kGlyphInternal = "GlyphInternal";

constexpr int kMaxColumns = 12;

/// A position worked out in 64 bits, within what a control's bounds can hold.
int Coordinate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, -kMaxCoordinate, kMaxCoordinate));
}

}  // namespace

void TRYXCustomButtonGroup::Describe(TClassBuilder<TRYXCustomButtonGroup>& group) {
    using T = TRYXCustomButtonGroup;
    group.Declare("Columns", &T::Columns, &T::SetColumns).Default(1);
    group.Declare("FocusStyle", &T::FocusStyle, &T::SetFocusStyle).Default(TRYXGlyphTextFocusStyle::fcText);
    group.Declare("FocusColor", &T::FocusColor, &T::SetFocusColor).Default(clGray);
    group.Declare("UseFocusColor", &T::UseFocusColor, &T::SetUseFocusColor).Default(false);
    group.Declare("Font3D", &T::Font3D, &T::SetFont3D);
    group.Declare("GlyphImageList", &T::GlyphImageList, &T::SetGlyphImageList).Stored(&T::GlyphListStored);
    group.Declare("GlyphImageIndex", &T::GlyphImageIndex, &T::SetGlyphImageIndex).Default(0);
    group.Declare("GlyphListIndex", &T::GlyphListIndex, &T::SetGlyphListIndex).Default(0);
    group.Declare("GlyphFlat", &T::GlyphFlat, &T::SetGlyphFlat).Default(false);
    group.Declare("GlyphSize", &T::GlyphSize, &T::SetGlyphSize).Default(13);
    group.Declare("GlyphTransparent", &T::GlyphTransparent, &T::SetGlyphTransparent).Default(false);
    group.Declare("GlyphTransparentColor", &T::GlyphTransparentColor, &T::SetGlyphTransparentColor).Default(clOlive);
    group.Declare("HelpContextBtn", &T::HelpContextBtn, &T::SetHelpContextBtn)
        .Default(TRYXChildHelpContextID::ciDefault);
    group.Declare("Items", &T::Items, &T::SetItems);
    group.Declare("ItemHeight", &T::ItemHeight, &T::SetItemHeight).Default(-1);
    group.Declare("ItemOffset", &T::ItemOffset, &T::SetItemOffset).Default(4);
    group.Declare("ReadOnly", &T::ReadOnly, &T::SetReadOnly).Default(false);
    group.Declare("UseBitmap", &T::UseBitmap, &T::SetUseBitmap).Default(false);
    group.DeclareEvent("OnChange", &T::OnChange);
}

TRYXCustomButtonGroup::TRYXCustomButtonGroup(const TInit& init)
    : TRYXCustomGroupBox(init), glyphLink_(*this, {this, &TRYXCustomButtonGroup::GetIMLGlyphChange}, kGlyphInternal) {
    using enum TControlStyleFlag;
    // `csClickEvents` is left out, and `Dispatch` tests for it before it calls `DblClick` itself.
    SetControlStyle({csSetCaption, csOpaque, csDoubleClicks});
    // A change inside the 3D font takes the same route as a glyph change, so the buttons get it
    // without a call to `SetFont3D`.
    font3D_.OnChange = {this, &TRYXCustomButtonGroup::GetIMLGlyphChange};
    items_.OnChange = {this, &TRYXCustomButtonGroup::ItemsChange};
}

// The buttons go first, while the group is still whole. Both handlers point at this object, so
// they are unhooked before the inherited teardown, and a late change to the font or the items no
// longer calls into the group.
void TRYXCustomButtonGroup::BeforeDestruction() {
    SetButtonCount(0);
    font3D_.OnChange = {};
    items_.OnChange = {};
    Inherited::BeforeDestruction();
}

// The buttons follow from the items and settings, so they are not reported as children.
std::vector<TComponent*> TRYXCustomButtonGroup::GetChildren(const TComponent&) const {
    return {};
}

// The list holds plain pointers and deletes nothing, so a button has to be released before it
// dies. The order of adoption is the order of the items.
void TRYXCustomButtonGroup::Adopt(TRYXButtonControl& button) {
    buttons_.push_back(&button);
}

void TRYXCustomButtonGroup::Release(TRYXButtonControl& button) {
    std::erase(buttons_, &button);
}

void TRYXCustomButtonGroup::SetColumns(int columns) {
    // `ArrangeButtons` divides by the column count, so it must not drop below 1: 0 becomes 1, and
    // 20 becomes 12.
    if (SetField(columns_, std::clamp(columns, 1, kMaxColumns))) ArrangeButtons();
}

void TRYXCustomButtonGroup::SetItemHeight(int height) {
    // A negative height asks `ArrangeButtons` to share out the room among the rows.
    if (SetField(itemHeight_, height)) ArrangeButtons();
}

void TRYXCustomButtonGroup::SetItemOffset(int offset) {
    if (SetField(itemOffset_, offset)) ArrangeButtons();
}

void TRYXCustomButtonGroup::SetGlyphTransparent(bool transparent) {
    if (SetField(glyphTransparent_, transparent)) GetIMLGlyphChange(nullptr);
}

void TRYXCustomButtonGroup::SetGlyphTransparentColor(TColor color) {
    if (SetField(glyphTransparentColor_, color)) GetIMLGlyphChange(nullptr);
}

void TRYXCustomButtonGroup::SetFocusStyle(TRYXGlyphTextFocusStyle style) {
    // In the designer the value is stored without being passed on at once; the two focus setters
    // below do the same.
    if (SetField(focusStyle_, style) && !IsDesigning()) GetIMLGlyphChange(nullptr);
}

void TRYXCustomButtonGroup::SetFocusColor(TColor color) {
    if (SetField(focusColor_, color) && !IsDesigning()) GetIMLGlyphChange(nullptr);
}

void TRYXCustomButtonGroup::SetUseFocusColor(bool use) {
    if (SetField(useFocusColor_, use) && !IsDesigning()) GetIMLGlyphChange(nullptr);
}

void TRYXCustomButtonGroup::SetGlyphFlat(bool flat) {
    // `SetField` has to come first, so that the value is kept even when nothing is passed on.
    // `CopySettings` hands the kept value to a button later.
    if (!SetField(glyphFlat_, flat) || IsLoading() || !IMLGlyphEmpty()) return;
    for (TRYXButtonControl* button : TPinnedList(buttons_)) button->SetGlyphFlat(flat);
}

void TRYXCustomButtonGroup::SetGlyphSize(std::uint8_t size) {
    if (!SetField(glyphSize_, size) || IsLoading() || !IMLGlyphEmpty()) return;
    for (TRYXButtonControl* button : TPinnedList(buttons_)) button->SetGlyphSize(size);
    // Unlike the flat look, a new glyph size also lays the buttons out again.
    ArrangeButtons();
}

void TRYXCustomButtonGroup::SetHelpContextBtn(TRYXChildHelpContextID rule) {
    if (!SetField(helpContextBtn_, rule)) return;
    for (int i = 0; i < ButtonCount(); ++i) buttons_[i]->SetHelpContext(HelpContextOf(i));
}

int TRYXCustomButtonGroup::HelpContextOf(int index) const {
    switch (helpContextBtn_) {
        case TRYXChildHelpContextID::ciDefault: return 0;
        case TRYXChildHelpContextID::ciSameAsParent: return HelpContext();
        // With a help context of 100 on the group, the first button gets 101 and the third 103.
        case TRYXChildHelpContextID::ciAutoNumbered: return HelpContext() + index + 1;
    }
    return 0;
}

void TRYXCustomButtonGroup::GetIMLGlyphChange(TObject* sender) {
    UpdateButtons();
    // `GetChange` ends in `ArrangeButtons`, so the buttons are updated before they are laid out.
    // During reading this step is skipped, but the repaint below still happens.
    if (!reading_) GetChange(sender);
    for (TComponent* component : TPinnedList(Components())) {
        if (auto* control = dynamic_cast<TControl*>(component)) control->Invalidate();
    }
}

void TRYXCustomButtonGroup::GetChange(TObject* sender) {
    Inherited::GetChange(sender);
    ArrangeButtons();
}

void TRYXCustomButtonGroup::ItemsChange(TObject*) {
    // Items that arrive during reading are not acted on one by one; `Loaded` updates the buttons
    // afterwards.
    if (reading_) return;
    ItemsChanged();
    UpdateButtons();
}

void TRYXCustomButtonGroup::ButtonClick(TObject* sender) {
    if (updating_) return;
    const auto found = std::ranges::find(buttons_, sender);
    if (found == buttons_.end()) return;
    // The index is taken before `Click`, because a handler that adds or removes buttons would
    // invalidate `found`.
    const int index = static_cast<int>(found - buttons_.begin());
    const int before = value_;
    value_ = ValueAfterButtonChange(**found, index);
    // A click that leaves the value as it was raises neither event. Otherwise `value_` is already
    // set, so both handlers see the new value.
    if (value_ == before) return;
    Click();
    Fire(OnChange, this, index);
}

void TRYXCustomButtonGroup::ButtonKeyPress(char& key) {
    // The group's own key handling runs first and may change the key, so the test below looks at
    // what it left. Backspace and space are then dropped unless the group can be modified.
    KeyPress(key);
    if ((key == '\b' || key == ' ') && !CanModify()) key = 0;
}

void TRYXCustomButtonGroup::CopySettings(TRYXButtonControl& button, int index) {
    // The whole copy runs between these two `SetGroupUpdate` calls, so a return added in between
    // would leave the button in its update state. `index` has to be a valid item, as the caption
    // is read from it.
    button.SetGroupUpdate(true);
    button.SetCaption(items_[index]);
    button.Alignment().SetAlignment(TRYXAlignment::agCenterLeft);
    button.SetImageIndex(GlyphImageIndex());
    button.SetListIndex(GlyphListIndex());
    button.SetParentColor(true);
    button.SetImageList(GlyphImageList());
    button.SetGlyphTransparent(glyphTransparent_);
    button.SetGlyphTransparentColor(glyphTransparentColor_);
    button.SetGlyphSize(glyphSize_);
    button.SetGlyphFlat(glyphFlat_);
    button.SetFocusStyle(focusStyle_);
    button.SetFocusColor(focusColor_);
    button.SetUseFocusColor(useFocusColor_);
    button.SetFont3D(font3D_);
    button.SetUseBitmap(useBitmap_);
    button.SetHelpContext(HelpContextOf(index));
    button.SetGroupUpdate(false);
}

void TRYXCustomButtonGroup::ArrangeButtons() {
    // With no buttons `rows` would be 0, and the divisions below would fail.
    if (reading_ || buttons_.empty()) return;
    const int e = BevelExt();
    const int h = GetCaptionHeight();
    // The caption's side gives up the larger of bevel and caption, the others the bevel. For 200
    // by 100 with a bevel of 2 and a caption of 16 on top, the room runs from (2, 16) to (198,
    // 98), and to (3, 17) and (197, 97) once shrunk.
    const int m = std::max(e, h);
    const int w = Width();
    const int height = Height();
    TRect room;
    switch (Alignment()) {
        using enum TRYXGroupCaptionAlign;
        case gcaLeftBottom:
        case gcaLeftCenter:
        case gcaLeftTop: room = {m, e, w - e, height - e}; break;
        case gcaBottomLeft:
        case gcaBottomCenter:
        case gcaBottomRight: room = {e, e, w - e, height - m}; break;
        case gcaRightTop:
        case gcaRightCenter:
        case gcaRightBottom: room = {e, e, w - m, height - e}; break;
        default: room = {e, m, w - e, height - e}; break;
    }
    room = room.Inflated(-1, -1);
    const int offset = ClampCoordinate(itemOffset_);
    const int n = ButtonCount();
    // Rounded up, so that no button is left over: 5 buttons in 2 columns need (5 + 1) / 2 = 3
    // rows.
    const int rows = (n + columns_ - 1) / columns_;
    // The offset is taken off once, at the left, not per column: a room 194 wide with an offset of
    // 4 gives two columns of 95.
    const int columnWidth = (room.Width() - offset) / columns_;
    const int itemHeight = itemHeight_ >= 0 ? ClampCoordinate(itemHeight_) : (room.Height() - 2) / rows;
    const int top = room.Top + 1 + (itemHeight % rows) / 2;
    for (int i = 0; i < n; ++i) {
        // Buttons fill a column downwards before the next one starts: with 3 rows, button 4 stands
        // in column 1, row 1. The products are worked out in 64 bits because a large item height
        // times the row could overflow an int before `Coordinate` limits it.
        const std::int64_t left = std::int64_t{room.Left} + offset + std::int64_t{i / rows} * columnWidth;
        TRYXButtonControl& button = *buttons_[i];
        button.SetBounds(Coordinate(left), Coordinate(top + std::int64_t{i % rows} * itemHeight), columnWidth,
                         itemHeight);
        // Shown after it has its bounds, so that a new button does not appear at its old place
        // first.
        button.SetVisible(true);
    }
}

void TRYXCustomButtonGroup::Dispatch(TMessage& message) {
    Inherited::Dispatch(message);
    switch (message.Msg) {
        case CM_ENABLEDCHANGED:
            // Each button takes over the group's state, so enabling the group also enables a
            // button that was disabled on its own.
            for (TRYXButtonControl* button : TPinnedList(buttons_)) button->SetEnabled(Enabled());
            return;
        case CM_FONTCHANGED:
        // Both the caption's height and the group's size go into the room that the buttons share.
        case WM_SIZE: return ArrangeButtons();
        case WM_LBUTTONDBLCLK:
            // A press on the group itself is no click, for that means a new value; a double click is its own event.
            if (!ControlStyle().Contains(TControlStyleFlag::csClickEvents)) DblClick();
            return;
        default: return;
    }
}

void TRYXCustomButtonGroup::ReadState(TReader& reader) {
    // Set before the inherited read, since that is what runs the setters and changes the items.
    const TScopedValue reading(reading_, true);
    Inherited::ReadState(reader);
}

void TRYXCustomButtonGroup::Loaded() {
    Inherited::Loaded();
    // Catches up on the changes that `ItemsChange` and the glyph setters did not pass on during
    // loading.
    UpdateButtons();
}

}  // namespace ryx
