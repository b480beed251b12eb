#include <ryx/platform/ui/check_box.h>

namespace ryx {

using enum TCheckBoxState;
using enum TControlStyleFlag;

void TCheckBox::Describe(TClassBuilder<TCheckBox>& box) {
    box.Property("Alignment", &TCheckBox::Alignment, &TCheckBox::SetAlignment).Default(TLeftRight::taRightJustify);
    box.Property("AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed).Default(false);
    box.Publish("Caption");
    box.Property("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked).Default(false).Stored(false);
    box.Publish("Color", "Ctl3D", "DragCursor", "DragMode", "Enabled", "Font", "ParentColor", "ParentCtl3D",
                "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint");
    box.Property("State", &TCheckBox::State, &TCheckBox::SetState).Default(cbUnchecked);
    box.Publish("TabOrder");
    box.Publish("TabStop").Default(true);
    box.Publish("Visible", "OnClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown",
                "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag");
}

TCheckBox::TCheckBox(const TInit& init) : TWinControl(init) {
    SetControlStyle({csSetCaption, csDoubleClicks});
    SetSize(97, 17);
    SetTabStop(true);
}

void TCheckBox::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    params.SystemClass = "BUTTON";
    // The box keeps its own state, so that a click can skip the grayed one.
    params.Style |= BS_3STATE;
    if (alignment_ == TLeftRight::taLeftJustify) params.Style |= BS_LEFTTEXT;
}

void TCheckBox::CreateWnd() {
    Inherited::CreateWnd();
    SendMessageA(Handle(), BM_SETCHECK, static_cast<WPARAM>(state_), 0);
}

void TCheckBox::SetAlignment(TLeftRight alignment) {
    if (SetField(alignment_, alignment)) RecreateWnd();
}

void TCheckBox::SetState(TCheckBoxState state) {
    if (!SetField(state_, state)) return;
    if (HandleAllocated()) SendMessageA(Handle(), BM_SETCHECK, static_cast<WPARAM>(state_), 0);
    if (!IsLoading()) Click();
}

void TCheckBox::SetChecked(bool checked) {
    SetState(checked ? cbChecked : cbUnchecked);
}

void TCheckBox::Toggle() {
    switch (state_) {
        case cbUnchecked: return SetState(allowGrayed_ ? cbGrayed : cbChecked);
        case cbChecked: return SetState(cbUnchecked);
        case cbGrayed: return SetState(cbChecked);
    }
}

void TCheckBox::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case CN_COMMAND:
            if (HIWORD(message.WParam) == BN_CLICKED) Toggle();
            return;
        case CM_DIALOGCHAR:
            if (!IsAccel(message.WParam, Caption()) || !CanFocus()) return Inherited::Dispatch(message);
            message.Result = 1;
            SetFocus();
            if (Focused()) Toggle();
            return;
        default: return Inherited::Dispatch(message);
    }
}

}  // namespace ryx
