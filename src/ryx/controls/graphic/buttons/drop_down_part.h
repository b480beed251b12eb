#pragma once

#include <ryx/platform/ui/control.h>
#include <ryx/platform/ui/menu.h>

namespace ryx {

/// Gives a button, with or without a window, a drop-down menu. The button decides when it opens.
class RYX_API TRYXDropDownPart : public TComponentPart {
public:
    /// Not owned, and dropped when it is freed.
    TPopupMenu* DropDownMenu() const { return menu_; }
    void SetDropDownMenu(TPopupMenu* menu);

    /// The menu opens below the button or, with `DropDownRight`, beside it; `DropDownIndent` moves it along that edge.
    bool DropDownRight() const { return right_; }
    void SetDropDownRight(bool right);
    int DropDownIndent() const { return indent_; }
    void SetDropDownIndent(int indent);

    /// Fires before the menu opens.
    TNotifyEvent OnDropDown;

protected:
    explicit TRYXDropDownPart(TControl& button) : TComponentPart(button), button_(button) {}
    ~TRYXDropDownPart() = default;

    /// Hears that one of the three properties has changed.
    virtual void DropDownChanged() {}

    /// Where the menu stands, for the button's look.
    enum class TMenuStep : std::uint8_t { Opening, Closed, Failed };

    /// Has `look(TMenuStep::Opening)` show the button open, fires `OnDropDown` and opens the menu, and then has `look`
    /// show it closed, or failed when something raised. Returns when the menu has closed and the press that opened it
    /// has been ended.
    template <class Look>
    void DropMenu(Look&& look) {
        look(TMenuStep::Opening);
        try {
            OpenMenu();
        } catch (...) {
            look(TMenuStep::Failed);
            throw;
        }
        look(TMenuStep::Closed);
    }

    template <class T>
    static void DeclareDropDown(TClassBuilder<T>& button) {
        button.Declare("DropDownIndent", &T::DropDownIndent, &T::SetDropDownIndent).Default(0);
        button.Declare("DropDownMenu", &T::DropDownMenu, &T::SetDropDownMenu);
        button.Declare("DropDownRight", &T::DropDownRight, &T::SetDropDownRight).Default(false);
        button.DeclareEvent("OnDropDown", &T::OnDropDown);
    }

private:
    void OpenMenu();
    void ComponentRemoved(TComponent& component) override;

    TControl& button_;
    TPopupMenu* menu_ = nullptr;
    int indent_ = 0;
    bool right_ = false;
};

}  // namespace ryx
