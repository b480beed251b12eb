#include <ryx/controls/windowed/combos/custom_combo_box.h>

#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/ui/control_messages.h>

namespace ryx {
namespace {

/// The extra pause of the search after a character has been taken away.
constexpr int kDeletePause = 1000;
/// The pool times only multiples of its period, up to what 16 bits hold.
constexpr int kPoolPeriod = 50;
constexpr int kMaxPause = 0xFFFF;
/// Moves the focus to `FocusControl` in another top-level window, once the notice that chose an item has been handled.
constexpr UINT kFocusJump = CM_BASE + 310;

/// A solid brush of a system colour, deleted on every way out.
class TSystemBrush {
public:
    explicit TSystemBrush(int index) : brush_(CreateSolidBrush(GetSysColor(index))) {}
    ~TSystemBrush() { DeleteObject(brush_); }
    TSystemBrush(const TSystemBrush&) = delete;
    TSystemBrush& operator=(const TSystemBrush&) = delete;
    operator HBRUSH() const { return brush_; }  // NOLINT(google-explicit-constructor)

private:
    HBRUSH brush_;
};

bool IsStepKey(WORD key) {
    return key == VK_PRIOR || key == VK_NEXT || key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN;
}

}  // namespace

void TRYXCustomComboBox::Describe(TClassBuilder<TRYXCustomComboBox>& combo) {
    using T = TRYXCustomComboBox;
    DeclareAbout(combo);
    combo.Declare("DropDownWidth", &T::DropDownWidth, &T::SetDropDownWidth).Default(0);
    combo.Declare("Flat", &T::Flat, &T::SetFlat).Default(false);
    combo.Declare("FocusControl", &T::FocusControl, &T::SetFocusControl);
    combo.Declare("Interval", &T::Interval, &T::SetInterval).Default(1500);
    combo.Declare("Search", &T::Search, &T::SetSearch).Default(false);
    combo.DeclareEvent("OnEditClick", &T::OnEditClick);
    combo.DeclareEvent("OnSelect", &T::OnSelect);
}

void TRYXComboBox::Describe(TClassBuilder<TRYXComboBox>& combo) {
    combo.Publish("About");
    combo.Publish("Color").Default(clWindow);
    combo.Publish("Ctl3D", "Cursor", "DragCursor", "DragMode");
    combo.Publish("DropDownCount").Default(8);
    combo.Publish("DropDownWidth", "Enabled", "Flat", "FocusControl", "Font", "Height", "HelpContext", "Hint",
                  "ImeMode", "ImeName", "ItemHeight", "Items", "Interval", "Left");
    combo.Publish("MaxLength").Default(0);
    combo.Publish("Name");
    combo.Publish("ParentColor").Default(false);
    combo.Publish("ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "Search", "ShowHint");
    combo.Publish("Sorted").Default(false);
    combo.Publish("Style", "TabOrder");
    combo.Publish("TabStop").Default(true);
    combo.Publish("Tag", "Text", "Top", "Visible", "Width", "OnChange", "OnClick", "OnDblClick", "OnDragDrop",
                  "OnDragOver", "OnDrawItem", "OnDropDown", "OnEditClick", "OnEndDrag", "OnEnter", "OnExit",
                  "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMeasureItem", "OnMouseDown", "OnMouseMove", "OnMouseUp",
                  "OnSelect", "OnStartDrag");
}

TRYXCustomComboBox::TRYXCustomComboBox(const TInit& init) : TCustomComboBox(init) {
    SetControlStyle(TControlStyleFlag::csReplicatable, true);
    SetColor(clWindow);
}

void TRYXCustomComboBox::SetFlat(bool flat) {
    if (SetField(flat_, flat)) RepaintBorder();
}

void TRYXCustomComboBox::SetSearch(bool search) {
    if (!SetField(search_, search)) return;
    if (!Sorted()) SetSorted(true);
    if (search_ && !IsDesigning()) StopSearch();
}

void TRYXCustomComboBox::SetDropDownWidth(int width) {
    if (!SetField(dropDownWidth_, width)) return;
    if (HWND window = ExistingHandle()) PostMessageA(window, CB_SETDROPPEDWIDTH, dropDownWidth_, 0);
}

/// A window made anew has the system's width again.
void TRYXCustomComboBox::CreateWnd() {
    Inherited::CreateWnd();
    HWND window = ExistingHandle();
    if (window && dropDownWidth_ != 0) PostMessageA(window, CB_SETDROPPEDWIDTH, dropDownWidth_, 0);
}

void TRYXCustomComboBox::RepaintBorder() {
    HWND window = ExistingHandle();
    if (!window) return;
    const TSystemBrush face(COLOR_BTNFACE);
    const TSystemBrush background(COLOR_WINDOW);
    const TSystemBrush frame(COLOR_WINDOWFRAME);
    const TWindowDC dc(window);
    if (!dc) return;
    RECT bounds{};
    GetWindowRect(window, &bounds);
    RECT rect{0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top};
    const bool quiet = !IsDesigning() && !mouseOver_ && !Focused() && !editFocused_;
    if (flat_ && (quiet || exiting_)) {
        FrameRect(dc, &rect, face);
        InflateRect(&rect, -1, -1);
        FrameRect(dc, &rect, face);
        InflateRect(&rect, -1, -1);
        FrameRect(dc, &rect, background);
        return;
    }
    RECT outer{1, 1, rect.right, rect.bottom};
    FrameRect(dc, &outer, frame);
    RECT inner{0, 0, rect.right - 1, rect.bottom - 1};
    FrameRect(dc, &inner, face);
    DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
}

void TRYXCustomComboBox::ExitCtrl() {
    if (!mouseOver_ && !editFocused_) {
        exiting_ = true;
        RepaintBorder();
        exiting_ = false;
    }
    if (search_) StopSearch();
}

void TRYXCustomComboBox::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case WM_PAINT: Inherited::Dispatch(message); return RepaintBorder();
        case kFocusJump: return FocusJump();
        case CN_COMMAND:
            if (HIWORD(message.WParam) == CBN_SELCHANGE) {
                DoSelect();
                if (IsDestroying()) return;
                if (!DroppedDown() && !keySelection_ && focusControl_) JumpToFocusControl();
            }
            return Inherited::Dispatch(message);
        default: return Inherited::Dispatch(message);
    }
}

void TRYXCustomComboBox::DoSelect() {
    Fire(OnSelect, this);
}

/// A control in the same top-level window takes the focus at once. One in another window, a form or a foreign window,
/// takes it once the notice has been handled, since the focus must not leave the combo box's window while Windows is
/// still working in it. One that cannot take the focus now, disabled or hidden, is passed over, so that the choice
/// still ends in `OnClick` and `OnChange`.
void TRYXCustomComboBox::JumpToFocusControl() {
    TWinControl* target = focusControl_;
    if (GetTopParentHandle() == target->GetTopParentHandle()) {
        if (target->CanFocus()) target->SetFocus();
    } else {
        editFocused_ = false;
        PostMessageA(Handle(), kFocusJump, 0, 0);
    }
    ExitCtrl();
}

void TRYXCustomComboBox::FocusJump() {
    TWinControl* target = focusControl_;
    if (target && target->HandleAllocated() && IsWindowVisible(target->Handle()) && IsWindowEnabled(target->Handle())) {
        ::SetFocus(target->Handle());
    }
}

void TRYXCustomComboBox::ComboWndProc(TMessage& message, HWND window, const TWindowHook& next) {
    const UINT msg = message.Msg;
    Inherited::ComboWndProc(message, window, next);
    if (IsDestroying() || window != EditHandle()) return;
    switch (msg) {
        case WM_SETFOCUS: editFocused_ = true; break;
        case WM_KILLFOCUS: editFocused_ = false; break;
        case WM_LBUTTONDOWN: Fire(OnEditClick, this); break;
        default: break;
    }
}

void TRYXCustomComboBox::KeyDown(WORD& key, TShiftState shift) {
    Inherited::KeyDown(key, shift);
    if (IsDestroying()) return;
    StopSearch();
    if (search_ && (key == VK_BACK || key == VK_DELETE)) {
        StartSearch(interval_ + kDeletePause);
    } else if (search_ && key >= VK_SPACE) {
        StartSearch(interval_);
    }
    keySelection_ = IsStepKey(key);
    if (key == VK_RETURN && focusControl_) JumpToFocusControl();
}

/// The timer is taken from the pool only while a search waits, so that an idle box keeps the pool quiet. A pause that
/// the pool cannot time leaves the one that was used last.
void TRYXCustomComboBox::StartSearch(int interval) {
    if (interval > 0 && interval % kPoolPeriod == 0 && interval <= kMaxPause) searchPause_ = interval;
    try {
        searchTimer_.Start(searchPause_);
    } catch (const EOutOfResources&) {
        // With the pool full, the box has no incremental search.
    }
}

void TRYXCustomComboBox::StopSearch() {
    searchTimer_.Release();
}

void TRYXCustomComboBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    Inherited::MouseDown(button, shift, x, y);
    keySelection_ = false;
}

void TRYXCustomComboBox::MouseEnter() {
    Inherited::MouseEnter();
    mouseOver_ = true;
    if (flat_ && !Focused()) RepaintBorder();
}

void TRYXCustomComboBox::MouseExit() {
    Inherited::MouseExit();
    mouseOver_ = false;
    if (flat_ && !Focused() && !DroppedDown() && !editFocused_) RepaintBorder();
}

void TRYXCustomComboBox::DoEnter() {
    Inherited::DoEnter();
    RepaintBorder();
}

void TRYXCustomComboBox::DoExit() {
    Inherited::DoExit();
    ExitCtrl();
}

void TRYXCustomComboBox::DoTimerEvent() {
    if (!Sorted()) return;
    const std::string text = Text();
    const TStrings& items = Items();
    for (int index = 0; index < items.Count(); ++index) {
        const std::string item = items.Get(index);
        if (item.compare(0, text.size(), text) != 0) continue;
        const int caret = SelStart();
        SetItemIndex(index);
        SetSelStart(caret);
        SetSelLength(static_cast<int>(Text().size()) - caret);
        break;
    }
    StopSearch();
}

}  // namespace ryx
