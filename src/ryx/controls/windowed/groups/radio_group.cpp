/*
 * Keeps one child button for each line of the group's items, and one stored index that says which
 * of them is checked. UpdateButtons brings the two together: it resizes the list of buttons,
 * copies the group's settings to each, checks the one the index names, and arranges them. The
 * buttons find their group through their owner, ask it whether they may change, and pass it their
 * keys and mouse events. A button whose owner is no radio group falls back on the inherited
 * behaviour.
 */
#include <ryx/controls/windowed/groups/radio_group.h>

#include <ryx/platform/runtime/scope.h>

#include <algorithm>

namespace ryx {

void TRYXCustomRadioGroup::Describe(TClassBuilder<TRYXCustomRadioGroup>& group) {
    // Must agree with the value that the constructor sets, since a property at its default can be
    // left out of a form file.
    group.Amend("GlyphTransparent").Default(true);
    group.Publish("About", "Align", "Alignment", "Bevel", "Caption", "CaptionFont", "CaptionFont3D", "CaptionOffset",
                  "CaptionParentFont", "Color", "Columns", "DragCursor", "DragMode", "Enabled", "FocusStyle",
                  "FocusColor", "UseFocusColor", "Font", "Font3D", "GlyphImageList", "GlyphImageIndex",
                  "GlyphListIndex", "GlyphFlat", "GlyphSize", "GlyphTransparent", "GlyphTransparentColor",
                  "HelpContextBtn", "ImageList", "ImageIndex", "Items", "ItemHeight", "ItemOffset", "ListIndex",
                  "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ReadOnly", "ShowAccelChar", "ShowHint",
                  "TabOrder", "TabStop", "Transparent", "UseBitmap", "Visible");
    group.Publish("OnChange", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit",
                  "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize",
                  "OnStartDrag");
}

TRYXCustomRadioGroup::TRYXCustomRadioGroup(const TInit& init) : TRYXCustomButtonGroup(init) {
    SetGlyphTransparent(true);
    SetGlyphSize(13);
}

void TRYXCustomRadioGroup::SetItemIndex(int index) {
    // While the form is read, the buttons may not exist yet, so the index is kept unclamped until
    // UpdateButtons uses it.
    if (Reading()) return StoreValue(index);
    // With three buttons, 7 becomes 2 and -5 becomes -1. With no buttons both bounds are -1, so
    // nothing can be selected.
    index = std::clamp(index, -1, ButtonCount() - 1);
    if (index == StoredValue()) return;
    if (StoredValue() >= 0 && StoredValue() < ButtonCount()) Button(StoredValue()).SetChecked(false);
    // Stored before the new button is checked, so that ValueAfterButtonChange already finds the
    // new index if the check leads to it.
    StoreValue(index);
    if (index >= 0) Button(index).SetChecked(true);
}

void TRYXCustomRadioGroup::SetButtonCount(int count) {
    ResizeButtonList<TRYXRadioGroupButton>(count);
}

void TRYXCustomRadioGroup::ItemsChanged() {
    // With an index of 4, a cut to three items gives 2, and a cut to none gives -1. Only the
    // number changes here; UpdateButtons sets the check mark.
    if (Items().Count() <= StoredValue()) StoreValue(Items().Count() - 1);
}

void TRYXCustomRadioGroup::UpdateButtons() {
    SetButtonCount(Items().Count());
    {
        // The flag covers the copying and the checking only; its scope ends before ArrangeButtons
        // runs.
        const TScopedValue updating(UpdatingFlag(), true);
        for (int i = 0; i < ButtonCount(); ++i) CopySettings(Button(i), i);
        // An index read from a form file that names no button is an error of that file.
        if (StoredValue() >= 0) Button(StoredValue()).SetChecked(true);
    }
    ArrangeButtons();
}

/// A button that the group's `CanModify` kept from being checked leaves the value as it was.
int TRYXCustomRadioGroup::ValueAfterButtonChange(const TRYXButtonControl& button, int index) const {
    return button.GetChecked() ? index : StoredValue();
}

void TRYXRadioGroup::Describe(TClassBuilder<TRYXRadioGroup>& group) {
    group.Property("ItemIndex", &TRYXRadioGroup::ItemIndex, &TRYXRadioGroup::SetItemIndex).Default(-1);
}

void TRYXRadioGroupButton::Describe(TClassBuilder<TRYXRadioGroupButton>&) {}

TRYXRadioGroupButton::TRYXRadioGroupButton(const TInit& init) : TRYXRadioButton(init) {
    SetVisible(false);
    SetParentShowHint(false);
    SetTransparent(true);
}

void TRYXRadioGroupButton::AfterConstruction() {
    Inherited::AfterConstruction();
    TRYXCustomRadioGroup* group = Group();
    if (!group) return;
    group->Adopt(*this);
    SetEnabled(group->Enabled());
    OnClick = group->ButtonHandler();
    // The parent comes last, so the button has its enabled state and click handler before it joins
    // the group's window.
    SetParent(group);
}

void TRYXRadioGroupButton::BeforeDestruction() {
    // The group lets go of the button before the inherited teardown begins.
    if (TRYXCustomRadioGroup* group = Group()) group->Release(*this);
    Inherited::BeforeDestruction();
}

bool TRYXRadioGroupButton::CanModify() {
    TRYXCustomRadioGroup* group = Group();
    return group ? group->CanModify() : Inherited::CanModify();
}

/// A button that the keyboard has just checked gives the group its index; a press of the mouse does so as it clicks.
void TRYXRadioGroupButton::DoEnter() {
    Inherited::DoEnter();
    TRYXCustomRadioGroup* group = Group();
    if (group && Checked() && !TakingFocusFromPress()) group->ButtonClick(this);
}

void TRYXRadioGroupButton::KeyPress(char& key) {
    // The button handles the key first. As the key is passed by reference, the group gets it as
    // that handling left it.
    Inherited::KeyPress(key);
    if (TRYXCustomRadioGroup* group = Group()) group->ButtonKeyPress(key);
}

void TRYXRadioGroupButton::KeyDown(WORD& key, TShiftState shift) {
    Inherited::KeyDown(key, shift);
    if (TRYXCustomRadioGroup* group = Group()) group->ButtonKeyDown(key, shift);
}

void TRYXRadioGroupButton::KeyUp(WORD& key, TShiftState shift) {
    Inherited::KeyUp(key, shift);
    if (TRYXCustomRadioGroup* group = Group()) group->ButtonKeyUp(key, shift);
}

void TRYXRadioGroupButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // The mouse goes the other way round from the keys: the group hears of it before the button
    // reacts.
    if (TRYXCustomRadioGroup* group = Group()) group->ButtonMouseDown(button, shift, x, y);
    Inherited::MouseDown(button, shift, x, y);
}

void TRYXRadioGroupButton::MouseMove(TShiftState shift, int x, int y) {
    if (TRYXCustomRadioGroup* group = Group()) group->ButtonMouseMove(shift, x, y);
    Inherited::MouseMove(shift, x, y);
}

void TRYXRadioGroupButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (TRYXCustomRadioGroup* group = Group()) group->ButtonMouseUp(button, shift, x, y);
    Inherited::MouseUp(button, shift, x, y);
}

}  // namespace ryx
