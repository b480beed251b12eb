#pragma once

#include <ryx/platform/ui/control_canvas.h>
#include <ryx/platform/ui/list_items.h>

#include <vector>

namespace ryx {

/// `lbStandard` draws the items as text at the height that Windows gives the font. The owner-drawn styles are drawn by
/// `DrawItem`: all at `ItemHeight`, or each at its own height through `MeasureItem`.
RYX_ENUM(TListBoxStyle, lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable);

/// Windows' list box, for the controls that build on it. It publishes nothing of its own; `TListBox` does.
///
/// A change of the selection by the user fires `OnClick`; one by the program fires nothing.
class RYX_API TCustomListBox : public TWinControl {
    RYX_CLASS(TCustomListBox, TWinControl)
    static void Describe(TClassBuilder<TCustomListBox>&);

public:
    explicit TCustomListBox(const TInit& init);

    /// Can be filled at any time, and kept with their objects, the selection and the scroll position when the window
    /// is made anew.
    TStrings& Items() { return items_; }
    void SetItems(const TStrings& items) { items_.Assign(items); }

    /// The chosen item, -1 for none. With `MultiSelect`, the item that has the focus rectangle, whether it is selected
    /// or not.
    int ItemIndex() const;
    void SetItemIndex(int index);

    /// How many items are selected; -1 without `MultiSelect`.
    int SelCount() const;
    /// Also without `MultiSelect`, where only one item can be. Raises `EListError` for an index that names no item.
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);

    /// The first item that shows.
    int TopIndex() const;
    void SetTopIndex(int index);

    /// The item at a point of the client area. Below the last item, -1 if `existing`, else `Count`.
    int ItemAtPos(TPoint point, bool existing) const;
    /// Where an item lies in the client area; empty for an index that names no item.
    TRect ItemRect(int index) const;

    TListBoxStyle Style() const { return style_; }
    void SetStyle(TListBoxStyle style);

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

    /// Side by side in so many columns that scroll sideways; 0 for one column that scrolls down.
    int Columns() const { return columns_; }
    void SetColumns(int columns);

    /// Several items can be selected: with `ExtendedSelect`, with Shift and Ctrl as in a list of files; without it,
    /// each click toggles one.
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool multiSelect);
    bool ExtendedSelect() const { return extendedSelect_; }
    void SetExtendedSelect(bool extended);

    /// Whether the height shrinks to whole items.
    bool IntegralHeight() const { return integralHeight_; }
    void SetIntegralHeight(bool integral);

    /// `lbStandard` shows the height that Windows gives its font; the owner-drawn styles use the one set.
    int ItemHeight() const;
    void SetItemHeight(int height);

    /// A sorted list orders its items by `CompareText`, and keeps them in order.
    bool Sorted() const { return items_.Sorted(); }
    void SetSorted(bool sorted) { items_.SetSorted(sorted); }

    /// The distance of the tab stops in dialog units; 0 shows tabs as they come.
    int TabWidth() const { return tabWidth_; }
    void SetTabWidth(int width);

    /// Where `DrawItem` draws, and what measures text for `MeasureItem`.
    TCanvas& Canvas() { return canvas_; }

    void Clear() { items_.Clear(); }

    /// For the owner-drawn styles: the canvas comes with the font and the colours set for the item. The handler draws
    /// all of it, the focus rectangle too.
    TDrawItemEvent OnDrawItem;
    /// For `lbOwnerDrawVariable`.
    TMeasureItemEvent OnMeasureItem;

protected:
    /// Draws one item of an owner-drawn style on `Canvas`, whose brush and font colour are set for it already. Whoever
    /// draws an item draws its focus rectangle too. Here it hands the work to `OnDrawItem`, or else draws the text.
    virtual void DrawItem(int index, TRect rect, TOwnerDrawState state);

    /// For `lbOwnerDrawVariable`: `height` comes in as `ItemHeight`. Here it fires `OnMeasureItem`.
    virtual void MeasureItem(int index, int& height);

    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void Dispatch(TMessage& message) override;
    void ReleaseDeviceContext() override { canvas_.FreeHandle(); }

private:
    static TItemMessages ItemMessages();

    bool IsOwnerDrawn() const { return style_ != TListBoxStyle::lbStandard; }
    void ShiftSelection(int index, int change);
    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void SendLayout() const;
    void Command(WORD code);
    void DrawItemMessage(TMessage& message);
    void MeasureItemMessage(TMessage& message);

    TListItems items_{*this, ItemMessages()};
    TControlCanvas canvas_{*this};
    std::vector<bool> selected_;  ///< While there is no window, with `MultiSelect`.
    TListBoxStyle style_ = TListBoxStyle::lbStandard;
    TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
    int itemIndex_ = -1;  ///< While there is no window.
    int topIndex_ = 0;    ///< While there is no window.
    int itemHeight_ = 16;
    int columns_ = 0;
    int tabWidth_ = 0;
    bool multiSelect_ = false;
    bool extendedSelect_ = true;
    bool integralHeight_ = false;
};

/// The list box as a form file names it.
class RYX_API TListBox : public TCustomListBox {
    RYX_CLASS(TListBox, TCustomListBox)
    static void Describe(TClassBuilder<TListBox>&);

public:
    using TCustomListBox::TCustomListBox;
};

}  // namespace ryx
