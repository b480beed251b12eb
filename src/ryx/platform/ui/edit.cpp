#include <ryx/platform/ui/edit.h>

#include <ryx/platform/graphics/canvas.h>
#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/ui/menu.h>

namespace ryx {
namespace {

using enum TBorderStyle;
using enum TEditCharCase;

/// What the border and the margins add to the height of a line.
constexpr int kFrameHeight = 8;

/// Whether a menu of the program takes the place of the one that Windows has for edit boxes.
bool HasOtherMenu(const TControl& edit) {
    for (const TControl* parent = edit.Parent(); parent; parent = parent->Parent()) {
        if (parent->PopupMenu() && parent->PopupMenu()->AutoPopup()) return true;
    }
    return edit.PopupMenu() != nullptr;
}

}  // namespace

void TEdit::Describe(TClassBuilder<TEdit>& edit) {
    edit.Property("AutoSelect", &TEdit::AutoSelect, &TEdit::SetAutoSelect).Default(true);
    edit.Property("AutoSize", &TEdit::AutoSize, &TEdit::SetAutoSize).Default(true);
    edit.Property("BorderStyle", &TEdit::BorderStyle, &TEdit::SetBorderStyle).Default(bsSingle);
    edit.Property("CharCase", &TEdit::CharCase, &TEdit::SetCharCase).Default(ecNormal);
    edit.Publish("Color", "Ctl3D", "DragCursor", "DragMode", "Enabled", "Font");
    edit.Property("MaxLength", &TEdit::MaxLength, &TEdit::SetMaxLength).Default(0);
    edit.Publish("ParentColor").Default(false);
    edit.Publish("ParentCtl3D", "ParentFont", "ParentShowHint");
    edit.Property("PasswordChar", &TEdit::PasswordChar, &TEdit::SetPasswordChar).Default('\0');
    edit.Publish("PopupMenu");
    edit.Property("ReadOnly", &TEdit::ReadOnly, &TEdit::SetReadOnly).Default(false);
    edit.Publish("ShowHint", "TabOrder");
    edit.Publish("TabStop").Default(true);
    edit.Publish("Text", "Visible");
    edit.Event("OnChange", &TEdit::OnChange);
    edit.Publish("OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown",
                 "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag");
}

TEdit::TEdit(const TInit& init) : TWinControl(init) {
    SetControlStyle(TControlStyleFlag::csCaptureMouse, false);
    SetSize(121, 21);
    SetTabStop(true);
    SetParentColor(false);
}

void TEdit::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    params.SystemClass = "EDIT";
    params.Style |= ES_AUTOHSCROLL;
    if (charCase_ != ecNormal) params.Style |= charCase_ == ecUpperCase ? ES_UPPERCASE : ES_LOWERCASE;
    if (borderStyle_ == bsSingle) AddBorder(params);
}

void TEdit::CreateWnd() {
    Inherited::CreateWnd();
    SendSettings();
    TakeWindowText();
}

void TEdit::SendSettings() {
    HWND window = ExistingHandle();
    if (!window) return;
    SendMessageA(window, EM_SETLIMITTEXT, maxLength_, 0);
    SendMessageA(window, EM_SETPASSWORDCHAR, static_cast<unsigned char>(passwordChar_), 0);
    SendMessageA(window, EM_SETREADONLY, readOnly_, 0);
    Invalidate();
}

void TEdit::SetAutoSize(bool autoSize) {
    if (SetField(autoSize_, autoSize)) AdjustHeight();
}

void TEdit::SetBorderStyle(TBorderStyle style) {
    if (!SetField(borderStyle_, style)) return;
    const TPin pin(this);
    AdjustHeight();
    RecreateWnd();
}

void TEdit::SetCharCase(TEditCharCase charCase) {
    if (SetField(charCase_, charCase)) RecreateWnd();
}

void TEdit::SetMaxLength(int length) {
    if (SetField(maxLength_, std::max(length, 0))) SendSettings();
}

void TEdit::SetPasswordChar(char character) {
    if (SetField(passwordChar_, character)) SendSettings();
}

void TEdit::SetReadOnly(bool readOnly) {
    if (SetField(readOnly_, readOnly)) SendSettings();
}

std::pair<int, int> TEdit::SelectionEnds() const {
    DWORD start = 0;
    DWORD end = 0;
    if (HandleAllocated()) SendMessageA(ExistingHandle(), EM_GETSEL, ToParam(&start), ToParam(&end));
    const auto length = static_cast<DWORD>(Text().size());
    return {std::min(start, length), std::min(end, length)};
}

int TEdit::SelStart() const {
    return SelectionEnds().first;
}

int TEdit::SelLength() const {
    const auto [start, end] = SelectionEnds();
    return end - start;
}

std::string TEdit::SelText() const {
    return Text().substr(SelStart(), SelLength());
}

void TEdit::Select(int start, int length) {
    const auto size = static_cast<int>(Text().size());
    const int first = std::clamp(start, 0, size);
    SendMessageA(Handle(), EM_SETSEL, first, first + std::clamp(length, 0, size - first));
}

void TEdit::SetSelText(const std::string& text) {
    SendMessageA(Handle(), EM_REPLACESEL, TRUE, ToParam(text.c_str()));
}

void TEdit::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case CN_COMMAND:
            if (HIWORD(message.WParam) == EN_CHANGE) TakeWindowText();
            return;
        case WM_CONTEXTMENU:
            if (!HasOtherMenu(*this)) Inherited::Dispatch(message);
            return;
        case CM_TEXTCHANGED:
            if (!IsLoading()) Change();
            return;
        case CM_ENTER:
            // Before the inherited handling, so that `OnEnter` finds the text selected.
            if (autoSelect_ && !ControlState().Contains(TControlStateFlag::csLButtonDown)) SelectAll();
            return Inherited::Dispatch(message);
        case CM_FONTCHANGED: Inherited::Dispatch(message); return AdjustHeight();
        case CM_CTL3DCHANGED: Inherited::Dispatch(message); return RecreateWnd();
        default: return Inherited::Dispatch(message);
    }
}

void TEdit::TakeWindowText() {
    HWND window = ExistingHandle();
    if (!window) return;
    std::string text(GetWindowTextLengthA(window) + 1, '\0');
    text.resize(GetWindowTextA(window, text.data(), static_cast<int>(text.size())));
    if (text == Text()) return;
    RecordText(std::move(text));
    Perform(CM_TEXTCHANGED);
}

void TEdit::AdjustHeight() {
    if (!autoSize_ || IsLoading() || borderStyle_ == bsNone) return;
    const TScreenDC screen;
    TCanvas canvas(screen);
    canvas.Font().Assign(Font());
    SetHeight(canvas.TextHeight("0") + kFrameHeight);
}

void TEdit::Change() {
    OnChange(this);
}

}  // namespace ryx
