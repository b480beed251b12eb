#include <ryx/forms/system/global_hot_key.h>

#include <string>

namespace ryx {

void TRYXGlobalHotKey::Describe(TClassBuilder<TRYXGlobalHotKey>& hotKey) {
    using T = TRYXGlobalHotKey;
    hotKey.Publish("About");
    hotKey.Property("Active", &T::Active, &T::SetEnabled).Default(true);
    hotKey.Property("HotKey", &T::HotKey, &T::SetHotKey).Default(scNone);
    hotKey.Event("OnKeyDown", &T::OnKeyDown);
}

TRYXGlobalHotKey::TRYXGlobalHotKey(const TInit& init) : TRYXComponent(init) {
    // The address makes the name that no other instance has while this one lives.
    ident_ = GlobalAddAtomA(std::to_string(reinterpret_cast<std::uintptr_t>(this)).c_str());
}

TRYXGlobalHotKey::~TRYXGlobalHotKey() {
    if (ident_ != 0) GlobalDeleteAtom(ident_);
}

void TRYXGlobalHotKey::BeforeDestruction() {
    Unregister();
    window_.reset();
    Inherited::BeforeDestruction();
}

void TRYXGlobalHotKey::SetEnabled(bool active) {
    if (!SetField(active_, active) || !Acting()) return;
    if (active) {
        Register(hotKey_);
    } else {
        Unregister();
    }
}

void TRYXGlobalHotKey::SetHotKey(TShortCut hotKey) {
    if (hotKey == hotKey_) return;
    if (active_ && Acting()) {
        Unregister();
        Register(hotKey);
    }
    hotKey_ = hotKey;
}

void TRYXGlobalHotKey::Register(TShortCut hotKey) {
    if (hotKey == scNone || ident_ == 0) return;
    if (!window_) window_.emplace(TWndMethod(this, &TRYXGlobalHotKey::NewWndProc), this);
    const TKeyStroke stroke = ShortCutToKey(hotKey);
    UINT modifiers = 0;
    if (stroke.Shift.Contains(TShiftKey::ssCtrl)) modifiers |= MOD_CONTROL;
    if (stroke.Shift.Contains(TShiftKey::ssAlt)) modifiers |= MOD_ALT;
    if (stroke.Shift.Contains(TShiftKey::ssShift)) modifiers |= MOD_SHIFT;
    // A key that another program holds is not ours to have; it never comes.
    RegisterHotKey(window_->Handle(), ident_, modifiers, stroke.Key);
}

void TRYXGlobalHotKey::Unregister() {
    if (window_ && hotKey_ != scNone) UnregisterHotKey(window_->Handle(), ident_);
}

void TRYXGlobalHotKey::NewWndProc(TMessage& message) {
    if (message.Msg != WM_HOTKEY) return window_->DefaultHandler(message);
    if (!OnKeyDown) return;
    TKeyStroke stroke = ShortCutToKey(hotKey_);
    OnKeyDown(this, stroke.Key, stroke.Shift);
}

}  // namespace ryx
