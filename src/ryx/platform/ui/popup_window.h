#pragma once

#include <ryx/platform/ui/custom_control.h>

namespace ryx {

/// Where a rectangle of the screen is seen whole: moved as little as it takes into the work area of the monitor that it
/// is nearest to, and cut to that area if it is larger.
RYX_API TRect FitOntoScreen(const TRect& rect);

/// Where a drop-down of `size` goes for a control that lies at `anchor` on the screen: below it, or above it when there
/// is more room there, and on the screen.
RYX_API TRect DropDownRect(const TRect& anchor, TSize size);

/// The window of a drop-down or a picker. While it is open it takes the mouse and the keys, and the focus stays with
/// the control that opened it. A click outside it, Escape, and anything that takes the focus or the mouse away close
/// it. One is open at a time.
class RYX_API TPopupWindow : public TCustomControl {
    RYX_CLASS(TPopupWindow, TCustomControl)
    static void Describe(TClassBuilder<TPopupWindow>&);

public:
    explicit TPopupWindow(const TInit& init);

    /// Shows the window at `rect` of the screen, fitted onto it, for `owner`, which must have the focus.
    void Popup(TWinControl& owner, const TRect& rect);
    /// Hides it, and fires `OnClose` when it was open.
    void ClosePopup();

    bool IsOpen() const;
    TWinControl* Owner() const { return owner_; }

    /// The one that is open; null when none is.
    static TPopupWindow* Current();

    TNotifyEvent OnClose;

    /// For `TWinControl`: a key for `owner`, which the popup that it opened may take first; true when it did.
    static bool OfferKey(const TWinControl& owner, TMessage& message);
    /// For `TWinControl`: `owner`'s window is losing the focus.
    static void OwnerLeft(const TWinControl& owner);

protected:
    /// Closes on Escape.
    void KeyDown(WORD& key, TShiftState shift) override;

    void CreateParams(TCreateParams& params) const override;
    bool IsTopLevel() const override { return true; }
    void Dispatch(TMessage& message) override;
    void BeforeDestruction() override;

private:
    bool IsOutside(const TMessage& message) const;

    TWeakPtr<TWinControl> owner_;
};

}  // namespace ryx
