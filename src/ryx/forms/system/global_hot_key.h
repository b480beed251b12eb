#pragma once

#include <ryx/foundation/base/ryx_component.h>
#include <ryx/platform/system/hidden_window.h>
#include <ryx/platform/ui/input.h>
#include <ryx/platform/ui/short_cut.h>

#include <optional>

namespace ryx {

/// A key that reaches the program whichever program has the focus, such as Ctrl+Alt+F9. Each one has an ident of its
/// own among the system's atoms, so that several work side by side.
///
/// Windows does not say whether another program holds the key already; such a key simply never comes.
class RYX_API TRYXGlobalHotKey : public TRYXComponent {
    RYX_CLASS(TRYXGlobalHotKey, TRYXComponent)
    static void Describe(TClassBuilder<TRYXGlobalHotKey>&);

public:
    explicit TRYXGlobalHotKey(const TInit& init);
    ~TRYXGlobalHotKey() override;

    /// Whether the key is registered. Never in a designer.
    bool Active() const { return active_; }
    void SetEnabled(bool active);

    TShortCut HotKey() const { return hotKey_; }
    void SetHotKey(TShortCut hotKey);

    /// The atom that names the key to Windows.
    ATOM Ident() const { return ident_; }

    /// Fires with the key and the shift state of `HotKey`.
    TKeyEvent OnKeyDown;

protected:
    void BeforeDestruction() override;

private:
    bool Acting() const { return !IsDesigning() && !IsDestroying(); }
    void Register(TShortCut hotKey);
    void Unregister();
    void NewWndProc(TMessage& message);

    std::optional<THiddenWindow> window_;
    TShortCut hotKey_ = scNone;
    ATOM ident_ = 0;
    bool active_ = true;
};

}  // namespace ryx
