#pragma once

#include <ryx/platform/components/strings.h>
#include <ryx/platform/ui/win_control.h>

namespace ryx {

class TCanvas;

/// How an item of an owner-drawn list is to look. The members follow Windows' `ODS_` flags.
RYX_ENUM(TOwnerDrawStateFlag, odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odHotLight, odInactive,
         odNoAccel, odNoFocusRect, odComboBoxEdit);
using TOwnerDrawState = TSet<TOwnerDrawStateFlag>;

/// The state of a `DRAWITEMSTRUCT`.
RYX_API TOwnerDrawState OwnerDrawState(UINT itemState);

/// Sets `canvas` up for an item of `control`: its font on its colour, or the highlight's colours for a selected item.
RYX_API void PrepareItemCanvas(TCanvas& canvas, const TControl& control, int index, TOwnerDrawState state);

/// How an owner-drawn list draws an item that no one else draws: it fills `rect`, writes `text` in it and, for a
/// focused item, draws the focus rectangle.
RYX_API void DrawItemText(TCanvas& canvas, const TRect& rect, TOwnerDrawState state, std::string_view text);

/// `rect` is in the control's client area. `index` is -1 for an empty list's focus rectangle.
using TDrawItemEvent = TEvent<void(TWinControl* control, int index, TRect rect, TOwnerDrawState state)>;
/// Sets the height of a variable-height item, which comes in with the control's `ItemHeight`.
using TMeasureItemEvent = TEvent<void(TWinControl* control, int index, int& height)>;

/// The messages by which a list of Windows takes its items.
struct TItemMessages {
    UINT InsertString = 0;
    UINT DeleteString = 0;
    UINT ResetContent = 0;
};

/// The height that Windows gives the text items of a list in `font`: that of a line of it.
RYX_API int TextItemHeight(const TFont& font);

/// The items of a list box or a combo box. They are kept here, with their objects, and the control's window shows
/// them while there is one: so they can be filled before the window exists and outlive a new one. A sorted list
/// orders itself by `CompareText`; the window never sorts on its own, so that an index means the same on both sides.
/// A list may show the same text twice, as Windows' lists do.
class RYX_API TListItems final : public TStrings {
    RYX_CLASS(TListItems, TStrings)
    static void Describe(TClassBuilder<TListItems>&);

public:
    TListItems(TWinControl& control, const TItemMessages& messages) : control_(control), messages_(messages) {
        lines_.SetDuplicates(TDuplicates::dupAccept);
    }

    /// Told, while there is no window, that an item came in at `index` (`change` 1) or went from it (-1), or that
    /// all went (`index` -1): so that what the control keeps of its items in place of the window can follow.
    std::function<void(int index, int change)> Shifted;

    int Count() const override { return lines_.Count(); }
    std::string Get(int index) const override { return lines_.Get(index); }
    void Put(int index, std::string line) override;
    void Insert(int index, std::string line) override;
    void Delete(int index) override;
    void Clear() override;
    TLineObject Objects(int index) const override { return lines_.Objects(index); }
    void SetObjects(int index, TLineObject object) override { lines_.SetObjects(index, object); }
    int Add(std::string line) override;
    int IndexOf(std::string_view line) const override { return lines_.IndexOf(line); }

    bool Sorted() const { return lines_.Sorted(); }
    /// Sorting reorders the window's items too.
    void SetSorted(bool sorted);

    /// Gives a new window all items.
    void FillWindow() const;

protected:
    void SetUpdateState(bool updating) override;

private:
    HWND Window() const { return control_.ExistingHandle(); }
    /// Takes the line out of the list again if the window refuses it.
    void InsertInWindow(int index);
    void SendLine(int index) const;

    TWinControl& control_;
    TItemMessages messages_;
    TStringList lines_;
};

}  // namespace ryx
