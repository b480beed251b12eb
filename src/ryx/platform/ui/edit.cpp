/*
 * Wraps Windows' edit control and keeps the control's recorded text in step with the window's.
 * `TakeWindowText` compares the two after the window is made and at each `EN_CHANGE`, and a
 * difference goes through `CM_TEXTCHANGED` to `OnChange`. The length limit, the password character
 * and the read-only state are sent to a living window as messages, while the border, the letter
 * case and the 3D look make the window anew.
 */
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

}  // namespace

// A parent's menu counts only if it pops up by itself, but the control's own counts even with
// `AutoPopup` off.
bool HasOtherMenu(const TControl& edit) {
    for (const TControl* parent = edit.Parent(); parent; parent = parent->Parent()) {
        if (parent->PopupMenu() && parent->PopupMenu()->AutoPopup()) return true;
    }
    return edit.PopupMenu() != nullptr;
}

void TCustomEdit::Describe(TClassBuilder<TCustomEdit>& edit) {
    edit.Declare("AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect).Default(true);
    edit.Declare("AutoSize", &TCustomEdit::AutoSize, &TCustomEdit::SetAutoSize).Default(true);
    edit.Declare("BorderStyle", &TCustomEdit::BorderStyle, &TCustomEdit::SetBorderStyle).Default(bsSingle);
    edit.Declare("CharCase", &TCustomEdit::CharCase, &TCustomEdit::SetCharCase).Default(ecNormal);
    edit.Declare("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength).Default(0);
    edit.Declare("PasswordChar", &TCustomEdit::PasswordChar, &TCustomEdit::SetPasswordChar).Default('\0');
    edit.Declare("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly).Default(false);
    edit.DeclareEvent("OnChange", &TCustomEdit::OnChange);
}

void TEdit::Describe(TClassBuilder<TEdit>& edit) {
    edit.Publish("AutoSelect", "AutoSize", "BorderStyle", "CharCase");
    edit.Publish("Color", "Ctl3D", "DragCursor", "DragMode", "Enabled", "Font", "MaxLength");
    edit.Publish("ParentColor").Default(false);
    edit.Publish("ParentCtl3D", "ParentFont", "ParentShowHint", "PasswordChar", "PopupMenu", "ReadOnly", "ShowHint",
                 "TabOrder");
    edit.Publish("TabStop").Default(true);
    edit.Publish("Text", "Visible", "OnChange");
    edit.Publish("OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown",
                 "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag");
}

TCustomEdit::TCustomEdit(const TInit& init) : TWinControl(init) {
    // Windows' edit control captures the mouse itself while the user drags out a selection.
    SetControlStyle(TControlStyleFlag::csCaptureMouse, false);
    SetSize(121, 21);
    SetTabStop(true);
    SetParentColor(false);
}

void TCustomEdit::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    params.SystemClass = "EDIT";
    params.Style |= ES_AUTOHSCROLL;
    if (charCase_ != ecNormal) params.Style |= charCase_ == ecUpperCase ? ES_UPPERCASE : ES_LOWERCASE;
    if (borderStyle_ == bsSingle) AddBorder(params);
}

void TCustomEdit::CreateWnd() {
    Inherited::CreateWnd();
    // A new window knows none of these settings, so they are sent after each creation, including
    // one through `RecreateWnd`.
    SendSettings();
    TakeWindowText();
}

void TCustomEdit::SendSettings() {
    HWND window = ExistingHandle();
    if (!window) return;
    // A limit of 0 gives Windows' own maximum, and a password character of 0 shows the text
    // plainly.
    SendMessageA(window, EM_SETLIMITTEXT, maxLength_, 0);
    // The cast keeps a character above 127 from being sign-extended: 0xB7 would otherwise arrive
    // as a negative number.
    SendMessageA(window, EM_SETPASSWORDCHAR, static_cast<unsigned char>(passwordChar_), 0);
    SendMessageA(window, EM_SETREADONLY, readOnly_, 0);
    Invalidate();
}

void TCustomEdit::SetAutoSize(bool autoSize) {
    if (SetField(autoSize_, autoSize)) AdjustSize();
}

void TCustomEdit::SetBorderStyle(TBorderStyle style) {
    if (!SetField(borderStyle_, style)) return;
    // Keeps the object in being until `RecreateWnd`, should resizing free the control.
    const TPin pin(this);
    AdjustSize();
    RecreateWnd();
}

void TCustomEdit::SetCharCase(TEditCharCase charCase) {
    if (SetField(charCase_, charCase)) RecreateWnd();
}

void TCustomEdit::SetMaxLength(int length) {
    // A negative length becomes 0, and so means no limit.
    if (SetField(maxLength_, std::max(length, 0))) SendSettings();
}

void TCustomEdit::SetPasswordChar(char character) {
    if (SetField(passwordChar_, character)) SendSettings();
}

void TCustomEdit::SetReadOnly(bool readOnly) {
    if (SetField(readOnly_, readOnly)) SendSettings();
}

// Both ends are 0 without a window. They are cut to the recorded text, which can lag behind the
// window's: ends of 2 and 9 on 6 characters give 2 and 6. Without that, `substr` in `SelText`
// could throw for a start past the end.
std::pair<int, int> TCustomEdit::SelectionEnds() const {
    DWORD start = 0;
    DWORD end = 0;
    if (HandleAllocated()) SendMessageA(ExistingHandle(), EM_GETSEL, ToParam(&start), ToParam(&end));
    const auto length = static_cast<DWORD>(Text().size());
    return {std::min(start, length), std::min(end, length)};
}

int TCustomEdit::SelStart() const {
    return SelectionEnds().first;
}

int TCustomEdit::SelLength() const {
    const auto [start, end] = SelectionEnds();
    return end - start;
}

std::string TCustomEdit::SelText() const {
    return Text().substr(SelStart(), SelLength());
}

void TCustomEdit::Select(int start, int length) {
    const auto size = static_cast<int>(Text().size());
    const int first = std::clamp(start, 0, size);
    // The length is cut to what follows `first`, so that the `INT_MAX` of `SelectAll` cannot
    // overflow the sum. `Select(4, 10)` on 6 characters sends 4 and 6.
    SendMessageA(Handle(), EM_SETSEL, first, first + std::clamp(length, 0, size - first));
}

void TCustomEdit::SetSelText(const std::string& text) {
    // `TRUE` lets the user undo the replacement. The new text reaches the record through
    // `EN_CHANGE`.
    SendMessageA(Handle(), EM_REPLACESEL, TRUE, ToParam(text.c_str()));
}

void TCustomEdit::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case CN_COMMAND:
            if (HIWORD(message.WParam) == EN_CHANGE) TakeWindowText();
            return;
        case WM_CONTEXTMENU:
            if (!HasOtherMenu(*this)) Inherited::Dispatch(message);
            return;
        case CM_TEXTCHANGED:
            // Text that is set while the form loads fires no `OnChange`.
            if (!IsLoading()) Change();
            return;
        // When the left button brings the focus, the selection is left to the click.
        case CM_ENTER:
            // Before the inherited handling, so that `OnEnter` finds the text selected.
            if (autoSelect_ && !ControlState().Contains(TControlStateFlag::csLButtonDown)) SelectAll();
            return Inherited::Dispatch(message);
        case CM_FONTCHANGED:
            Inherited::Dispatch(message);
            // Comes after the inherited handling, so that the height is measured once that has
            // dealt with the new font.
            AdjustSize();
            return;
        case CM_CTL3DCHANGED: Inherited::Dispatch(message); return RecreateWnd();
        default: return Inherited::Dispatch(message);
    }
}

void TCustomEdit::TakeWindowText() {
    HWND window = ExistingHandle();
    if (!window) return;
    // One more than the length, for the closing zero; the count that was really copied then trims
    // it.
    std::string text(GetWindowTextLengthA(window) + 1, '\0');
    text.resize(GetWindowTextA(window, text.data(), static_cast<int>(text.size())));
    // Equal text ends here, so a notice that brings nothing new fires no second `OnChange`.
    if (text == Text()) return;
    // Recorded before the message goes out, so that an `OnChange` handler reads the new text.
    RecordText(std::move(text));
    Perform(CM_TEXTCHANGED);
}

// Gives no size when the height is not to follow the font, during loading or without a border.
// Otherwise the width stays and the height is a line plus the frame: a line of 13 gives 21.
// Measuring on the screen's context needs no window.
std::optional<TSize> TCustomEdit::WantedSize() {
    if (!autoSize_ || IsLoading() || borderStyle_ == bsNone) return std::nullopt;
    const TScreenDC screen;
    TCanvas canvas(screen);
    canvas.Font().Assign(Font());
    return TSize{Width(), canvas.TextHeight("0") + kFrameHeight};
}

void TCustomEdit::Change() {
    Fire(OnChange, this);
}

}  // namespace ryx
