#include <ryx/platform/ui/combo_box.h>

#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/edit.h>

#include <utility>

namespace ryx {

using enum TComboBoxStyle;

void TCustomComboBox::Describe(TClassBuilder<TCustomComboBox>& combo) {
    combo.Declare("DropDownCount", &TCustomComboBox::DropDownCount, &TCustomComboBox::SetDropDownCount).Default(8);
    combo.Declare("ItemHeight", &TCustomComboBox::ItemHeight, &TCustomComboBox::SetItemHeight)
        .Stored(&TCustomComboBox::IsOwnerDrawn);
    combo.Declare("ItemIndex", &TCustomComboBox::ItemIndex, &TCustomComboBox::SetItemIndex).Default(-1);
    combo.Declare("Items", &TCustomComboBox::Items, &TCustomComboBox::SetItems);
    combo.Declare("MaxLength", &TCustomComboBox::MaxLength, &TCustomComboBox::SetMaxLength).Default(0);
    combo.Declare("Sorted", &TCustomComboBox::Sorted, &TCustomComboBox::SetSorted).Default(false);
    combo.Declare("Style", &TCustomComboBox::Style, &TCustomComboBox::SetStyle).Default(csDropDown);
    combo.DeclareEvent("OnChange", &TCustomComboBox::OnChange);
    combo.DeclareEvent("OnDrawItem", &TCustomComboBox::OnDrawItem);
    combo.DeclareEvent("OnDropDown", &TCustomComboBox::OnDropDown);
    combo.DeclareEvent("OnMeasureItem", &TCustomComboBox::OnMeasureItem);
}

void TComboBox::Describe(TClassBuilder<TComboBox>& combo) {
    combo.Publish("Style", "Color", "Ctl3D", "DragCursor", "DragMode", "DropDownCount", "Enabled", "Font", "ItemHeight",
                  "MaxLength");
    combo.Publish("ParentColor").Default(false);
    combo.Publish("ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Sorted", "TabOrder");
    combo.Publish("TabStop").Default(true);
    combo.Publish("Text", "Visible", "OnChange", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnDrawItem",
                  "OnDropDown", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMeasureItem",
                  "OnStartDrag", "Items");
}

TItemMessages TCustomComboBox::ItemMessages() {
    return {CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT};
}

TCustomComboBox::TCustomComboBox(const TInit& init) : TWinControl(init) {
    SetControlStyle({TControlStyleFlag::csSetCaption, TControlStyleFlag::csDoubleClicks});
    SetSize(145, 21);
    SetTabStop(true);
    SetParentColor(false);
    // Without a window, the chosen item keeps its place among the items, as the window's would.
    items_.Shifted = [this](int index, int change) {
        if (index < 0 || (change < 0 && itemIndex_ == index)) {
            itemIndex_ = -1;
        } else if (itemIndex_ >= index) {
            itemIndex_ += change;
        }
    };
}

bool TCustomComboBox::IsOwnerDrawn() const {
    return style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable;
}

bool TCustomComboBox::HasEditField() const {
    return style_ == csDropDown || style_ == csSimple;
}

void TCustomComboBox::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    params.SystemClass = "COMBOBOX";
    params.Style |= WS_VSCROLL | CBS_HASSTRINGS | CBS_AUTOHSCROLL;
    switch (style_) {
        case csDropDown: params.Style |= CBS_DROPDOWN; break;
        case csSimple: params.Style |= CBS_SIMPLE; break;
        case csDropDownList: params.Style |= CBS_DROPDOWNLIST; break;
        case csOwnerDrawFixed: params.Style |= CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED; break;
        case csOwnerDrawVariable: params.Style |= CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE; break;
    }
    params.Height = DroppedHeight();
}

/// Windows takes the height of a window that drops a list down as that of the field and the list together.
int TCustomComboBox::DroppedHeight() const {
    if (style_ == csSimple) return Height();
    const std::int64_t height = Height() + std::int64_t{dropDownCount_} * ItemHeight() + 2;
    return static_cast<int>(std::min<std::int64_t>(height, kMaxCoordinate));
}

void TCustomComboBox::ChangeBounds(const TRect& bounds) {
    HWND window = ExistingHandle();
    if (!window || style_ == csSimple || IsIconic(window)) return Inherited::ChangeBounds(bounds);
    RecordBounds(bounds);
    SetWindowPos(window, nullptr, bounds.Left, bounds.Top, bounds.Width(), DroppedHeight(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TCustomComboBox::CreateWnd() {
    Inherited::CreateWnd();
    HWND window = ExistingHandle();
    if (!window) return;
    items_.FillWindow();
    SendMessageA(window, CB_LIMITTEXT, maxLength_, 0);
    if (!IsOwnerDrawn()) itemHeight_ = static_cast<int>(SendMessageA(window, CB_GETITEMHEIGHT, 0, 0));
    if (HasEditField()) {
        const std::string text = Text();
        if (itemIndex_ >= 0 && itemIndex_ < items_.Count()) SendMessageA(window, CB_SETCURSEL, itemIndex_, 0);
        if (WindowText() != text) SetWindowTextA(window, text.c_str());
    } else {
        if (itemIndex_ < 0 || itemIndex_ >= items_.Count()) itemIndex_ = items_.IndexOf(Text());
        SendMessageA(window, CB_SETCURSEL, itemIndex_, 0);
        RecordText(WindowText());
    }
    HookChildren();
}

void TCustomComboBox::HookChildren() {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (!GetComboBoxInfo(ExistingHandle(), &info)) return;
    editHandle_ = HasEditField() ? info.hwndItem : nullptr;
    listHandle_ = info.hwndList;
    const auto hook = [this](std::optional<TWindowHook>& slot, HWND window) {
        if (!window) return;
        slot.emplace(
            window, [this, &slot, window](TMessage& message) { ComboWndProc(message, window, *slot); }, this);
    };
    hook(editHook_, editHandle_);
    hook(listHook_, listHandle_);
}

void TCustomComboBox::DestroyWnd() {
    HWND window = ExistingHandle();
    // The list of a drop-down box is a window of its own on the desktop. Freed while it drops, the box would leave it
    // behind, open and holding the mouse.
    if (SendMessageA(window, CB_GETDROPPEDSTATE, 0, 0)) SendMessageA(window, CB_SHOWDROPDOWN, FALSE, 0);
    if (listHandle_ && GetParent(listHandle_) != window && IsDestroying()) DestroyWindow(listHandle_);
    itemIndex_ = static_cast<int>(SendMessageA(window, CB_GETCURSEL, 0, 0));
    RecordText(WindowText());
    editHook_.reset();
    listHook_.reset();
    editHandle_ = nullptr;
    listHandle_ = nullptr;
    Inherited::DestroyWnd();
}

std::string TCustomComboBox::WindowText() const {
    HWND window = ExistingHandle();
    std::string text(GetWindowTextLengthA(window) + 1, '\0');
    text.resize(GetWindowTextA(window, text.data(), static_cast<int>(text.size())));
    return text;
}

int TCustomComboBox::ItemIndex() const {
    if (HWND window = ExistingHandle()) return static_cast<int>(SendMessageA(window, CB_GETCURSEL, 0, 0));
    return itemIndex_ < items_.Count() ? itemIndex_ : -1;
}

void TCustomComboBox::SetItemIndex(int index) {
    // A form file may name the chosen item before it lists the items.
    if (IsReading() && index >= items_.Count()) {
        readIndex_ = index;
        return;
    }
    HWND window = ExistingHandle();
    if (!window) {
        // As the window does, which chooses none for an index that names no item.
        if (index < 0 || index >= items_.Count()) index = -1;
        itemIndex_ = index;
        if (index >= 0) RecordText(items_.Get(index));
        if (index == -1 && !IsReading()) RecordText("");
        return;
    }
    SendMessageA(window, CB_SETCURSEL, index, 0);
    RecordText(WindowText());
}

void TCustomComboBox::Loaded() {
    Inherited::Loaded();
    if (readIndex_ >= 0) SetItemIndex(std::exchange(readIndex_, -1));
}

/// A style without an edit field can show only the text of an item: that of the first one that matches.
void TCustomComboBox::SendText() {
    HWND window = ExistingHandle();
    if (!window) return;
    if (HasEditField()) {
        SetWindowTextA(window, Text().c_str());
        return;
    }
    SendMessageA(window, CB_SETCURSEL, items_.IndexOf(Text()), 0);
    RecordText(WindowText());
}

void TCustomComboBox::SetStyle(TComboBoxStyle style) {
    if (SetField(style_, style)) RecreateWnd();
}

void TCustomComboBox::SetDropDownCount(int count) {
    if (!SetField(dropDownCount_, std::max(count, 1))) return;
    if (ExistingHandle()) ChangeBounds(BoundsRect());
}

bool TCustomComboBox::DroppedDown() const {
    HWND window = ExistingHandle();
    return window && SendMessageA(window, CB_GETDROPPEDSTATE, 0, 0);
}

void TCustomComboBox::SetDroppedDown(bool dropped) {
    SendMessageA(Handle(), CB_SHOWDROPDOWN, dropped, 0);
}

int TCustomComboBox::ItemHeight() const {
    HWND window = ExistingHandle();
    if (IsOwnerDrawn()) return itemHeight_;
    if (!window) return TextItemHeight(Font());
    return static_cast<int>(SendMessageA(window, CB_GETITEMHEIGHT, 0, 0));
}

void TCustomComboBox::SetItemHeight(int height) {
    if (height <= 0 || !SetField(itemHeight_, height)) return;
    if (IsOwnerDrawn()) {
        RecreateWnd();
    } else if (HWND window = ExistingHandle()) {
        SendMessageA(window, CB_SETITEMHEIGHT, 0, height);
    }
}

void TCustomComboBox::SetMaxLength(int length) {
    if (!SetField(maxLength_, std::max(length, 0))) return;
    if (HWND window = ExistingHandle()) SendMessageA(window, CB_LIMITTEXT, maxLength_, 0);
}

int TCustomComboBox::SelStart() const {
    DWORD start = 0;
    if (HWND window = ExistingHandle()) SendMessageA(window, CB_GETEDITSEL, ToParam(&start), 0);
    return static_cast<int>(start);
}

int TCustomComboBox::SelLength() const {
    DWORD start = 0;
    DWORD end = 0;
    if (HWND window = ExistingHandle()) SendMessageA(window, CB_GETEDITSEL, ToParam(&start), ToParam(&end));
    return static_cast<int>(end - start);
}

void TCustomComboBox::SetSelStart(int start) {
    SendMessageA(Handle(), CB_SETEDITSEL, 0, MAKELPARAM(start, start));
}

void TCustomComboBox::SetSelLength(int length) {
    const int start = SelStart();
    SendMessageA(Handle(), CB_SETEDITSEL, 0, MAKELPARAM(start, start + std::max(length, 0)));
}

std::string TCustomComboBox::SelText() const {
    const std::string& text = Text();
    const auto start = std::min<std::size_t>(SelStart(), text.size());
    return text.substr(start, SelLength());
}

void TCustomComboBox::SelectAll() {
    SendMessageA(Handle(), CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

void TCustomComboBox::Clear() {
    items_.Clear();
    itemIndex_ = -1;
    SetText("");
}

LRESULT TCustomComboBox::WantedKeys(WPARAM key, LRESULT classWants) {
    // An open list closes on Enter and Escape, which must not reach the form's buttons meanwhile.
    if ((key == VK_RETURN || key == VK_ESCAPE) && DroppedDown()) return classWants | DLGC_WANTALLKEYS;
    return classWants;
}

void TCustomComboBox::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case CN_COMMAND: return Command(HIWORD(message.WParam));
        case CN_DRAWITEM: return DrawItemMessage(message);
        case CN_MEASUREITEM: return MeasureItemMessage(message);
        case CM_FONTCHANGED:
            Inherited::Dispatch(message);
            if (!IsOwnerDrawn() && ExistingHandle()) itemHeight_ = ItemHeight();
            return;
        case CM_CTL3DCHANGED: Inherited::Dispatch(message); return RecreateWnd();
        default: return Inherited::Dispatch(message);
    }
}

void TCustomComboBox::DefaultHandler(TMessage& message) {
    if (&message != forwarded_) Inherited::DefaultHandler(message);
}

void TCustomComboBox::Command(WORD code) {
    switch (code) {
        case CBN_SELCHANGE: return SelectionChanged();
        case CBN_EDITCHANGE: return EditChanged();
        case CBN_DROPDOWN: return DropDown();
        case CBN_DBLCLK: return DblClick();
        default: return;
    }
}

void TCustomComboBox::SelectionChanged() {
    const int index = ItemIndex();
    // The edit field shows the new item only after this notice.
    RecordText(index >= 0 ? items_.Get(index) : "");
    Click();
    Change();
}

void TCustomComboBox::EditChanged() {
    std::string text = WindowText();
    if (text == Text()) return;
    RecordText(std::move(text));
    Change();
}

void TCustomComboBox::Change() {
    Fire(OnChange, this);
}

void TCustomComboBox::DropDown() {
    Fire(OnDropDown, this);
}

void TCustomComboBox::ComboWndProc(TMessage& message, HWND window, const TWindowHook& next) {
    if (window == editHandle_) {
        switch (message.Msg) {
            case WM_SETFOCUS:
            case WM_KEYDOWN:
            case WM_SYSKEYDOWN:
            case WM_KEYUP:
            case WM_SYSKEYUP:
            case WM_CHAR: {
                const UINT msg = message.Msg;
                ForwardToSelf(message);
                if (msg != WM_SETFOCUS && message.WParam == 0) return;
                break;
            }
            case WM_CONTEXTMENU:
                if (HasOtherMenu(*this)) return;
                break;
            default:
                if (IsMouseMessage(message.Msg)) ForwardMouse(message, window);
                break;
        }
    }
    const TSystemCall call(*this);
    next.CallNext(message);
}

/// Lets the combo box's own handling see a message of its edit field, without passing it to the combo box's window:
/// that would hand it back to the edit field.
void TCustomComboBox::ForwardToSelf(TMessage& message) {
    const TScopedValue forwarding(forwarded_, &message);
    Perform(message);
}

/// In the combo box's coordinates, so that its mouse events and its popup menu take the edit field's mouse.
void TCustomComboBox::ForwardMouse(const TMessage& message, HWND window) {
    POINT point = message.Point();
    MapWindowPoints(window, ExistingHandle(), &point, 1);
    TMessage own{message.Msg, message.WParam, PointParam(point)};
    ForwardToSelf(own);
}

void TCustomComboBox::DrawItemMessage(TMessage& message) {
    const auto& item = *FromParam<const DRAWITEMSTRUCT*>(message.LParam);
    const auto index = static_cast<int>(item.itemID);
    const TOwnerDrawState state = OwnerDrawState(item.itemState);
    const TControlCanvas::TPaintScope scope(canvas_, item.hDC);
    PrepareItemCanvas(canvas_, *this, index, state);
    DrawItem(index, item.rcItem, state);
    message.Result = TRUE;
}

void TCustomComboBox::DrawItem(int index, TRect rect, TOwnerDrawState state) {
    if (OnDrawItem) {
        Fire(OnDrawItem, this, index, rect, state);
        return;
    }
    DrawItemText(canvas_, rect, state, index >= 0 && index < items_.Count() ? items_.Get(index) : "");
}

void TCustomComboBox::MeasureItemMessage(TMessage& message) {
    auto& item = *FromParam<MEASUREITEMSTRUCT*>(message.LParam);
    int height = itemHeight_;
    if (style_ == csOwnerDrawVariable) MeasureItem(static_cast<int>(item.itemID), height);
    item.itemHeight = std::max(height, 1);
    message.Result = TRUE;
}

void TCustomComboBox::MeasureItem(int index, int& height) {
    Fire(OnMeasureItem, this, index, height);
}

}  // namespace ryx
