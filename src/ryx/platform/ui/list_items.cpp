/*
 * Maps Windows' owner-draw flags, paints list items and keeps a string list in step with the rows
 * of a control's window. Each change goes to lines_ first, and the window is then told by the
 * messages in messages_, so row and line indexes stay equal. Without a window, insertions,
 * deletions and clearing are reported through Shifted instead. A row that the window refuses
 * raises an exception, and Put, Insert and Add first undo their change to lines_.
 */
#include <ryx/platform/ui/list_items.h>

#include <ryx/platform/graphics/canvas.h>
#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/scope.h>

namespace ryx {

using enum TOwnerDrawStateFlag;

TOwnerDrawState OwnerDrawState(UINT itemState) {
    struct TFlag {
        UINT Bit;
        TOwnerDrawStateFlag Flag;
    };
    // Pairs each bit with its member, so the enum's order need not follow the bit values.
    // ODS_SELECTED | ODS_FOCUS (0x0011) yields odSelected and odFocused; a bit not in the table is
    // dropped.
    static constexpr TFlag kFlags[] = {
        {ODS_SELECTED, odSelected},
        {ODS_GRAYED, odGrayed},
        {ODS_DISABLED, odDisabled},
        {ODS_CHECKED, odChecked},
        {ODS_FOCUS, odFocused},
        {ODS_DEFAULT, odDefault},
        {ODS_HOTLIGHT, odHotLight},
        {ODS_INACTIVE, odInactive},
        {ODS_NOACCEL, odNoAccel},
        {ODS_NOFOCUSRECT, odNoFocusRect},
        {ODS_COMBOBOXEDIT, odComboBoxEdit},
    };
    TOwnerDrawState state;
    for (const TFlag& flag : kFlags) state.Set(flag.Flag, (itemState & flag.Bit) != 0);
    return state;
}

void PrepareItemCanvas(TCanvas& canvas, const TControl& control, int index, TOwnerDrawState state) {
    canvas.Font().Assign(control.Font());
    canvas.Brush().SetStyle(TBrushStyle::bsSolid);
    canvas.Brush().SetColor(control.Color());
    // This must follow Assign and the control's colour, which would overwrite the highlight. Index
    // -1, an empty list's focus rectangle, keeps the control's colours even if the state says
    // selected.
    if (index >= 0 && state.Contains(TOwnerDrawStateFlag::odSelected)) {
        canvas.Brush().SetColor(clHighlight);
        canvas.Font().SetColor(clHighlightText);
    }
}

void DrawItemText(TCanvas& canvas, const TRect& rect, TOwnerDrawState state, std::string_view text) {
    canvas.FillRect(rect);
    if (!text.empty()) canvas.TextOut(rect.Left + 2, rect.Top, text);
    if (state.Contains(odFocused)) canvas.DrawFocusRect(rect);
}

int TextItemHeight(const TFont& font) {
    // Measuring on the screen's device context works before the control has a window.
    const TScreenDC screen;
    TCanvas canvas(screen);
    canvas.Font().Assign(font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(canvas.Handle(), &metrics);
    return metrics.tmHeight;
}

void TListItems::Describe(TClassBuilder<TListItems>&) {}

/// The new row goes in before the old one goes, so that a window that refuses it keeps all its rows.
void TListItems::Put(int index, std::string line) {
    std::string old = lines_.Get(index);
    lines_.Put(index, std::move(line));
    if (!Window()) return;
    try {
        SendLine(index);
    } catch (...) {
        lines_.Put(index, std::move(old));
        throw;
    }
    // SendLine put the new row at index and so pushed the old one to index + 1. For index 2, the
    // new text is now row 2 and row 3 is the one to delete.
    SendMessageA(Window(), messages_.DeleteString, index + 1, 0);
}

void TListItems::Insert(int index, std::string line) {
    lines_.Insert(index, std::move(line));
    InsertInWindow(index);
}

void TListItems::Delete(int index) {
    lines_.Delete(index);
    if (Window()) {
        SendMessageA(Window(), messages_.DeleteString, index, 0);
    } else if (Shifted) {
        Shifted(index, -1);
    }
}

void TListItems::Clear() {
    lines_.Clear();
    if (Window()) {
        SendMessageA(Window(), messages_.ResetContent, 0, 0);
    } else if (Shifted) {
        Shifted(-1, 0);
    }
}

int TListItems::Add(std::string line) {
    const int count = lines_.Count();
    const int index = lines_.Add(std::move(line));
    // The index comes from lines_, which alone decides the sorted place: "b" added to a sorted
    // "a", "c" becomes row 1. If the list did not grow, the window gets no row.
    if (lines_.Count() > count) InsertInWindow(index);
    return index;
}

void TListItems::SetSorted(bool sorted) {
    if (sorted == lines_.Sorted()) return;
    lines_.SetSorted(sorted);
    if (Window()) FillWindow();
}

void TListItems::InsertInWindow(int index) {
    if (!Window()) {
        if (Shifted) Shifted(index, 1);
        return;
    }
    try {
        SendLine(index);
    } catch (...) {
        // Deletes from lines_ directly, because the window never got this row and a message would
        // remove another one.
        lines_.Delete(index);
        throw;
    }
}

void TListItems::SendLine(int index) const {
    if (!Window()) return;
    const std::string line = lines_.Get(index);
    // SendMessageA returns only when the window has handled the text, so the local copy lives long
    // enough. A successful insertion returns the row's index; negative results are the errors.
    if (SendMessageA(Window(), messages_.InsertString, index, ToParam(line.c_str())) < 0)
        throw EOutOfResources("The list cannot take more items");
}

void TListItems::FillWindow() const {
    HWND window = Window();
    if (!window) return;
    SendMessageA(window, WM_SETREDRAW, FALSE, 0);
    // Also when the window refuses a row: it must not stay frozen.
    const TFinally redraw([this, window] {
        // Inside an update the window stays frozen, and SetUpdateState turns drawing on again when
        // the update ends.
        SendMessageA(window, WM_SETREDRAW, !IsUpdating(), 0);
        if (!IsUpdating()) InvalidateRect(window, nullptr, TRUE);
    });
    SendMessageA(window, messages_.ResetContent, 0, 0);
    for (int index = 0; index < lines_.Count(); ++index) SendLine(index);
}

void TListItems::SetUpdateState(bool updating) {
    HWND window = Window();
    if (!window) return;
    SendMessageA(window, WM_SETREDRAW, !updating, 0);
    // Turning redraw on does not repaint what changed meanwhile, so the whole window is
    // invalidated.
    if (!updating) InvalidateRect(window, nullptr, TRUE);
}

}  // namespace ryx
