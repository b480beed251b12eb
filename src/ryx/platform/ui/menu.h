#pragma once

#include <ryx/platform/components/component.h>

namespace ryx {

/// A menu that opens at a point of the screen.
class RYX_API TPopupMenu : public TComponent {
    RYX_CLASS(TPopupMenu, TComponent)

public:
    explicit TPopupMenu(const TInit& init) : TComponent(init) {}

    /// Shows the menu, and returns when it has closed.
    virtual void Popup(int x, int y);

    /// Whether a right click on a control that has the menu opens it.
    bool AutoPopup() const { return autoPopup_; }
    void SetAutoPopup(bool autoPopup) { autoPopup_ = autoPopup; }

    /// The component that the menu was last opened for.
    TComponent* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TComponent* component) { popupComponent_ = component; }

    /// Fires before the menu shows.
    TNotifyEvent OnPopup;

private:
    TWeakPtr<TComponent> popupComponent_;
    bool autoPopup_ = true;
};

}  // namespace ryx
