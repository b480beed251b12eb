#include <ryx/platform/ui/button.h>

namespace ryx {

using enum TControlStyleFlag;

void TButton::Describe(TClassBuilder<TButton>& button) {
    button.Property("Cancel", &TButton::Cancel, &TButton::SetCancel).Default(false);
    button.Publish("Caption");
    button.Property("Default", &TButton::Default, &TButton::SetDefault).Default(false);
    button.Publish("DragCursor", "DragMode", "Enabled", "Font");
    button.Property("ModalResult", &TButton::ModalResult, &TButton::SetModalResult).As("TModalResult").Default(mrNone);
    button.Publish("ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder");
    button.Publish("TabStop").Default(true);
    button.Publish("Visible", "OnClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown",
                   "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag");
}

TButton::TButton(const TInit& init) : TWinControl(init) {
    SetControlStyle({csSetCaption, csOpaque, csDoubleClicks});
    SetSize(75, 25);
    SetTabStop(true);
}

void TButton::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    params.SystemClass = "BUTTON";
    params.Style |= TakesEnter() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void TButton::SetDefault(bool isDefault) {
    if (SetField(default_, isDefault)) SetButtonStyle(TakesEnter());
}

void TButton::SetButtonStyle(bool isDefault) {
    if (!HandleAllocated()) return;
    const LONG wanted = isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    const LONG type = GetWindowLongA(Handle(), GWL_STYLE) & BS_TYPEMASK;
    if (type != wanted && type != BS_OWNERDRAW) SendMessageA(Handle(), BM_SETSTYLE, wanted, TRUE);
}

void TButton::Click() {
    if (TForm* form = ParentForm(); form && modalResult_ != mrNone) form->SetModalResult(modalResult_);
    Inherited::Click();
}

void TButton::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case CN_COMMAND:
            if (HIWORD(message.WParam) == BN_CLICKED) Click();
            return;
        case CM_DIALOGKEY: return ClickByKey(message, TakesDialogKey(message));
        case CM_DIALOGCHAR: return ClickByKey(message, IsAccel(message.WParam, Caption()));
        case CM_FOCUSCHANGED: Inherited::Dispatch(message); return SetButtonStyle(TakesEnter());
        default: return Inherited::Dispatch(message);
    }
}

bool TButton::TakesEnter() const {
    const TForm* form = ParentForm();
    const auto* focused = form ? dynamic_cast<const TButton*>(form->ActiveControl()) : nullptr;
    return focused ? focused == this : default_;
}

bool TButton::TakesDialogKey(const TMessage& message) const {
    if (!KeyDataToShiftState(message.LParam).Empty()) return false;
    return message.WParam == VK_RETURN ? TakesEnter() : message.WParam == VK_ESCAPE && cancel_;
}

void TButton::ClickByKey(TMessage& message, bool wanted) {
    if (!wanted || !CanFocus()) return Inherited::Dispatch(message);
    message.Result = 1;
    Click();
}

}  // namespace ryx
