#include <ryx/platform/ui/list_box.h>

#include <ryx/platform/runtime/exception.h>

namespace ryx {

using enum TListBoxStyle;
using enum TBorderStyle;

void TCustomListBox::Describe(TClassBuilder<TCustomListBox>& list) {
    list.Declare("BorderStyle", &TCustomListBox::BorderStyle, &TCustomListBox::SetBorderStyle).Default(bsSingle);
    list.Declare("Columns", &TCustomListBox::Columns, &TCustomListBox::SetColumns).Default(0);
    list.Declare("ExtendedSelect", &TCustomListBox::ExtendedSelect, &TCustomListBox::SetExtendedSelect).Default(true);
    list.Declare("IntegralHeight", &TCustomListBox::IntegralHeight, &TCustomListBox::SetIntegralHeight).Default(false);
    list.Declare("ItemHeight", &TCustomListBox::ItemHeight, &TCustomListBox::SetItemHeight)
        .Stored(&TCustomListBox::IsOwnerDrawn);
    list.Declare("ItemIndex", &TCustomListBox::ItemIndex, &TCustomListBox::SetItemIndex).Default(-1);
    list.Declare("Items", &TCustomListBox::Items, &TCustomListBox::SetItems);
    list.Declare("MultiSelect", &TCustomListBox::MultiSelect, &TCustomListBox::SetMultiSelect).Default(false);
    list.Declare("Sorted", &TCustomListBox::Sorted, &TCustomListBox::SetSorted).Default(false);
    list.Declare("Style", &TCustomListBox::Style, &TCustomListBox::SetStyle).Default(lbStandard);
    list.Declare("TabWidth", &TCustomListBox::TabWidth, &TCustomListBox::SetTabWidth).Default(0);
    list.DeclareEvent("OnDrawItem", &TCustomListBox::OnDrawItem);
    list.DeclareEvent("OnMeasureItem", &TCustomListBox::OnMeasureItem);
}

void TListBox::Describe(TClassBuilder<TListBox>& list) {
    list.Publish("Align", "BorderStyle", "Color", "Columns", "Ctl3D", "DragCursor", "DragMode", "Enabled",
                 "ExtendedSelect", "Font", "IntegralHeight", "ItemHeight", "Items", "MultiSelect");
    list.Publish("ParentColor").Default(false);
    list.Publish("ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Sorted", "Style", "TabOrder");
    list.Publish("TabStop").Default(true);
    list.Publish("TabWidth", "Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnDrawItem", "OnEndDrag",
                 "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMeasureItem", "OnMouseDown",
                 "OnMouseMove", "OnMouseUp", "OnStartDrag");
}

TItemMessages TCustomListBox::ItemMessages() {
    return {LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT};
}

TCustomListBox::TCustomListBox(const TInit& init) : TWinControl(init) {
    SetControlStyle({TControlStyleFlag::csDoubleClicks});
    SetSize(121, 97);
    SetTabStop(true);
    SetParentColor(false);
    items_.Shifted = [this](int index, int change) { ShiftSelection(index, change); };
}

/// Without a window, the selection kept in its place moves with the items, as the window's would.
void TCustomListBox::ShiftSelection(int index, int change) {
    if (index < 0) {
        itemIndex_ = -1;
        selected_.clear();
        return;
    }
    if (change > 0) {
        if (itemIndex_ >= index) ++itemIndex_;
        if (static_cast<std::size_t>(index) < selected_.size()) selected_.insert(selected_.begin() + index, false);
    } else {
        if (itemIndex_ == index) {
            itemIndex_ = -1;
        } else if (itemIndex_ > index) {
            --itemIndex_;
        }
        if (static_cast<std::size_t>(index) < selected_.size()) selected_.erase(selected_.begin() + index);
    }
}

LRESULT TCustomListBox::Send(UINT msg, WPARAM wParam, LPARAM lParam) const {
    HWND window = ExistingHandle();
    return window ? SendMessageA(window, msg, wParam, lParam) : LB_ERR;
}

void TCustomListBox::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    params.SystemClass = "LISTBOX";
    params.Style |= WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_HASSTRINGS;
    if (!integralHeight_) params.Style |= LBS_NOINTEGRALHEIGHT;
    if (multiSelect_) params.Style |= extendedSelect_ ? LBS_EXTENDEDSEL : LBS_MULTIPLESEL;
    if (columns_ > 0) params.Style |= LBS_MULTICOLUMN;
    if (tabWidth_ != 0) params.Style |= LBS_USETABSTOPS;
    if (style_ == lbOwnerDrawFixed) params.Style |= LBS_OWNERDRAWFIXED;
    if (style_ == lbOwnerDrawVariable) params.Style |= LBS_OWNERDRAWVARIABLE;
    if (borderStyle_ == bsSingle) AddBorder(params);
}

void TCustomListBox::CreateWnd() {
    Inherited::CreateWnd();
    if (!ExistingHandle()) return;
    items_.FillWindow();
    SendLayout();
    if (!IsOwnerDrawn()) itemHeight_ = static_cast<int>(Send(LB_GETITEMHEIGHT));
    if (multiSelect_) {
        for (std::size_t index = 0; index < selected_.size(); ++index) {
            if (selected_[index]) Send(LB_SETSEL, TRUE, static_cast<LPARAM>(index));
        }
        Send(LB_SETCARETINDEX, itemIndex_, FALSE);
    } else {
        Send(LB_SETCURSEL, itemIndex_);
    }
    selected_.clear();
    Send(LB_SETTOPINDEX, topIndex_);
}

void TCustomListBox::DestroyWnd() {
    itemIndex_ = ItemIndex();
    topIndex_ = TopIndex();
    selected_.clear();
    if (multiSelect_) {
        for (int index = 0; index < items_.Count(); ++index) selected_.push_back(Send(LB_GETSEL, index) > 0);
    }
    Inherited::DestroyWnd();
}

void TCustomListBox::SendLayout() const {
    if (columns_ > 0)
        Send(LB_SETCOLUMNWIDTH, std::max<std::int64_t>((Width() - 3 + std::int64_t{columns_}) / columns_, 1));
    if (tabWidth_ != 0) Send(LB_SETTABSTOPS, 1, ToParam(&tabWidth_));
}

int TCustomListBox::ItemIndex() const {
    if (!ExistingHandle()) return itemIndex_ < items_.Count() ? itemIndex_ : -1;
    return static_cast<int>(Send(multiSelect_ ? LB_GETCARETINDEX : LB_GETCURSEL));
}

void TCustomListBox::SetItemIndex(int index) {
    if (!ExistingHandle()) {
        itemIndex_ = index >= 0 && index < items_.Count() ? index : -1;
    } else if (multiSelect_) {
        Send(LB_SETCARETINDEX, index, FALSE);
    } else {
        Send(LB_SETCURSEL, index);
    }
}

int TCustomListBox::SelCount() const {
    if (!multiSelect_) return -1;
    if (ExistingHandle()) return static_cast<int>(Send(LB_GETSELCOUNT));
    return static_cast<int>(std::ranges::count(selected_, true));
}

bool TCustomListBox::Selected(int index) const {
    CheckIndex(index, items_.Count());
    if (ExistingHandle()) return Send(LB_GETSEL, index) > 0;
    if (!multiSelect_) return index == itemIndex_;
    return static_cast<std::size_t>(index) < selected_.size() && selected_[index];
}

void TCustomListBox::SetSelected(int index, bool selected) {
    CheckIndex(index, items_.Count());
    if (!multiSelect_) {
        if (selected) {
            SetItemIndex(index);
        } else if (ItemIndex() == index) {
            SetItemIndex(-1);
        }
    } else if (ExistingHandle()) {
        Send(LB_SETSEL, selected, index);
    } else {
        if (selected_.size() <= static_cast<std::size_t>(index)) selected_.resize(index + 1);
        selected_[index] = selected;
    }
}

int TCustomListBox::TopIndex() const {
    return ExistingHandle() ? static_cast<int>(Send(LB_GETTOPINDEX)) : topIndex_;
}

void TCustomListBox::SetTopIndex(int index) {
    if (ExistingHandle()) {
        Send(LB_SETTOPINDEX, index);
    } else {
        topIndex_ = std::max(index, 0);
    }
}

TRect TCustomListBox::ItemRect(int index) const {
    RECT rect{};
    if (Send(LB_GETITEMRECT, index, ToParam(&rect)) == LB_ERR) return {};
    return rect;
}

int TCustomListBox::ItemAtPos(TPoint point, bool existing) const {
    const int count = items_.Count();
    const TRect client = ClientRect();
    if (ExistingHandle() && client.Contains(point)) {
        for (int index = std::max(TopIndex(), 0); index < count; ++index) {
            const TRect rect = ItemRect(index);
            if (rect.Contains(point)) return index;
            if (rect.Top >= client.Bottom || rect.Left >= client.Right) break;
        }
    }
    return existing ? -1 : count;
}

void TCustomListBox::SetStyle(TListBoxStyle style) {
    if (SetField(style_, style)) RecreateWnd();
}

void TCustomListBox::SetBorderStyle(TBorderStyle style) {
    if (SetField(borderStyle_, style)) RecreateWnd();
}

void TCustomListBox::SetColumns(int columns) {
    columns = std::max(columns, 0);
    const bool wasMultiColumn = columns_ > 0;
    if (!SetField(columns_, columns)) return;
    if (wasMultiColumn != (columns > 0)) return RecreateWnd();
    SendLayout();
}

void TCustomListBox::SetMultiSelect(bool multiSelect) {
    if (SetField(multiSelect_, multiSelect)) RecreateWnd();
}

void TCustomListBox::SetExtendedSelect(bool extended) {
    if (SetField(extendedSelect_, extended) && multiSelect_) RecreateWnd();
}

void TCustomListBox::SetIntegralHeight(bool integral) {
    if (SetField(integralHeight_, integral)) RecreateWnd();
}

int TCustomListBox::ItemHeight() const {
    if (IsOwnerDrawn()) return itemHeight_;
    if (!ExistingHandle()) return TextItemHeight(Font());
    return static_cast<int>(Send(LB_GETITEMHEIGHT));
}

void TCustomListBox::SetItemHeight(int height) {
    if (height <= 0 || !SetField(itemHeight_, height)) return;
    if (IsOwnerDrawn()) RecreateWnd();
}

void TCustomListBox::SetTabWidth(int width) {
    if (SetField(tabWidth_, std::max(width, 0))) RecreateWnd();
}

void TCustomListBox::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case CN_COMMAND: return Command(HIWORD(message.WParam));
        case CN_DRAWITEM: return DrawItemMessage(message);
        case CN_MEASUREITEM: return MeasureItemMessage(message);
        case WM_SIZE: Inherited::Dispatch(message); return SendLayout();
        case CM_FONTCHANGED:
            Inherited::Dispatch(message);
            if (!IsOwnerDrawn() && ExistingHandle()) itemHeight_ = ItemHeight();
            return;
        case CM_CTL3DCHANGED: Inherited::Dispatch(message); return RecreateWnd();
        default: return Inherited::Dispatch(message);
    }
}

void TCustomListBox::Command(WORD code) {
    switch (code) {
        case LBN_SELCHANGE: return Click();
        case LBN_DBLCLK: return DblClick();
        default: return;
    }
}

void TCustomListBox::DrawItemMessage(TMessage& message) {
    const auto& item = *FromParam<const DRAWITEMSTRUCT*>(message.LParam);
    // An empty list asks for the focus rectangle of an item that does not exist.
    const int index = items_.Empty() ? -1 : static_cast<int>(item.itemID);
    const TOwnerDrawState state = OwnerDrawState(item.itemState);
    const TControlCanvas::TPaintScope scope(canvas_, item.hDC);
    PrepareItemCanvas(canvas_, *this, index, state);
    if (index >= 0) {
        DrawItem(index, item.rcItem, state);
    } else {
        DrawItemText(canvas_, item.rcItem, state, "");
    }
    message.Result = TRUE;
}

void TCustomListBox::DrawItem(int index, TRect rect, TOwnerDrawState state) {
    if (OnDrawItem) {
        Fire(OnDrawItem, this, index, rect, state);
        return;
    }
    DrawItemText(canvas_, rect, state, index < items_.Count() ? items_.Get(index) : "");
}

void TCustomListBox::MeasureItemMessage(TMessage& message) {
    auto& item = *FromParam<MEASUREITEMSTRUCT*>(message.LParam);
    int height = itemHeight_;
    if (style_ == lbOwnerDrawVariable) MeasureItem(static_cast<int>(item.itemID), height);
    item.itemHeight = std::max(height, 1);
    message.Result = TRUE;
}

void TCustomListBox::MeasureItem(int index, int& height) {
    Fire(OnMeasureItem, this, index, height);
}

}  // namespace ryx
