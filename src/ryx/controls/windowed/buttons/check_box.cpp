/*
 * Keeps a three-state value and shows it by picking one cell from a horizontal strip of glyphs.
 * User input ends in `Toggle`, which goes through `SetState` for the repaint and then announces
 * the change, while code that sets the state skips the announcement. The strip comes either from
 * the system's own button drawing or from an image list, and is rebuilt when its source or the
 * number of states changes. Painting computes the cell as twice the state plus one when disabled,
 * so the strip builders and `DrawItem` must agree on that order.
 */
#include <ryx/controls/windowed/buttons/check_box.h>

#include <ryx/platform/ui/input.h>

namespace ryx {
namespace {

/// The glyph cells of a check box, in the order of the strip: each state enabled, then disabled.
constexpr UINT kCheckCells[] = {
    DFCS_BUTTONCHECK,
    DFCS_BUTTONCHECK | DFCS_INACTIVE,
    DFCS_BUTTONCHECK | DFCS_CHECKED,
    DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_INACTIVE,
    DFCS_BUTTON3STATE | DFCS_CHECKED,
    DFCS_BUTTON3STATE | DFCS_CHECKED | DFCS_INACTIVE,
};

}  // namespace

void TRYXCustomCheckBox::Describe(TClassBuilder<TRYXCustomCheckBox>& box) {
    using T = TRYXCustomCheckBox;
    box.Declare("AllowGrayed", &T::AllowGrayed, &T::SetAllowGrayed).Default(false);
    box.Declare("GlyphNumber", &T::GlyphNumber, &T::SetGlyphNumber).Default(3);
    // Has to agree with `SetTabStop(true)` in the constructor, as the default describes a fresh
    // box.
    box.Amend("TabStop").Default(true);
    box.Publish("About", "AllowGrayed", "Alignment", "AutoSize", "Caption", "Color", "Ctl3D", "Cursor", "DragCursor",
                "DragMode", "Enabled", "FocusColor", "FocusStyle", "Font", "Font3D", "GlyphTransparent",
                "GlyphTransparentColor", "GlyphFlat", "GlyphNumber", "GlyphSize", "Height", "HelpContext", "Hint",
                "ImageList", "ImageIndex", "Left", "ListIndex", "ParentColor", "ParentCtl3D", "ParentFont",
                "ParentShowHint", "PopupMenu", "ReadOnly", "ShowHint", "TabOrder", "TabStop", "Tag", "Top",
                "Transparent", "UseBitmap", "UseFocusColor", "Visible", "Width");
    box.Publish("OnClick", "OnChange", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown",
                "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag");
}

TRYXCustomCheckBox::TRYXCustomCheckBox(const TInit& init) : TRYXButtonControl(init) {
    SetTabStop(true);
    SetGlyphSize(13);
    // Reads the glyph size, so the size is set first. Called from a constructor, it runs this
    // class's version even for a descendant that overrides it.
    CreateStandardGlyph();
    SetGlyphTransparent(false);
}

void TRYXCustomCheckBox::SetState(TCheckBoxState state) {
    if (SetField(state_, state)) Repaint();
}

void TRYXCustomCheckBox::SetChecked(bool checked) {
    // Compares with `GetChecked`, not with the state: a grayed box counts as not checked, so
    // setting false leaves it grayed, while setting true checks it.
    if (checked != GetChecked()) SetState(checked ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
}

void TRYXCustomCheckBox::SetGlyphNumber(std::uint8_t number) {
    // `GetIMLChange` divides by twice this number, and `DrawItem` subtracts one from it to get the
    // last state.
    if (number == 0) number = 1;
    if (SetField(glyphNumber_, number)) GetIMLChange(nullptr);
}

void TRYXCustomCheckBox::Toggle() {
    using enum TCheckBoxState;
    const TCheckBoxState before = state_;
    switch (state_) {
        case cbUnchecked: SetState(allowGrayed_ ? cbGrayed : cbChecked); break;
        case cbChecked: SetState(cbUnchecked); break;
        case cbGrayed: SetState(cbChecked); break;
    }
    // Comes after `SetState`, so a handler already sees the new state.
    if (state_ != before) Fire(OnChange, this);
}

void TRYXCustomCheckBox::CreateStandardGlyph() {
    const int size = GlyphSize();
    TBitmap& strip = Glyph();
    // Six square cells side by side: at size 13 the strip is 78 by 13.
    strip = TBitmap({6 * size, size});
    TCanvas& canvas = strip.Canvas();
    canvas.Brush().Set(clBtnFace);
    canvas.FillRect(strip.Rect());
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    const UINT flat = GlyphFlat() ? DFCS_FLAT : 0;
    for (int cell = 0; cell < 6; ++cell) {
        RECT square = TRect(cell * size, 0, (cell + 1) * size, size);
        DrawFrameControl(canvas.Handle(), &square, DFC_BUTTON, kCheckCells[cell] | flat);
    }
    SetGlyphCellWidth(size);
}

void TRYXCustomCheckBox::GetIMLChange(TObject*) {
    Glyph() = TBitmap();
    if (IMLEmpty()) {
        CreateStandardGlyph();
    } else {
        Glyph() = ImageLink().Bitmap();
        // Each state takes two cells, so an image 78 wide with three states gives cells of 13, and
        // with one state cells of 39.
        SetGlyphCellWidth(Glyph().Width() / (2 * glyphNumber_));
    }
    GetChange(nullptr);
}

TRect TRYXCustomCheckBox::DrawItem(TCanvas& canvas, bool draw, int) {
    const TCheckBoxState shown = ControlState().Contains(TControlStateFlag::csPaintCopy) ? GetFieldState() : state_;
    // With two states in the image a grayed box gives min(2, 1) = 1 and is drawn as checked: cell
    // 2 enabled, cell 3 disabled.
    const int state = std::min(static_cast<int>(shown), glyphNumber_ - 1);
    return DrawCell(canvas, draw, 2 * state + (Enabled() ? 0 : 1), TRect(1, 0, Width(), Height()));
}

void TRYXCustomCheckBox::Click() {
    // The state moves first, so what follows works with the new one. A box that can't be modified
    // skips only this step.
    if (CanModify()) Toggle();
    Changed();
    Inherited::Click();
    if (Showing() && CanFocus()) SetFocus();
}

void TRYXCustomCheckBox::DoEnter() {
    Inherited::DoEnter();
    Repaint();
}

void TRYXCustomCheckBox::Dispatch(TMessage& message) {
    // Its own accelerator is taken whole; any other character goes the usual way.
    if (message.Msg == CM_DIALOGCHAR && IsAccel(message.WParam, Caption()) && CanFocus()) {
        SetFocus();
        // Taking the focus can fail or be undone by a handler, and then the accelerator changes
        // nothing but still counts as handled.
        if (Focused() && CanModify()) Toggle();
        message.Result = 1;
        return;
    }
    Inherited::Dispatch(message);
    // After the key's own handling, which may have taken the key away.
    if (message.Msg == WM_KEYDOWN && message.WParam == VK_SPACE && Focused() && CanModify()) Toggle();
}

void TRYXCheckBox::Describe(TClassBuilder<TRYXCheckBox>& box) {
    // Both properties work on the same state. A false `Checked` doesn't disturb a grayed `State`,
    // so the order in which the two are set doesn't matter for that pair.
    box.Property("Checked", &TRYXCheckBox::GetChecked, &TRYXCheckBox::SetChecked).Default(false);
    box.Property("State", &TRYXCheckBox::State, &TRYXCheckBox::SetState).Default(TCheckBoxState::cbUnchecked);
}

}  // namespace ryx
