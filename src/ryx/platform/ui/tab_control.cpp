#include <ryx/platform/ui/tab_control.h>

#include <ryx/platform/ui/common_controls.h>

namespace ryx {
namespace {

using enum TTabPosition;

/// Tabs are sized within what a `TCM_SETITEMSIZE` can carry.
constexpr int kMaxTabSize = 0x7FFF;

}  // namespace

void TCustomTabControl::Describe(TClassBuilder<TCustomTabControl>& tabs) {
    using T = TCustomTabControl;
    tabs.Declare("HotTrack", &T::HotTrack, &T::SetHotTrack).Default(false);
    tabs.Declare("MultiLine", &T::MultiLine, &T::SetMultiLine).Default(false);
    tabs.Declare("ScrollOpposite", &T::ScrollOpposite, &T::SetScrollOpposite).Default(false);
    tabs.Declare("TabHeight", &T::TabHeight, &T::SetTabHeight).Default(0);
    tabs.Declare("TabPosition", &T::TabPosition, &T::SetTabPosition).Default(tpTop);
    tabs.Declare("Tabs", &T::Tabs, &T::SetTabs);
    tabs.Declare("TabIndex", &T::TabIndex, &T::SetTabIndex).Default(-1);
    tabs.Declare("TabWidth", &T::TabWidth, &T::SetTabWidth).Default(0);
    tabs.DeclareEvent("OnChange", &T::OnChange);
    tabs.DeclareEvent("OnChanging", &T::OnChanging);
}

TCustomTabControl::TCustomTabControl(const TInit& init) : TWinControl(init) {
    SetControlStyle({TControlStyleFlag::csAcceptsControls, TControlStyleFlag::csDoubleClicks});
    SetSize(289, 193);
    SetTabStop(true);
}

void TCustomTabControl::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    InitCommonControl(ICC_TAB_CLASSES);
    CreateSubClass(params, WC_TABCONTROLA);
    params.Style |= WS_CLIPCHILDREN;
    if (hotTrack_) params.Style |= TCS_HOTTRACK;
    if (multiLine_ || IsOneOf(tabPosition_, tpLeft, tpRight)) params.Style |= TCS_MULTILINE;
    if (scrollOpposite_) params.Style |= TCS_SCROLLOPPOSITE;
    if (tabWidth_ > 0) params.Style |= TCS_FIXEDWIDTH;
    if (IsOneOf(tabPosition_, tpLeft, tpRight)) params.Style |= TCS_VERTICAL;
    // The flag that puts horizontal tabs at the bottom puts vertical ones on the right.
    if (IsOneOf(tabPosition_, tpBottom, tpRight)) params.Style |= TCS_BOTTOM;
}

void TCustomTabControl::CreateWnd() {
    Inherited::CreateWnd();
    SendTabSize();
    SendTabs();
    Realign();
}

void TCustomTabControl::Loaded() {
    Inherited::Loaded();
    // The index may have come before the tabs.
    if (tabIndex_ >= tabs_.Count()) tabIndex_ = -1;
    SendTabIndex();
}

void TCustomTabControl::TTabStrings::Changed() {
    TStringList::Changed();
    control_.SendTabs();
}

void TCustomTabControl::SendTabs() {
    if (!IsLoading() && tabIndex_ >= tabs_.Count()) tabIndex_ = -1;
    HWND window = ExistingHandle();
    if (!window) return;
    SendMessageA(window, TCM_DELETEALLITEMS, 0, 0);
    for (int i = 0; i < tabs_.Count(); ++i) {
        std::string text = tabs_[i];
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = text.data();
        SendMessageA(window, TCM_INSERTITEMA, i, ToParam(&item));
    }
    SendTabIndex();
    // The rows of tabs, and so the area inside, may have changed.
    Realign();
}

void TCustomTabControl::SendTabIndex() {
    if (HWND window = ExistingHandle()) SendMessageA(window, TCM_SETCURSEL, tabIndex_, 0);
}

void TCustomTabControl::SendTabSize() {
    if (HWND window = ExistingHandle(); window && (tabWidth_ > 0 || tabHeight_ > 0)) {
        SendMessageA(window, TCM_SETITEMSIZE, 0, MAKELPARAM(tabWidth_, tabHeight_));
    }
}

void TCustomTabControl::SetTabIndex(int index) {
    if (!IsLoading() && (index < -1 || index >= tabs_.Count())) index = -1;
    tabIndex_ = std::max(index, -1);
    SendTabIndex();
}

void TCustomTabControl::SetHotTrack(bool hotTrack) {
    if (SetField(hotTrack_, hotTrack)) RecreateWnd();
}

void TCustomTabControl::SetMultiLine(bool multiLine) {
    if (SetField(multiLine_, multiLine)) RecreateWnd();
}

void TCustomTabControl::SetScrollOpposite(bool scrollOpposite) {
    if (SetField(scrollOpposite_, scrollOpposite)) RecreateWnd();
}

void TCustomTabControl::SetTabPosition(TTabPosition position) {
    if (SetField(tabPosition_, position)) RecreateWnd();
}

void TCustomTabControl::SetTabHeight(int height) {
    if (SetField(tabHeight_, std::clamp(height, 0, kMaxTabSize))) RecreateWnd();
}

void TCustomTabControl::SetTabWidth(int width) {
    if (SetField(tabWidth_, std::clamp(width, 0, kMaxTabSize))) RecreateWnd();
}

TRect TCustomTabControl::DisplayRect() const {
    RECT area = ClientRect();
    if (HWND window = ExistingHandle()) SendMessageA(window, TCM_ADJUSTRECT, FALSE, ToParam(&area));
    return area;
}

void TCustomTabControl::AlignControls(TControl* control, TRect& rect) {
    rect = DisplayRect();
    Inherited::AlignControls(control, rect);
}

void TCustomTabControl::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case CN_NOTIFY: return Notified(message);
        case WM_NCHITTEST:
            // Windows' tab control lets the pointer through to the parent wherever there is no tab, and the control's
            // mouse events would never come from its area.
            Inherited::Dispatch(message);
            if (message.Result == HTTRANSPARENT) message.Result = HTCLIENT;
            return;
        case WM_KEYDOWN:
        case WM_LBUTTONDOWN:
            Inherited::Dispatch(message);
            // Some versions of the window move the selection even when `CanChange` refused.
            if (!IsDestroying() && HandleAllocated() &&
                SendMessageA(ExistingHandle(), TCM_GETCURSEL, 0, 0) != tabIndex_)
                SendTabIndex();
            return;
        default: return Inherited::Dispatch(message);
    }
}

void TCustomTabControl::Notified(TMessage& message) {
    switch (FromParam<const NMHDR*>(message.LParam)->code) {
        case TCN_SELCHANGING: message.Result = !CanChange(); return;
        case TCN_SELCHANGE: tabIndex_ = static_cast<int>(SendMessageA(Handle(), TCM_GETCURSEL, 0, 0)); return Change();
        default: return;
    }
}

bool TCustomTabControl::CanChange() {
    bool allowChange = true;
    Fire(OnChanging, this, allowChange);
    return allowChange;
}

void TCustomTabControl::Change() {
    Fire(OnChange, this);
}

void TTabControl::Describe(TClassBuilder<TTabControl>& tabs) {
    tabs.Publish("Align", "DragCursor", "DragMode", "Enabled", "Font", "HotTrack", "MultiLine", "ParentFont",
                 "ParentShowHint", "PopupMenu", "ScrollOpposite", "ShowHint", "TabHeight", "TabOrder", "TabPosition",
                 "Tabs", "TabIndex");
    tabs.Publish("TabStop").Default(true);
    tabs.Publish("TabWidth", "Visible", "OnChange", "OnChanging", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter",
                 "OnExit", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag");
}

}  // namespace ryx
