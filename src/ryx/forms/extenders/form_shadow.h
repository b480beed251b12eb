#pragma once

#include <ryx/foundation/core/wnd_proc_component.h>
#include <ryx/foundation/styles/shadow.h>

#include <memory>
#include <type_traits>

namespace ryx {

/// The window class of the two windows that make a form's shadow.
inline constexpr const char* kShadowClass = "ShadowClass";

/// Gives its owner form a drop shadow: two windows of its own along the form's right and bottom edges, filled in the
/// shadow's colour, solid or dotted. They follow the form as it moves and changes size, and hide while it is minimized,
/// maximized, hidden or, without `ShowInActive`, inactive. Its owner must be a plain form that is no MDI child and no
/// child window, and holds only one.
class RYX_API TRYXFormShadow : public TRYXWndProcComponent {
    RYX_CLASS(TRYXFormShadow, TRYXWndProcComponent)
    static void Describe(TClassBuilder<TRYXFormShadow>&);

public:
    explicit TRYXFormShadow(const TInit& init);

    /// Its depth is the width of the windows; `hssTracing` dots them.
    TRYXShadow& Shadow() { return shadow_; }
    const TRYXShadow& Shadow() const { return shadow_; }
    void SetShadow(const TRYXShadow& shadow) { shadow_.Assign(shadow); }

    /// Whether the shadow stays while another window is active.
    bool ShowInActive() const { return showInActive_; }
    void SetShowInActive(bool show) { showInActive_ = show; }

    /// The shadow along the right edge, and the one along the bottom; null while there are none.
    HWND RightShadow() const { return right_.get(); }
    HWND BottomShadow() const { return bottom_.get(); }

    void Init() override;
    void GetChange(TObject* sender) override;

protected:
    void RestoreState() override;
    void WndProc(TMessage& message) override;

    void AfterConstruction() override;

private:
    struct TWindowCloser {
        void operator()(HWND window) const;
    };
    using TOwnedWindow = std::unique_ptr<std::remove_pointer_t<HWND>, TWindowCloser>;

    void SetShadowParams(HWND window) const;
    void ShowShadow(int command) const;
    void MoveShadow() const;
    bool IsNoShadow() const;
    void DestroyShadow();
    void SetStyleQuietly(TRYXShadowStyle style);
    void HandleAfter(const TMessage& message);
    void ShowUnlessNoShadow() const { ShowShadow(IsNoShadow() ? SW_HIDE : SW_SHOWNOACTIVATE); }

    TRYXShadow shadow_;
    TOwnedWindow right_;
    TOwnedWindow bottom_;
    TRYXShadowStyle styleWhileDragging_ = TRYXShadowStyle::hssSolid;
    bool showInActive_ = true;
    bool dragging_ = false;
};

}  // namespace ryx
