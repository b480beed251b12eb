#pragma once

#include <ryx/foundation/base/about.h>
#include <ryx/foundation/core/pool_timer.h>
#include <ryx/platform/ui/combo_box.h>

namespace ryx {

/// The base of the kit's combo boxes: Windows' combo box with a flat look that lights up under the mouse and with the
/// focus, a jump of the focus to `FocusControl` once an item is chosen, an incremental search that completes the typed
/// text after a pause, and a width of its own for the list that drops down.
class RYX_API TRYXCustomComboBox : public TCustomComboBox, public TRYXAbout {
    RYX_CLASS(TRYXCustomComboBox, TCustomComboBox)
    static void Describe(TClassBuilder<TRYXCustomComboBox>&);

public:
    explicit TRYXCustomComboBox(const TInit& init);

    /// Without the mouse over it and without the focus, the box shows a plain frame in the colour of the buttons.
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);

    /// Completes the text from the first item that begins with it, case and all, once no key has come for `Interval`
    /// milliseconds (a second more after Backspace and Delete). Either setting sorts the items, which the search needs.
    bool Search() const { return search_; }
    void SetSearch(bool search);

    /// A multiple of 50; another value leaves the search at the pause it had.
    int Interval() const { return interval_; }
    void SetInterval(int interval) { interval_ = interval; }

    /// The width of the list that drops down; 0 leaves it as wide as the box.
    int DropDownWidth() const { return dropDownWidth_; }
    void SetDropDownWidth(int width);

    /// Takes the focus once an item is chosen with the mouse, with Home, End or a letter, or with Enter, also when
    /// it lies on another form. The arrow and page keys only step through the items.
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* control) { focusControl_ = control; }

    /// Paints the frame for the present state of the mouse and the focus.
    void RepaintBorder();

    /// Fires once an item has been chosen, before `FocusControl` takes the focus and before `OnClick` and `OnChange`.
    TNotifyEvent OnSelect;
    /// Fires on a press of the left button in the edit field.
    TNotifyEvent OnEditClick;

protected:
    /// Fires `OnSelect`.
    virtual void DoSelect();

    /// Shows the flat look unless the mouse is over the box, and stops a search that is waiting.
    void ExitCtrl();

    /// Whether the edit field has the focus, which `Focused` does not tell.
    bool EditFocused() const { return editFocused_; }

    void CreateWnd() override;
    void Dispatch(TMessage& message) override;
    void ComboWndProc(TMessage& message, HWND window, const TWindowHook& next) override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseExit() override;
    void DoEnter() override;
    void DoExit() override;

    /// For a descendant whose mouse press must not count as a choice with the mouse.
    void PlainMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
        TWinControl::MouseDown(button, shift, x, y);
    }

private:
    void DoTimerEvent();
    void StartSearch(int interval);
    void StopSearch();
    void JumpToFocusControl();
    void FocusJump();

    TRYXPoolTimer searchTimer_{*this, {this, &TRYXCustomComboBox::DoTimerEvent}};
    TWeakPtr<TWinControl> focusControl_;
    int dropDownWidth_ = 0;
    int interval_ = 1500;
    int searchPause_ = 1500;  ///< The last pause that the pool could time.
    bool editFocused_ = false;
    bool keySelection_ = false;  ///< The last key stepped through the items.
    bool search_ = false;
    bool mouseOver_ = false;
    bool exiting_ = false;
    bool flat_ = false;
};

/// The kit's plain combo box.
class RYX_API TRYXComboBox : public TRYXCustomComboBox {
    RYX_CLASS(TRYXComboBox, TRYXCustomComboBox)
    static void Describe(TClassBuilder<TRYXComboBox>&);

public:
    using TRYXCustomComboBox::TRYXCustomComboBox;
};

}  // namespace ryx
