#include <ryx/controls/windowed/groups/check_group.h>

#include <ryx/platform/runtime/scope.h>

#include <cstdint>

namespace ryx {
namespace {

/// The buttons that have a bit of the value.
constexpr int kValueBits = 32;

/// The value that checks no button.
constexpr int kNoneChecked = -1;

}  // namespace

void TRYXCustomCheckGroup::Describe(TClassBuilder<TRYXCustomCheckGroup>& group) {
    using T = TRYXCustomCheckGroup;
    group.Declare("GlyphNumber", &T::GlyphNumber, &T::SetGlyphNumber).Default(3);
    group.Publish("About", "Align", "Alignment", "Bevel", "Caption", "CaptionFont", "CaptionFont3D", "CaptionOffset",
                  "CaptionParentFont", "Color", "Columns", "DragCursor", "DragMode", "Enabled", "FocusStyle",
                  "FocusColor", "UseFocusColor", "Font", "Font3D", "GlyphImageList", "GlyphImageIndex",
                  "GlyphListIndex", "GlyphNumber", "GlyphFlat", "GlyphSize", "GlyphTransparent",
                  "GlyphTransparentColor", "HelpContextBtn", "ImageList", "ImageIndex", "Items", "ItemHeight",
                  "ItemOffset", "ListIndex", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ReadOnly",
                  "ShowAccelChar", "ShowHint", "TabOrder", "TabStop", "Transparent", "UseBitmap", "Visible");
    group.Publish("OnChange", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit",
                  "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize",
                  "OnStartDrag");
}

TRYXCustomCheckGroup::TRYXCustomCheckGroup(const TInit& init) : TRYXCustomButtonGroup(init) {
    SetGlyphSize(13);
}

void TRYXCustomCheckGroup::SetValue(int value) {
    StoreValue(value);
    if (!Reading()) UpdateValue();
}

void TRYXCustomCheckGroup::UpdateValue() {
    const TScopedValue updating(UpdatingFlag(), true);
    const int value = ControlState().Contains(TControlStateFlag::csPaintCopy) ? GetFieldValue() : StoredValue();
    const auto bits = value == kNoneChecked ? 0U : static_cast<std::uint32_t>(value);
    for (int i = 0; i < std::min(ButtonCount(), kValueBits); ++i) {
        TRYXButtonControl& button = Button(i);
        const TScopedValue groupUpdate(button.GroupUpdateFlag(), true);
        button.SetChecked((bits >> i & 1U) != 0);
    }
}

int TRYXCustomCheckGroup::ValueOfButtons() const {
    std::uint32_t bits = 0;
    for (int i = 0; i < std::min(ButtonCount(), kValueBits); ++i) {
        if (Button(i).GetChecked()) bits |= 1U << i;
    }
    return static_cast<int>(bits);
}

int TRYXCustomCheckGroup::ValueAfterButtonChange(const TRYXButtonControl&, int) const {
    return ValueOfButtons();
}

bool TRYXCustomCheckGroup::GetItemCheck(int index) const {
    return index >= 0 && index < ButtonCount() && Button(index).GetChecked();
}

void TRYXCustomCheckGroup::SetItemCheck(int index, bool checked) {
    if (index < 0 || index >= ButtonCount() || Button(index).GetChecked() == checked) return;
    Button(index).SetChecked(checked);
    StoreValue(ValueOfButtons());
}

void TRYXCustomCheckGroup::SetGlyphNumber(std::uint8_t number) {
    if (SetField(glyphNumber_, number)) GetIMLGlyphChange(nullptr);
}

void TRYXCustomCheckGroup::SetButtonCount(int count) {
    ResizeButtonList<TRYXCheckGroupButton>(count);
}

void TRYXCustomCheckGroup::UpdateButtons() {
    SetButtonCount(Items().Count());
    for (int i = 0; i < ButtonCount(); ++i) {
        auto& button = static_cast<TRYXCheckGroupButton&>(Button(i));
        CopySettings(button, i);
        const TScopedValue groupUpdate(button.GroupUpdateFlag(), true);
        button.SetGlyphNumber(glyphNumber_);
    }
    UpdateValue();
    ArrangeButtons();
}

void TRYXCheckGroup::Describe(TClassBuilder<TRYXCheckGroup>& group) {
    group.Property("Value", &TRYXCheckGroup::Value, &TRYXCheckGroup::SetValue).Default(0);
}

void TRYXCheckGroupButton::Describe(TClassBuilder<TRYXCheckGroupButton>&) {}

TRYXCheckGroupButton::TRYXCheckGroupButton(const TInit& init) : TRYXCheckBox(init) {
    SetVisible(false);
    SetParentShowHint(false);
    SetTransparent(true);
}

void TRYXCheckGroupButton::AfterConstruction() {
    Inherited::AfterConstruction();
    TRYXCustomCheckGroup* group = Group();
    if (!group) return;
    group->Adopt(*this);
    SetEnabled(group->Enabled());
    OnChange = group->ButtonHandler();
    SetParent(group);
}

void TRYXCheckGroupButton::BeforeDestruction() {
    if (TRYXCustomCheckGroup* group = Group()) group->Release(*this);
    Inherited::BeforeDestruction();
}

bool TRYXCheckGroupButton::CanModify() {
    TRYXCustomCheckGroup* group = Group();
    return group ? group->CanModify() : Inherited::CanModify();
}

void TRYXCheckGroupButton::KeyPress(char& key) {
    Inherited::KeyPress(key);
    if (TRYXCustomCheckGroup* group = Group()) group->ButtonKeyPress(key);
}

void TRYXCheckGroupButton::KeyDown(WORD& key, TShiftState shift) {
    Inherited::KeyDown(key, shift);
    if (TRYXCustomCheckGroup* group = Group()) group->ButtonKeyDown(key, shift);
}

}  // namespace ryx
