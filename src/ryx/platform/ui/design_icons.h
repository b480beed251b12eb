#pragma once

#include <ryx/platform/components/component.h>
#include <ryx/platform/runtime/win32.h>

#include <memory>
#include <vector>

namespace ryx {

/// The window class of a designer's icon.
inline constexpr const char* kDesignIconClass = "TContainer";
/// The width and the height of a designer's icon.
inline constexpr int kDesignIconSize = 28;

/// How a form designer shows the components of its form that are no controls and that no other component holds
/// (`HasParent` is false): a small child window of the class `kDesignIconClass` for each, at the place that the
/// component's `DesignInfo` gives. The newest icon lies in front, so that a walk of the form's child windows from the
/// front meets the icons from the last such component to the first.
class RYX_API TDesignIcons {
public:
    explicit TDesignIcons(TComponent& form) : form_(form) {}
    ~TDesignIcons();

    TDesignIcons(const TDesignIcons&) = delete;
    TDesignIcons& operator=(const TDesignIcons&) = delete;

    /// Makes the icons of the form's components in `window`, which is the form's.
    void Open(HWND window);
    /// Destroys the icons, before the form's window goes.
    void Close();
    /// Whether the icons show in a window.
    bool IsOpen() const { return window_ != nullptr; }

    /// A component has entered or left the form.
    void Added(TComponent& component);
    void Removed(const TComponent& component);
    /// Brings the icons in line with the components after one has got or lost its parent: drops the icons of those that
    /// have one now, makes those that are missing, and stacks them the newest in front.
    void Sync();

    /// The icon of `component`; null when it has none.
    HWND IconOf(const TComponent& component) const;

private:
    struct TIcon {
        const TComponent* Component;
        HWND Window;
    };

    bool Shows(const TComponent& component) const;
    void Make(const TComponent& component);
    static void Destroy(HWND icon);

    TComponent& form_;
    HWND window_ = nullptr;
    std::vector<TIcon> icons_;  ///< Oldest first.
};

}  // namespace ryx
