#pragma once

#include <ryx/platform/system/window_hook.h>
#include <ryx/platform/ui/control_canvas.h>
#include <ryx/platform/ui/list_items.h>

#include <optional>

namespace ryx {

/// `csDropDown` has an edit field and a list that drops down, `csSimple` an edit field over a list that always shows,
/// and the others only the list that drops down. The owner-drawn styles are drawn by `DrawItem`: all items of one
/// height, or each of its own through `MeasureItem`.
RYX_ENUM(TComboBoxStyle, csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable);

/// Windows' combo box, for the controls that build on it. It publishes nothing of its own; `TComboBox` does.
///
/// Choosing an item, with the mouse or the keys, sets `Text` and then fires `OnClick` and `OnChange`, in that order.
/// Typing fires `OnChange` alone. Changes made by the program fire nothing.
class RYX_API TCustomComboBox : public TWinControl {
    RYX_CLASS(TCustomComboBox, TWinControl)
    static void Describe(TClassBuilder<TCustomComboBox>&);

public:
    explicit TCustomComboBox(const TInit& init);

    /// Can be filled at any time, and kept with their objects when the window is made anew.
    TStrings& Items() { return items_; }
    void SetItems(const TStrings& items) { items_.Assign(items); }

    /// -1 when none is chosen. Choosing one shows its text.
    int ItemIndex() const;
    void SetItemIndex(int index);

    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle style);

    /// How many items the list shows when it drops down.
    int DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int count);

    bool DroppedDown() const;
    void SetDroppedDown(bool dropped);

    /// The owner-drawn styles use the height given; the others that of the font, as Windows finds it.
    int ItemHeight() const;
    void SetItemHeight(int height);

    /// How many characters the user can type; 0 for no limit.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);

    /// A sorted list orders its items by `CompareText`, and keeps them in order.
    bool Sorted() const { return items_.Sorted(); }
    void SetSorted(bool sorted) { items_.SetSorted(sorted); }

    /// The selection of the edit field, from 0. Setting the start makes the selection empty.
    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);
    std::string SelText() const;
    void SelectAll();

    /// Where `DrawItem` draws, and what measures text for `MeasureItem`.
    TCanvas& Canvas() { return canvas_; }

    /// The windows that Windows makes inside the combo box; null while they do not exist.
    HWND EditHandle() const { return editHandle_; }
    HWND ListHandle() const { return listHandle_; }

    /// Empties the list and the text.
    void Clear();

    TNotifyEvent OnChange;
    TNotifyEvent OnDropDown;
    /// For the owner-drawn styles: the canvas comes with the font and the colours set for the item. The handler draws
    /// all of it, the focus rectangle too.
    TDrawItemEvent OnDrawItem;
    /// For `csOwnerDrawVariable`.
    TMeasureItemEvent OnMeasureItem;

protected:
    /// These fire the events of the same names.
    virtual void Change();
    virtual void DropDown();

    /// Draws one item of an owner-drawn style on `Canvas`, whose brush and font colour are set for it already. Whoever
    /// draws an item draws its focus rectangle too. Here it hands the work to `OnDrawItem`, or else draws the text.
    virtual void DrawItem(int index, TRect rect, TOwnerDrawState state);

    /// For `csOwnerDrawVariable`: `height` comes in as `ItemHeight`. Index -1 is the edit field. Here it fires
    /// `OnMeasureItem`.
    virtual void MeasureItem(int index, int& height);

    /// Sees the messages of the edit field and of the list before they do; an override passes each on with the
    /// inherited call. Here the keys of the edit field go through the combo box's key events first, and its focus
    /// counts as the combo box's.
    virtual void ComboWndProc(TMessage& message, HWND window, const TWindowHook& next);

    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void Loaded() override;
    void ChangeBounds(const TRect& bounds) override;
    LRESULT WantedKeys(WPARAM key, LRESULT classWants) override;
    /// The wheel steps through the items, as Windows has it.
    bool MouseWheel(TShiftState shift, int notches, TPoint point) override {
        return SystemWheel(shift, notches, point);
    }
    void Dispatch(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;
    void ReleaseDeviceContext() override { canvas_.FreeHandle(); }

private:
    static TItemMessages ItemMessages();

    void SendText() override;
    bool IsOwnerDrawn() const;
    bool HasEditField() const;
    int DroppedHeight() const;
    void HookChildren();
    void Command(WORD code);
    void SelectionChanged();
    void EditChanged();
    std::string WindowText() const;
    void ForwardToSelf(TMessage& message);
    void ForwardMouse(const TMessage& message, HWND window);
    void DrawItemMessage(TMessage& message);
    void MeasureItemMessage(TMessage& message);

    TListItems items_{*this, ItemMessages()};
    TControlCanvas canvas_{*this};
    std::optional<TWindowHook> editHook_;
    std::optional<TWindowHook> listHook_;
    HWND editHandle_ = nullptr;
    HWND listHandle_ = nullptr;
    const TMessage* forwarded_ = nullptr;  ///< A message of a child that the combo box's window must not see.
    TComboBoxStyle style_ = TComboBoxStyle::csDropDown;
    int itemIndex_ = -1;  ///< While there is no window.
    int readIndex_ = -1;  ///< Read before the items that it names.
    int itemHeight_ = 16;
    int dropDownCount_ = 8;
    int maxLength_ = 0;
};

/// The combo box as a form file names it.
class RYX_API TComboBox : public TCustomComboBox {
    RYX_CLASS(TComboBox, TCustomComboBox)
    static void Describe(TClassBuilder<TComboBox>&);

public:
    using TCustomComboBox::TCustomComboBox;
};

}  // namespace ryx
