// The memo's view: where the caret shows, which position lies under the mouse, scrolling by rows and sideways, the
// memo's own keys, its scroll bars, and its answers to the multi-line edit messages.

#include <ryx/controls/windowed/memo/custom_memo.h>

#include <ryx/foundation/controls/ryx_messages.h>
#include <ryx/platform/runtime/text_positions.h>

#include <algorithm>
#include <cstring>

namespace ryx {
namespace {

using enum TRYXEditMode;

}  // namespace

int TRYXCustomMemo::RowsDrawn() const {
    return std::max(rowsWritten_ - (endInView_ ? 2 : 1), 0);
}

bool TRYXCustomMemo::Sideways() const {
    return alignment_ == TAlignment::taLeftJustify && !wordWrap_;
}

// Caret

/// A caret that a scroll bar moved out of view is hidden rather than followed, until the caret moves or a key is
/// pressed. A drawing that this placement causes does not place the caret once more.
void TRYXCustomMemo::SetCaret() {
    if (placingCaret_) return;
    placingCaret_ = true;
    const bool byBar = barScroll_;
    barScroll_ = byBar || viewByBar_;
    PlaceCaret();
    barScroll_ = byBar;
    placingCaret_ = false;
}

/// After a drawing the caret follows the rows as they were laid out again.
void TRYXCustomMemo::CaretAfterDrawing() {
    if (!placingCaret_ && Focused()) SetCaret();
}

void TRYXCustomMemo::PlaceCaret() {
    const TRect& text = TextRect();
    if (text.Right == 0 || !Focused() || rowsWritten_ == 0) return;
    Caret().Enable();
    const int position = CursorPos();
    int row = GetRow(position);
    if (RowStart(0) <= position && position < RowStart(visibleRows_ - 1)) SetCurrentRow(row + topRow_);
    const int left = RowLeft(WidthBetween(RowStart(row), RowStart(row + 1)));
    int x = WidthBetween(RowStart(row), position) - ScrollOffset() + left;
    if (Sideways()) {
        if (x > text.Right - 2) {
            if (barScroll_) return Caret().Disable();
            x = x - text.Right + text.Left;
            SetHorzOffset(ScrollOffset() + x);
            DrawText(-1);
        }
        if (x < text.Left && ScrollOffset() != 0) {
            if (barScroll_) return Caret().Disable();
            SetHorzOffset(std::max(ScrollOffset() - (std::abs(x) + text.Left), 0));
            DrawText(-1);
        }
    }
    if (barScroll_) Caret().Enable();
    row = GetRow(position);
    // A row that is not drawn, or does not fit, has no place for the caret.
    if (row > rowsWritten_ - 2 || CaretBelowView()) return Caret().Disable();
    x = WidthBetween(RowStart(row), position) - ScrollOffset() + left;
    Caret().Caret().MoveTo({x, text.Top + RowHeight("Qp") * row});
}

void TRYXCustomMemo::CursorPosChanged() {
    viewByBar_ = false;
    MakeCursorVisible();
    Inherited::CursorPosChanged();
}

void TRYXCustomMemo::MakeCursorVisible() {
    if (rowsWritten_ == 0) return;
    const int position = std::max(CursorPos(), 1);
    if (position < RowStart(0)) {
        int row = 0;
        firstVisiblePos_ = CalcCharRowStart(position, row);
        SetTopRow(row);
        DrawText(-1);
        if (firstVisiblePos_ > position) ScrollUp(1);
    } else if (position > RowStart(visibleRows_ - 1) && !endInView_) {
        int row = 0;
        firstVisiblePos_ = CalcCharRowStart(position, row);
        SetTopRow(row);
        DrawText(-1);
        SetCaret();
    } else if (CaretBelowView() && RowStart(1) >= 1 && RowStart(1) <= GetLength()) {
        firstVisiblePos_ = RowStart(1);
        SetTopRow(topRow_ + 1);
        DrawText(-1);
        SetCaret();
    }
}

/// In a view filled with rows, the empty row after a final line break can lie below the text rectangle.
bool TRYXCustomMemo::CaretBelowView() {
    const int height = RowHeight("Qp");
    const int row = GetRow(CursorPos());
    return height > 0 && row < rowsWritten_ && TextRect().Top + (row + 1) * height > TextRect().Bottom;
}

// Mouse

int TRYXCustomMemo::PositionInRow(int row, int x) const {
    const int start = RowStart(row - 1);
    std::string_view candidates = CopyAt(Text(), start, RowStart(row) - start - 1);
    // A row keeps its CR but not what follows it, though the entry after the text's last row lies beyond its break.
    if (const std::size_t lineBreak = candidates.find('\r'); lineBreak != std::string_view::npos) {
        candidates = candidates.substr(0, lineBreak + 1);
    }
    const int left = RowLeft(RowWidth(candidates));
    int width = 0;
    int index = 0;
    for (; index < static_cast<int>(candidates.size()); ++index) {
        width = measure_.Advance(width, static_cast<unsigned char>(candidates[static_cast<std::size_t>(index)]));
        if (left + width >= x + ScrollOffset()) break;
    }
    return std::min(start + index, GetLength() + 1);
}

/// The row under the point, from 1, bounded to the rows drawn; 0 below the last row when the text's end shows.
int TRYXCustomMemo::RowUnder(int y) {
    const int height = RowHeight("Qp");
    const int row = height > 0 ? static_cast<std::int16_t>((y - TextRect().Top) / height + 1) : 1;
    if (row > RowsDrawn()) return endInView_ ? 0 : std::max(RowsDrawn(), 1);
    return std::max(row, 1);
}

int TRYXCustomMemo::CalcMousePos(TPoint point) {
    const TRect& text = TextRect();
    if (point.Y >= text.Bottom - 3) {
        const int result = RowStart(visibleRows_ - 1) + 1;
        ScrollDown(1);
        SetCaret();
        return std::min(result, GetLength() + 1);
    }
    if (point.Y <= text.Top) {
        ScrollUp(1);
        SetCaret();
        return std::max(RowStart(0), 1);
    }
    const int row = RowUnder(point.Y);
    if (row == 0) return GetLength() + 1;
    int result = PositionInRow(row, point.X);
    // Right of a line the caret goes before its break, not between its CR and its LF.
    if (At(result) == kLF && At(result - 1) == kCR) --result;
    if (result == RowStart(visibleRows_ - 1) && result < GetLength()) ScrollDown(1);
    return result;
}

int TRYXCustomMemo::CalcMouseRow(int x) {
    return rowsWritten_ > 1 ? PositionInRow(1, x) : 1;
}

int TRYXCustomMemo::CalcMouseCol(int y) {
    const int row = RowUnder(y);
    return (row == 0 ? RowsDrawn() : row) + topRow_ - 1;
}

// Scrolling

/// A count beyond the rows of the text scrolls as far as the text goes; a walk ends at either end of the text, or
/// where a row does not advance (a text rectangle too narrow to hold a character).
void TRYXCustomMemo::ScrollUp(int rows) {
    if (firstVisiblePos_ == 1) return;
    rows = std::min(rows, rowCount_ + 1);
    int position = firstVisiblePos_;
    for (int step = 0; step < rows && position > 1; ++step) {
        const int previous = RYXPreviousRowStart(measure_, Text(), position, 1, TRYXRowRule::Layout);
        if (previous >= position) break;
        position = previous;
        SetTopRow(topRow_ - 1);
    }
    firstVisiblePos_ = position;
    DrawText(-1);
}

void TRYXCustomMemo::ScrollDown(int rows) {
    const int height = RowHeight("Qp");
    const int fit = height > 0 ? TextRect().Height() / height : 0;
    if (GetLength() <= RowStart(visibleRows_ - 2) && fit != visibleRows_ - 1) return;
    rows = std::min(rows, rowCount_ + 1);
    if (rows > 0 && rows < visibleRows_ - 1) {
        const int start = RowStart(rows);
        // An entry past the text's end is no row to begin the view with.
        if (start >= 1 && start <= GetLength() + 1) {
            firstVisiblePos_ = start;
            SetTopRow(topRow_ + rows);
        }
    } else if (rows > 0) {
        // A count of more rows than the view shows moves the view by one row fewer; the view stops with the text's
        // last row at its top.
        const int end = GetLength() + 1;
        int position = std::clamp(firstVisiblePos_, 1, end);
        int walked = 0;
        while (walked < rows - 1) {
            const TRYXRow row = RYXNextRow(measure_, Text(), position, end, TRYXRowRule::Layout);
            if (row.Next >= end || row.Next <= position) break;
            position = row.Next;
            ++walked;
        }
        firstVisiblePos_ = position;
        SetTopRow(topRow_ + walked);
    }
    DrawText(-1);
}

void TRYXCustomMemo::CaretAfterBar() {
    viewByBar_ = true;
    barScroll_ = true;
    SetCaret();
    barScroll_ = false;
}

void TRYXCustomMemo::DoOnVScroll(TObject*, TScrollCode code, int& position) {
    // The drawings on the way already keep a caret out of view hidden.
    viewByBar_ = true;
    switch (code) {
        case TScrollCode::scLineUp: ScrollDown(1); break;
        case TScrollCode::scLineDown: ScrollUp(1); break;
        case TScrollCode::scPageUp:
            ScrollDown(visibleRows_ - 2);
            DrawText(-1);
            break;
        case TScrollCode::scPageDown: ScrollUp(visibleRows_ - 1); break;
        case TScrollCode::scPosition:
            // The thumb counts the top row from 0.
            SetTopRow(CalcRowNr(position + 1));
            DrawText(-1);
            break;
        default: break;
    }
    CaretAfterBar();
}

void TRYXCustomMemo::DoOnHScroll(TObject*, TScrollCode code, int&) {
    if (!Sideways() || !horizBar_ || horizBar_->Position() == ScrollOffset()) return;
    viewByBar_ = true;
    if (IsOneOf(code, TScrollCode::scLineUp, TScrollCode::scLineDown, TScrollCode::scPageUp, TScrollCode::scPageDown,
                TScrollCode::scPosition)) {
        SetScrollOffset(horizBar_->Position());
    }
    DrawText(-1);
    CaretAfterBar();
}

void TRYXCustomMemo::DoMouseWheel(int x, int y, int delta) {
    Inherited::DoMouseWheel(x, y, delta);
}

// Keys

/// The caret keeps its column in the row it moves to, as far as that row reaches.
void TRYXCustomMemo::PageKey(bool down) {
    int row = std::min(GetRow(CursorPos()), std::max(RowsDrawn() - 1, 0));
    int column = CursorPos() - RowStart(row);
    if (down) {
        ScrollDown(visibleRows_ - 2);
        row = std::min(row, visibleRows_ - 1);
    } else {
        ScrollUp(visibleRows_ - 2);
    }
    const int length = RowStart(row + 1) - RowStart(row);
    if (length < column) column = length - 1;
    if (down && GetLength() <= RowStart(row)) {
        SetCursorPos(GetLength());
    } else {
        SetCursorPos(RowStart(row) + std::max(column, 0));
    }
    StepOffLineFeed();
}

/// The text's length, where Down and Page Down leave the caret at the end, lies between the CR and the LF of a final
/// line break; the caret goes on to the empty row after it.
void TRYXCustomMemo::StepOffLineFeed() {
    if (At(CursorPos()) == kLF && At(CursorPos() - 1) == kCR) SetCursorPos(CursorPos() + 1);
}

bool TRYXCustomMemo::MemoKey(WORD key) {
    const int position = CursorPos();
    const int height = RowHeight("Qp");
    const int fit = height > 0 ? TextRect().Height() / height : 0;
    switch (key) {
        case VK_BACK:
            if (SelLength() == 0) {
                if (RowStart(0) == position && position >= 2) ScrollUp(1);
            } else if (SelStart() < RowStart(0)) {
                const int length = SelLength();
                SetCursorPos(SelStart());
                SetSelLength(length);
            }
            return true;
        case VK_TAB:
            if (wantTabs_) SetSelText("\t");
            return true;
        case VK_RETURN:
            if (ReadOnly()) return true;
            // The caret ends the last row that fits: the view moves down by a row for the new one.
            if (RowStart(fit) == position + 2 && RowStart(1) != 0) {
                firstVisiblePos_ = RowStart(1);
                SetTopRow(topRow_ + 1);
            }
            SetSelText("\r\n");
            SetCaret();
            return true;
        case VK_PRIOR: PageKey(false); return true;
        case VK_NEXT: PageKey(true); return true;
        case VK_END:
            if (!ModeHas(emCtrl)) return true;
            // The last row at the bottom of the view, the caret after the last character.
            SetCursorPos(GetLength());
            ScrollUp(std::max(height > 0 ? (TextRect().Height() - 1) / height - 1 : 0, 0));
            SetCursorPos(CursorPos() + 1);
            return true;
        case VK_LEFT:
            if (RowStart(0) == position && position >= 2) ScrollUp(1);
            return true;
        case VK_UP: {
            int row = GetRow(position);
            if (row == 0 && firstVisiblePos_ == 1) return false;
            if (row > RowsDrawn()) return true;
            // The empty row after a final line break has no entry of its own: its start lies beyond the caret.
            int column = std::max(position - RowStart(row), 0);
            if (row == 0) {
                ScrollUp(1);
                SetCaret();
                row = GetRow(position);
            }
            if (row < 1) return true;
            const int above = RowStart(row - 1);
            const int reach = RowStart(row) - 2 - above;
            if (column != 0 && reach < column) column = std::max(reach, 0);
            SetCursorPos(above + column);
            return true;
        }
        case VK_RIGHT:
            if (position + 2 >= RowStart(visibleRows_ - 1) && position <= GetLength() && !endInView_) {
                ScrollDown(1);
                SetCaret();
            }
            return true;
        case VK_DOWN: {
            if (position >= GetLength()) return true;
            const int row = GetRow(position);
            int column = position - RowStart(row);
            const int next = RowStart(row + 1);
            if (next == 0) return true;
            if (next == RowStart(visibleRows_ - 1)) {
                ScrollDown(1);
                SetCaret();
            }
            int index = 0;
            while (index < rowsWritten_ && RowStart(index) != next) ++index;
            const int after = RowStart(index + 1);
            int reach = after == 0 ? 0 : after - 2 - next;
            // The entry after the text's last row is raised by two for a break that row lacks; a row that ends the
            // text with its own break reaches only to that break.
            const int end = GetLength() + 1;
            if (after > end && next < end) {
                const int lineBreak = RYXBreakBefore(Text(), end);
                reach = (lineBreak >= next ? lineBreak : end) - next;
            }
            if (reach < column) column = reach;
            if (column >= 0) SetCursorPos(next + column);
            if (CursorPos() > GetLength()) SetCursorPos(GetLength());
            StepOffLineFeed();
            return true;
        }
        default: return true;
    }
}

void TRYXCustomMemo::GetCommandKey(WORD& key, TShiftState shift) {
    if (!Enabled()) return;
    viewByBar_ = false;
    MakeCursorVisible();
    SetCaret();
    const int lengthBefore = SelLength();
    if (!MemoKey(key)) return;
    if (IsOneOf(static_cast<int>(key), VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT) && SelLength() != lengthBefore)
        DrawText(CursorPos());
    Inherited::GetCommandKey(key, shift);
}

LRESULT TRYXCustomMemo::WantedKeys(WPARAM key, LRESULT classWants) {
    const LRESULT wanted = Inherited::WantedKeys(key, classWants);
    return wantTabs_ ? wanted | DLGC_WANTTAB : wanted & ~static_cast<LRESULT>(DLGC_WANTTAB);
}

// Messages

/// The caret's row with its line break, but never a character beyond the text; the caller puts the buffer's size
/// into its first word, as Windows asks.
void TRYXCustomMemo::AnswerGetLine(TMessage& message) const {
    auto* buffer = FromParam<char*>(message.LParam);
    if (!buffer) return;
    WORD size = 0;
    std::memcpy(&size, buffer, sizeof size);
    const int row = GetRow(CursorPos());
    const int start = RowStart(row);
    const std::string_view characters = CopyAt(Text(), start, std::max(RowStart(row + 1) - start, 0));
    const std::size_t count = start >= 1 ? std::min<std::size_t>(size, characters.size()) : 0;
    if (count > 0) std::memcpy(buffer, characters.data(), count);
    message.Result = static_cast<LRESULT>(count);
}

void TRYXCustomMemo::AnswerPosFromChar(TMessage& message) {
    auto* point = FromParam<POINT*>(message.WParam);
    if (!point) return;
    // A position beyond the text stands for its end; one past it is the last that is measured.
    const int position = static_cast<int>(std::clamp<LPARAM>(message.LParam, 0, GetLength()));
    int row = 0;
    const int start = CalcCharRowStart(position, row);
    const int x = TextRect().Left + WidthBetween(start, position + 1) - ScrollOffset();
    *point = TPoint(x, TextRect().Top + RowHeight("Pq"));
}

void TRYXCustomMemo::Dispatch(TMessage& message) {
    const auto wParam = static_cast<int>(message.WParam);
    const auto lParam = static_cast<int>(message.LParam);
    switch (message.Msg) {
        case CM_FONTCHANGED: return MeasureFont();
        case EM_SCROLL:
            switch (wParam) {
                case SB_LINEUP: return ScrollUp(1);
                case SB_LINEDOWN: return ScrollDown(1);
                case SB_PAGEUP: return ScrollUp(5);
                case SB_PAGEDOWN: return ScrollDown(5);
                default: return;
            }
        case EM_LINESCROLL: {
            // The counts go no further than the text does, so that negating them cannot overflow.
            const int rows = std::clamp(lParam, -(rowCount_ + 1), rowCount_ + 1);
            const int columns = std::clamp(wParam, -(GetLength() + 1), GetLength() + 1);
            if (rows > 0) ScrollDown(rows);
            if (rows < 0) ScrollUp(-rows);
            for (int step = 1; step < columns && GetColumn() < horzRange_; ++step) SetCursorPos(CursorPos() + 1);
            for (int step = 1; step < -columns && GetColumn() > 1; ++step) SetCursorPos(CursorPos() - 1);
            message.Result = 1;
            return;
        }
        case EM_SCROLLCARET: return MakeCursorVisible();
        case EM_GETLINECOUNT: message.Result = rowCount_; return;
        case EM_LINEINDEX: message.Result = wParam == -1 ? currentRow_ : 0; return;
        case EM_GETHANDLE:
        case EM_GETTHUMB:
        case EM_SETTABSTOPS:
        case EM_SETMARGINS:
        case EM_FMTLINES: return;
        case EM_LINELENGTH: message.Result = wParam == -1 ? 0 : GetColumns(); return;
        case EM_GETLINE: return AnswerGetLine(message);
        case EM_LINEFROMCHAR: message.Result = CalcRowFromChar(wParam == -1 ? SelStart() : wParam); return;
        case EM_GETFIRSTVISIBLELINE: message.Result = topRow_; return;
        case EM_GETMARGINS: message.Result = 0; return;
        case EM_POSFROMCHAR: return AnswerPosFromChar(message);
        default: return Inherited::Dispatch(message);
    }
}

}  // namespace ryx
