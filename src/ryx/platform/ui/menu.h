#pragma once

#include <ryx/platform/components/component.h>
#include <ryx/platform/system/hidden_window.h>
#include <ryx/platform/ui/menu_item.h>

#include <memory>
#include <optional>

namespace ryx {

class TForm;

/// A tree of menu items.
class RYX_API TMenu : public TComponent {
    RYX_CLASS(TMenu, TComponent)
    static void Describe(TClassBuilder<TMenu>&);

public:
    /// The unseen item whose submenu this menu is.
    TMenuItem& Root() { return *root_; }
    const std::vector<TMenuItem*>& Items() const { return root_->Items(); }
    TMenuItem& AddItem(const std::string& caption, TNotifyEvent onClick = {});

    HMENU Handle() { return root_->Handle(); }

    /// The item with that `Command`, at any depth; null when there is none.
    TMenuItem* FindItem(WORD command) const;

    /// Clicks the first enabled item that has the short cut, and tells whether there was one. The items with the key
    /// are tried in menu order: the heads of the submenus that lead to each are clicked first, as if the user had
    /// opened them, and only then is the item judged. A hidden item keeps its short cut; a disabled head disables its
    /// submenu.
    bool DispatchShortCut(TShortCut shortCut);

    /// Takes what Windows tells the menu's window about it. False for any other message.
    bool HandleMessage(const TMessage& message);

protected:
    explicit TMenu(const TInit& init);

    /// Runs after a change to the topmost items.
    virtual void ItemsChanged() {}

    void BeforeDestruction() override;
    std::vector<TComponent*> GetChildren(const TComponent& root) const override;

private:
    friend class TMenuItem;

    TMenuItem* FindSubMenu(HMENU handle) const;
    bool ShowHelp(const HELPINFO& request) const;
    TMenuItem* HighlightedItem(const TMessage& message) const;

    std::unique_ptr<TMenuItem> root_;
};

/// The menu bar of the form whose `Menu` it is.
class RYX_API TMainMenu : public TMenu {
    RYX_CLASS(TMainMenu, TMenu)
    static void Describe(TClassBuilder<TMainMenu>&);

public:
    explicit TMainMenu(const TInit& init) : TMenu(init) {}

protected:
    void ItemsChanged() override;
    void BeforeDestruction() override;

private:
    friend class TForm;

    TWeakPtr<TForm> form_;
};

/// Which part of a popup menu's top edge lies at the given point.
RYX_ENUM(TPopupAlignment, paLeft, paRight, paCenter);

/// A menu that opens at a point of the screen.
class RYX_API TPopupMenu : public TMenu {
    RYX_CLASS(TPopupMenu, TMenu)
    static void Describe(TClassBuilder<TPopupMenu>&);

public:
    explicit TPopupMenu(const TInit& init) : TMenu(init) {}

    /// Shows the menu, and returns when it has closed. The chosen item is clicked when messages are next handled.
    virtual void Popup(int x, int y);

    TPopupAlignment Alignment() const { return alignment_; }
    void SetAlignment(TPopupAlignment alignment) { alignment_ = alignment; }

    /// Whether a right click on a control that has the menu opens it.
    bool AutoPopup() const { return autoPopup_; }
    void SetAutoPopup(bool autoPopup) { autoPopup_ = autoPopup; }

    /// The component that the menu was last opened for.
    TComponent* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TComponent* component) { popupComponent_ = component; }

    /// Fires before the menu shows.
    TNotifyEvent OnPopup;

protected:
    void BeforeDestruction() override;

private:
    void WndProc(TMessage& message);

    std::optional<THiddenWindow> window_;
    TWeakPtr<TComponent> popupComponent_;
    TPopupAlignment alignment_ = TPopupAlignment::paLeft;
    bool autoPopup_ = true;
};

}  // namespace ryx
