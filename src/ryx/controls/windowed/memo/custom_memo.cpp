/*
 * Lays out, scrolls, edits and paints a text of several rows, with positions that count from 1.
 * `measure_` holds the character widths and the text width, and `paragraphs_` caches the rows of
 * the whole text under it. A change passes through HandleReplaceText before the text is altered
 * and ChangedText afterwards, which patches that cache and then the row count, the scroll range
 * and the view. DrawText lays out just the rows in view from `firstVisiblePos_` and records where
 * they start in `rowStarts_`. GetRow and GetColumn answer from that record, so they describe the
 * last drawing.
 */
#include <ryx/controls/windowed/memo/custom_memo.h>

#include <ryx/foundation/controls/ryx_messages.h>
#include <ryx/foundation/styles/text_drawing.h>
#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/text_positions.h>

#include <algorithm>

namespace ryx {
namespace {

using enum memo::TRYXScrollBarKind;

/// Tabs expand to the system's tab step; a '&' is a character like another.
constexpr UINT kRowFlags = DT_EXPANDTABS | DT_SINGLELINE | DT_NOPREFIX;
constexpr int kBarThickness = 16;
constexpr int kMinTabChars = 1;
constexpr int kMaxTabChars = 128;
/// The mark that an empty row shows while it is selected.
constexpr int kEmptyRowMark = 3;
constexpr TColor kMarginLight{0xFFFFFF};
constexpr TColor kMarginShadow{0x808080};

/// The characters of a row that show: those above 31, and TABs.
std::string ShownCharacters(std::string_view row) {
    std::string shown;
    shown.reserve(row.size());
    for (const char c : row) {
        // Going through unsigned char keeps characters from 128 up, which would be negative where
        // plain char is signed.
        const auto code = static_cast<unsigned char>(c);
        if (code > 31 || code == kTab) shown += c;
    }
    return shown;
}

}  // namespace

void TRYXCustomMemo::Describe(TClassBuilder<TRYXCustomMemo>& memo) {
    using T = TRYXCustomMemo;
    // The memo publishes these in its own order; the base's `MaxLength` stays unpublished.
    memo.Declare("Alignment", &T::Alignment, &T::SetAlignment).Default(TAlignment::taLeftJustify);
    memo.Declare("Lined", &T::Lined, &T::SetLined).Default(false);
    memo.Declare("Lines", &T::Lines, &T::SetLines).Stored(false);
    memo.Declare("LineStyle", &T::LineStyle, &T::SetLineStyle);
    memo.Declare("Margin", &T::Margin, &T::SetMargin);
    memo.Declare("ScrollBars", &T::ScrollBars, &T::SetScrollBars).Default(skNone);
    // The published range uses the same two limits that SetTabChars checks.
    memo.Declare("TabChars", &T::TabChars, &T::SetTabChars).Range(kMinTabChars, kMaxTabChars).Default(8);
    memo.Declare("WantReturns", &T::WantReturns, &T::SetWantReturns).Default(true);
    memo.Declare("WantTabs", &T::WantTabs, &T::SetWantTabs).Default(false);
    memo.Declare("WordWrap", &T::WordWrap, &T::SetWordWrap).Default(true);
    memo.Declare("HorizScrollBar", &T::HorizScrollBar, &T::SetHorizScrollBar);
    memo.Declare("VertScrollBar", &T::VertScrollBar, &T::SetVertScrollBar);
    memo.DeclareEvent("OnCurrentRowChanged", &T::OnCurrentRowChanged);
    memo.DeclareEvent("OnMarginRowPaint", &T::OnMarginRowPaint);
    memo.DeclareEvent("OnRowCountChanged", &T::OnRowCountChanged);
}

void TRYXMemo::Describe(TClassBuilder<TRYXMemo>& memo) {
    memo.Publish("Align", "Alignment", "Bevel", "Caret", "Color", "Cursor", "DragCursor", "DragMode", "Enabled", "Flat",
                 "FocusOnMouseAbove", "Font", "Font3D", "Height", "HelpContext", "HideSelection", "HighlightBack",
                 "HighlightText", "Hint", "ImageIndex", "ImageList", "ImeMode", "ImeName", "Left", "Lined", "Lines",
                 "LineStyle", "ListIndex", "Margin", "Name", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu",
                 "ReadOnly", "ScrollBars", "ShowHint", "TabOrder", "TabStop", "TabChars", "Tag", "Text", "Top",
                 "Transparent", "Visible", "WantReturns", "WantTabs", "Width", "WordWrap", "HorizScrollBar",
                 "VertScrollBar", "About");
    memo.Publish("OnAfterEnter", "OnAfterExit", "OnChange", "OnClick", "OnCurrentRowChanged", "OnDblClick",
                 "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp",
                 "OnMarginRowPaint", "OnModified", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnMouseEnter",
                 "OnMouseExit", "OnMouseWheel", "OnRowCountChanged", "OnStartDrag", "OnTextChangedAt",
                 "OnCursorPosChanged");
}

TRYXCustomMemo::TRYXCustomMemo(const TInit& init)
    : TRYXBaseEdit(init), lines_(std::make_unique<TRYXMemoStrings>(*this)) {
    Watch(horizSettings_, vertSettings_, margin_);
    lineStyle_.OnChange = {this, &TRYXCustomMemo::GetChange};
    TRYXDelimiters delimiters;
    // UpdateMeasure copies this set into the row measure, so that another set makes the measure
    // differ and the paragraphs are laid out again.
    for (const char c : std::string_view("\t\n\r !,.;?")) delimiters.set(static_cast<unsigned char>(c));
    SetDelimiters(delimiters);
    SetWidth(185);
    SetHeight(89);
}

// The bars are freed while their settings can still send changes. That works because GetChange
// tests the bar pointers first, and FreeBar has set them to null by then. The remaining handlers
// are unhooked before the base takes over.
void TRYXCustomMemo::BeforeDestruction() {
    margin_.OnChange = {};
    SetScrollBars(skNone);
    horizSettings_.OnChange = {};
    vertSettings_.OnChange = {};
    lineStyle_.OnChange = {};
    Inherited::BeforeDestruction();
}

void TRYXCustomMemo::Loaded() {
    Inherited::Loaded();
    InitScrollBars();
}

// The sender's address tells which settings object changed, and its bar is updated if it exists.
// Whatever the sender, the base handles the change too.
void TRYXCustomMemo::GetChange(TObject* sender) {
    if (sender == &horizSettings_ && horizBar_) horizSettings_.AssignToScrollBar(*horizBar_);
    if (sender == &vertSettings_ && vertBar_) vertSettings_.AssignToScrollBar(*vertBar_);
    Inherited::GetChange(sender);
}

// Settings

void TRYXCustomMemo::SetLines(const TRYXMemoStrings& lines) {
    // The text is copied out first, so that it outlives the resets and SetText below even when
    // `lines` is the memo's own object.
    const std::string text = lines.GetText();
    // View, selection and caret go back to the start before the new text arrives, so that none of
    // them keeps a position from the old text, which may have been longer.
    firstVisiblePos_ = 1;
    SetSelLength(0);
    SetCursorPos(1);
    SetTopRow(1);
    SetHorzRange(0);
    SetHorzOffset(0);
    SetText(text);
    SetRowCount(CountRows(Text()));
}

void TRYXCustomMemo::LayoutChanged() {
    // The offset and range are cleared first because Recount can raise the range but not lower it.
    // The bars follow the recount, since their visibility depends on the new row count, and the
    // caret comes last because it stands in rows that DrawText has just recorded.
    SetHorzOffset(0);
    SetHorzRange(0);
    Recount();
    UpdateBarVisibility();
    DrawText(-1);
    SetCaret();
}

void TRYXCustomMemo::SetWordWrap(bool wrap) {
    if (SetField(wordWrap_, wrap)) LayoutChanged();
}

void TRYXCustomMemo::SetAlignment(TAlignment alignment) {
    if (SetField(alignment_, alignment)) LayoutChanged();
}

void TRYXCustomMemo::SetLined(bool lined) {
    if (SetField(lined_, lined)) Invalidate();
}

void TRYXCustomMemo::SetLineStyle(const TPen& pen) {
    lineStyle_.Assign(pen);
    DrawText(-1);
}

void TRYXCustomMemo::SetTabChars(int count) {
    // A count outside 1 to 128 is ignored and the old one stays. The font message is posted, not
    // sent, so it is handled after the caller has returned to the message loop.
    if (count < kMinTabChars || count > kMaxTabChars) return;
    tabChars_ = count;
    if (HandleAllocated()) PostMessageA(Handle(), CM_FONTCHANGED, 0, 0);
}

void TRYXCustomMemo::SetHorizScrollBar(const TRYXScrollBarObject& settings) {
    horizSettings_.Assign(settings);
    if (horizBar_) horizBar_->Invalidate();
}

void TRYXCustomMemo::SetVertScrollBar(const TRYXScrollBarObject& settings) {
    vertSettings_.Assign(settings);
    if (vertBar_) vertBar_->Invalidate();
}

// Stored row state

void TRYXCustomMemo::SetRowCount(int count) {
    // Painting sets the count again each time it lays out the text rectangle, so an equal count
    // must return here. Otherwise the event would fire on every paint.
    if (!SetField(rowCount_, count)) return;
    Fire(OnRowCountChanged, this);
    UpdateBarVisibility();
}

void TRYXCustomMemo::SetTopRow(int row) {
    // Rows count from 1 while the thumb counts from 0. This records the row and moves the thumb
    // but leaves `firstVisiblePos_` alone, so a caller that moves the view has to set both to the
    // same row.
    row = std::max(row, 1);
    if (!SetField(topRow_, row)) return;
    if (vertBar_) vertBar_->SetPosition(topRow_ - 1);
}

int TRYXCustomMemo::RowsThatFit() {
    const int height = RowHeight("Qp");
    // Counts whole rows: 100 pixels at 16 a row give 6. A row height of 0 gives 0 instead of a
    // division by zero.
    return height > 0 ? std::max(TextRect().Height() / height, 0) : 0;
}

/// The thumb counts from 0 for the first row at the top, up to the last row at the bottom of the view.
void TRYXCustomMemo::UpdateVertRange() {
    if (!vertBar_) return;
    // `rowCount_` counts row ends, hence the + 1 for the rows. With 99 row ends and 20 rows that
    // fit the maximum is 80, which is top row 81 and shows rows 81 to 100.
    vertBar_->SetMax(std::max(rowCount_ + 1 - RowsThatFit(), 0));
    vertBar_->SetPosition(topRow_ - 1);
}

void TRYXCustomMemo::SetHorzRange(int range) {
    if (!SetField(horzRange_, range)) return;
    // The range is kept even without a bar, since ChangedText and Recount compare against it.
    if (!horizBar_) return;
    horizBar_->SetMax(horzRange_);
    // A range that shrank on the way clamped the thumb; it stays where the view is.
    horizBar_->SetPosition(ScrollOffset());
}

void TRYXCustomMemo::SetHorzOffset(int offset) {
    if (offset == ScrollOffset()) return;
    SetScrollOffset(offset);
    if (horizBar_) horizBar_->SetPosition(offset);
}

void TRYXCustomMemo::SetCurrentRow(int row) {
    if (SetField(currentRow_, row)) Fire(OnCurrentRowChanged, this);
}

// Measures and rows

void TRYXCustomMemo::MeasureFont() {
    // Without a window there is nothing to measure with yet; the first layout measures.
    if (!HandleAllocated()) {
        fontMeasured_ = false;
        return;
    }
    TCanvas& canvas = Canvas();
    canvas.Font().Assign(Font());
    // The extra spacing has to be set before the widths are read, because GetTextExtentPoint32
    // includes it in what it returns.
    SetTextCharacterExtra(canvas.Handle(), Font3D().Tracing());
    std::array<int, 256>& widths = measure_.Widths;
    // Codes below 32 keep the width 0, apart from the tab set further down. This matches
    // ShownCharacters, which drops them, so the measured and the drawn row agree.
    widths.fill(0);
    for (int code = 32; code < 256; ++code) {
        const char c = static_cast<char>(code);
        SIZE size{};
        GetTextExtentPoint32A(canvas.Handle(), &c, 1, &size);
        widths[static_cast<std::size_t>(code)] = size.cx;
    }
    RECT tab{};
    ::DrawTextA(canvas.Handle(), "\t", 1, &tab, DT_CALCRECT | DT_EXPANDTABS);
    // The right edge of a single expanded tab drawn from 0 is one full tab step.
    widths[kTab] = tab.right;
    // Must be set before Recount, which calls UpdateMeasure. With the flag still false that would
    // call MeasureFont again without end.
    fontMeasured_ = true;
    Recount();
    Invalidate();
}

void TRYXCustomMemo::UpdateMeasure() {
    // Measures the font late, once there is a window. MeasureFont comes back here through Recount
    // and refreshes the paragraphs itself, so the outer call then usually finds nothing left to
    // do.
    if (!fontMeasured_ && HandleAllocated()) MeasureFont();
    TRYXRowMeasure measure = measure_;
    measure.Delimiters = Delimiters();
    measure.TextWidth = TextRect().Right - TextRect().Left;
    measure.Wrap = WrapMode();
    // Laying out the whole text is the costly step, so it is skipped while neither the measure nor
    // the text has changed. A caller that knows the text changed clears `paragraphsFresh_`, since
    // the comparison of measures cannot see that.
    if (measure == measure_ && paragraphsFresh_) return;
    measure_ = measure;
    paragraphs_.Rebuild(measure_, Text());
    paragraphsFresh_ = true;
}

void TRYXCustomMemo::Recount() {
    paragraphsFresh_ = false;
    UpdateMeasure();
    // Taking the maximum keeps the view from jumping when the widest row gets shorter. A caller
    // that wants a narrower range sets it to 0 first, as LayoutChanged does.
    SetHorzRange(std::max(horzRange_, paragraphs_.Overhang()));
    SetRowCount(paragraphs_.RowEnds());
}

int TRYXCustomMemo::RowWidth(std::string_view text) const {
    return measure_.WidthOf(text);
}

int TRYXCustomMemo::RowHeight(std::string_view) {
    Canvas().Font().Assign(Font());
    // The argument is ignored and the same sample is measured each time, so rows are equally high
    // and a row's place follows from its number. A ruled memo adds the pen's width for the line
    // under the row.
    return Inherited::RowHeight("Qp") + (lined_ ? lineStyle_.Width() : 0);
}

void TRYXCustomMemo::GetNextLine(int& position, int end) {
    position = RYXNextRow(measure_, Text(), position, end, TRYXRowRule::Navigation).Next;
}

void TRYXCustomMemo::GetPrevLine(int& position, int low) {
    position = RYXPreviousRowStart(measure_, Text(), position, low);
}

int TRYXCustomMemo::CountRows(std::string_view text) {
    const TRYXRowCount count = RYXCountRows(measure_, text);
    // Counting has a side effect: a row wider than the present range raises the range. It is not
    // lowered here.
    if (count.Overhang > horzRange_) SetHorzRange(count.Overhang);
    return count.RowEnds;
}

int TRYXCustomMemo::RowNumberOf(int position) {
    const std::string& text = Text();
    // The cache gives the paragraph and the number of its first row, so that just the rows of this
    // one paragraph are walked, however long the text before it is.
    const int index = paragraphs_.IndexOf(position);
    int row = paragraphs_.FirstRow(index);
    const int end = GetLength() + 1;
    for (int start = paragraphs_.Start(index); start < position;) {
        const TRYXRow next = RYXNextRow(measure_, text, start, end, TRYXRowRule::Layout);
        // A position equal to `next.Next` belongs to the next row. If a paragraph begins at 41 as
        // row 5 and wraps at 61 and 81, position 60 gives row 5 and position 61 gives row 6.
        if (next.End != TRYXRowEnd::Wrap || next.Next > position) break;
        start = next.Next;
        ++row;
    }
    return row;
}

/// The row that drawing shows the position in: rows are those of the layout, so that the view scrolled to it begins
/// where a row begins.
int TRYXCustomMemo::CalcCharRowStart(int position, int& row) {
    const std::string& text = Text();
    // Without text or without width there are no rows to search, and the answer is row 0 at
    // position 1.
    if (text.empty() || measure_.TextWidth < 1) {
        row = 0;
        return 1;
    }
    // The caret may stand one past the last character. Clamping puts that position in the last
    // character's row.
    position = std::clamp(position, 1, GetLength());
    const int index = paragraphs_.IndexOf(position);
    row = paragraphs_.FirstRow(index);
    int start = paragraphs_.Start(index);
    const int end = GetLength() + 1;
    for (;;) {
        const TRYXRow next = RYXNextRow(measure_, text, start, end, TRYXRowRule::Layout);
        if (next.End != TRYXRowEnd::Wrap || next.Next > position) break;
        start = next.Next;
        ++row;
    }
    return start;
}

int TRYXCustomMemo::CalcRowNr(int rows) {
    // More rows than there are characters returns 0 and leaves the view as it is, whereas 0 or a
    // negative number moves the view back to the start.
    if (rows > GetLength()) return 0;
    if (rows <= 0 || measure_.TextWidth < 1) {
        firstVisiblePos_ = 1;
        return 0;
    }
    // Whole paragraphs are skipped by their counts; the rows of the last are walked.
    const int index = paragraphs_.IndexOfRow(rows);
    // This many rows lie before the paragraph. For row 7 in a paragraph whose first row is 5 the
    // count starts at 4; the loop passes rows 5, 6 and 7 and leaves `last` at the start of row 7.
    int walked = paragraphs_.FirstRow(index) - 1;
    int start = paragraphs_.Start(index);
    int last = start;
    const int end = GetLength() + 1;
    while (start < end && walked < rows) {
        // Remembered before the step, because GetNextLine moves `start` on. When the text ends
        // early, `last` is the start of its last row and the returned count is smaller than the
        // one asked for.
        last = start;
        GetNextLine(start, end);
        ++walked;
    }
    firstVisiblePos_ = last;
    return walked;
}

int TRYXCustomMemo::CalcRowFromChar(int position) {
    // Unlike CalcCharRowStart this does not clamp: the position after the last character gives 0.
    if (position < 1 || position > GetLength()) return 0;
    int row = 0;
    CalcCharRowStart(position, row);
    return row;
}

int TRYXCustomMemo::RowStart(int index) const {
    // Indexes count from 0 at the top of the view. One outside the rows written by the last
    // drawing gives 0, which is no valid position.
    return index >= 0 && index < rowsWritten_ ? rowStarts_[static_cast<std::size_t>(index)] : 0;
}

int TRYXCustomMemo::GetRow(int position) const {
    // This start value, beyond the rows in view, is what a position outside the view returns. With
    // row starts 1, 21 and 41, position 25 is found at index 1.
    int found = visibleRows_ + 1;
    for (int index = 0; index <= visibleRows_ && index + 1 < rowsWritten_; ++index) {
        if (RowStart(index) <= position && position < RowStart(index + 1)) {
            found = index;
            break;
        }
    }
    // After a final line break the caret stands in the empty row that follows it. A lone LF breaks no row.
    const bool endsInBreak = At(GetLength()) == kCR || (At(GetLength()) == kLF && At(GetLength() - 1) == kCR);
    if (position == CursorPos() && position == GetLength() + 1 && endsInBreak) ++found;
    return found;
}

int TRYXCustomMemo::GetColumn() const {
    // Columns count from 1: a caret at 25 in a row that starts at 21 is in column 5.
    return CursorPos() - RowStart(GetRow(CursorPos())) + 1;
}

int TRYXCustomMemo::GetColumns() const {
    const int row = GetRow(CursorPos());
    // The distance between two row starts includes the line break at the row's end. The last row
    // counts 2 more than its characters, because DrawText stores the start after it 2 higher.
    return RowStart(row + 1) - RowStart(row);
}

// Lines

void TRYXCustomMemo::GetLineParas(int index, int& start, int& length) const {
    const std::string& text = Text();
    // Lines count from 0 and end at LF. A line that does not exist is reported as the position
    // after the text with length 0. An empty line after a final break looks the same, so callers
    // cannot tell the two apart from this result alone.
    if (index < 0) {
        start = GetLength() + 1;
        length = 0;
        return;
    }
    std::size_t from = 0;
    for (int line = 0; line < index; ++line) {
        const std::size_t feed = text.find('\n', from);
        if (feed == std::string::npos) {
            start = GetLength() + 1;
            length = 0;
            return;
        }
        from = feed + 1;
    }
    start = static_cast<int>(from) + 1;
    const std::size_t feed = text.find('\n', from);
    if (feed == std::string::npos) {
        length = GetLength() + 1 - start;
    } else {
        const bool paired = feed > from && text[feed - 1] == '\r';
        length = static_cast<int>(feed - from) - (paired ? 1 : 0);
    }
}

std::string TRYXCustomMemo::GetLine(int index) const {
    int start = 0;
    int length = 0;
    GetLineParas(index, start, length);
    return Copy(start, length);
}

void TRYXCustomMemo::SetLine(int index, std::string_view line) {
    int start = 0;
    int length = 0;
    GetLineParas(index, start, length);
    Replace(start, length, line);
}

void TRYXCustomMemo::InsertAtLine(int index, std::string_view line) {
    std::string inserted;
    int point = 1;
    if (index <= 0) {
        inserted = std::string(line) + "\r\n";
    } else {
        int start = 0;
        int length = 0;
        GetLineParas(index - 1, start, length);
        point = start + length;
        inserted = "\r\n" + std::string(line);
    }
    SetSelStart(point);
    // SetSelText replaces the selection, so it has to be empty here or the insertion would
    // overwrite text. The caller's own selection is lost.
    SetSelLength(0);
    SetSelText(std::move(inserted));
}

void TRYXCustomMemo::DeleteLine(int index) {
    int start = 0;
    int length = 0;
    GetLineParas(index, start, length);
    if (index >= 1) {
        int before = 0;
        int beforeLength = 0;
        GetLineParas(index - 1, before, beforeLength);
        // The empty line after a final break goes with that break; a line beyond it does not exist.
        if (start > GetLength() && before > GetLength()) return;
        const int from = before + beforeLength;
        SetSelStart(from);
        SetSelLength(start + length - from);
    } else {
        SetSelStart(start);
        // The first line has no break before it, so the one after it goes: 2 characters for CR LF,
        // 1 for a lone CR or LF, none when it is the sole line.
        SetSelLength(length + (At(start + length) == kCR && At(start + length + 1) == kLF ? 2
                               : IsOneOf(At(start + length), kCR, kLF)                    ? 1
                                                                                          : 0));
    }
    SetSelText({});
}

/// The line goes with its own line break; the last line, which has none, takes the break before it along. Moved to
/// the end, it is put after a line break, so that it stays a line of its own.
void TRYXCustomMemo::MoveLine(int from, int to) {
    int start = 0;
    int length = 0;
    GetLineParas(from, start, length);
    // Such a result means that the line is missing or is the empty one after a final break, and
    // nothing is moved.
    if (start > GetLength() && length == 0 && from > 0) return;
    int breakLength = 0;
    if (At(start + length) == kCR)
        breakLength = At(start + length + 1) == kLF ? 2 : 1;
    else if (At(start + length) == kLF)
        breakLength = 1;
    std::string line;
    if (breakLength == 0 && start > 1) {
        const int breakStart = At(start - 1) == kLF && At(start - 2) == kCR ? start - 2 : start - 1;
        line = Cut(breakStart, start + length - breakStart);
        line = line.substr(static_cast<std::size_t>(start - breakStart)) + "\r\n";
    } else {
        line = Cut(start, length + breakLength);
        if (breakLength == 0) line += "\r\n";
    }
    int target = 0;
    int targetLength = 0;
    GetLineParas(to, target, targetLength);
    if (target > GetLength() && !Text().empty() && RYXBreakBefore(Text(), target) == 0 && At(GetLength()) != kLF) {
        // After the last line: the line's break goes before it instead.
        const std::size_t cut = line.size() >= 2 && line.ends_with("\r\n") ? 2 : 1;
        // `cut` is the length of the break at the end of the line. That break is dropped and CR LF
        // put in front, so "a\r\n" becomes "\r\na".
        line = "\r\n" + line.substr(0, line.size() - cut);
    }
    Insert(target, line);
}

void TRYXCustomMemo::ExchangeLines(int first, int second) {
    int firstStart = 0;
    int firstLength = 0;
    int secondStart = 0;
    int secondLength = 0;
    GetLineParas(first, firstStart, firstLength);
    GetLineParas(second, secondStart, secondLength);
    const std::string a = Copy(firstStart, firstLength);
    const std::string b = Copy(secondStart, secondLength);
    // The second line is replaced first. If it lies after the first, the first line's position
    // still holds; if it lies before, a difference in length has shifted the first line, which is
    // therefore looked up again.
    Replace(secondStart, secondLength, a);
    if (second < first) GetLineParas(first, firstStart, firstLength);
    Replace(firstStart, firstLength, b);
}

void TRYXCustomMemo::AddLine(std::string_view line) {
    Add("\r\n" + std::string(line));
}

void TRYXCustomMemo::LoadFromFile(const std::string& path) {
    firstVisiblePos_ = 1;
    SetSelLength(0);
    // Written directly, so OnCurrentRowChanged does not fire for this reset.
    currentRow_ = 1;
    SetTopRow(1);
    SetCursorPos(1);
    lines_->LoadFromFile(path);
}

void TRYXCustomMemo::SaveToFile(const std::string& path) const {
    lines_->SaveToFile(path);
}

// Text changes

void TRYXCustomMemo::SetNewText() {
    // The whole text is new, so a recorded change no longer fits it. Left open, it would make
    // ChangedText patch the paragraphs with positions from the old text.
    pending_.Open = false;
    // While the form is loading the rows are not counted here.
    if (!IsLoading()) {
        paragraphsFresh_ = false;
        UpdateMeasure();
        SetHorzRange(std::max(horzRange_, paragraphs_.Overhang()));
        SetRowCount(paragraphs_.RowEnds());
    }
    ChangedText(1);
}

void TRYXCustomMemo::HandleReplaceText(int position, std::string_view text) {
    const int removed = static_cast<int>(text.size());
    // Must run before the text changes, since it keeps the old length, from which ChangedText
    // works out how much was inserted. `text` is what is being removed, and the last value tells
    // whether the change ends before the first visible character.
    pending_ = {position, removed, GetLength(), true, position + removed < firstVisiblePos_};
}

void TRYXCustomMemo::ChangedText(int at) {
    if (pending_.Open) {
        pending_.Open = false;
        // With an old length of 100, 5 characters removed and a new length of 103, 8 were
        // inserted. A change before the view then moves `firstVisiblePos_` on by 3.
        const int inserted = GetLength() - (pending_.OldLength - pending_.Removed);
        // Has to be read before the cache changes, because the difference in row ends is what
        // moves the top row.
        const int rowsBefore = paragraphs_.RowEnds();
        // A cache that was up to date is patched around the change. A stale one cannot be patched,
        // as it does not describe the text before the change, so it is laid out anew.
        if (paragraphsFresh_) {
            paragraphs_.Change(measure_, Text(), pending_.At, pending_.Removed, inserted);
        } else {
            UpdateMeasure();
        }
        // The view stays on the text it showed when the change lies before it.
        if (pending_.BeforeView) {
            firstVisiblePos_ += inserted - pending_.Removed;
            SetTopRow(topRow_ + paragraphs_.RowEnds() - rowsBefore);
        }
        SetHorzRange(std::max(horzRange_, paragraphs_.Overhang()));
        SetRowCount(paragraphs_.RowEnds());
    }
    // A removal can leave the view's start beyond the text, in which case the view returns to the
    // beginning.
    if (GetLength() < firstVisiblePos_) firstVisiblePos_ = 1;
    Inherited::ChangedText(at);
    MakeCursorVisible();
}

// Scroll bars

TRYXScrollBar* TRYXCustomMemo::MakeBar(TRYXScrollBarKind kind) {
    auto& bar = Make<TRYXScrollBar>();
    bar.SetParent(this);
    bar.SetCanBeFocused(false);
    if (kind == TRYXScrollBarKind::skVertical) {
        bar.SetKind(kind);
        bar.SetWidth(kBarThickness);
        bar.OnScroll = {this, &TRYXCustomMemo::DoOnVScroll};
    } else {
        bar.OnScroll = {this, &TRYXCustomMemo::DoOnHScroll};
    }
    // The range starts empty. UpdateVertRange fills it for the vertical bar, and SetHorzRange for
    // the horizontal one when the range next changes.
    bar.SetMax(0);
    bar.SetMin(0);
    bar.SetThumbMode(TRYXThumbMode::tmAuto);
    if (kind == TRYXScrollBarKind::skVertical) {
        vertSettings_.AssignToScrollBar(bar);
    } else {
        // Wrapped text has nothing to scroll sideways, and centred or right-aligned text is not
        // scrolled either. UpdateBarVisibility sets this again later.
        bar.SetEnabled(alignment_ == TAlignment::taLeftJustify && !wordWrap_);
        horizSettings_.AssignToScrollBar(bar);
    }
    return &bar;
}

void TRYXCustomMemo::FreeBar(TRYXScrollBar*& bar) {
    // The pointer is null before the bar is destroyed, so that code running during the destruction
    // does not reach a half-destroyed bar through it.
    delete std::exchange(bar, nullptr);
}

void TRYXCustomMemo::SetScrollBars(memo::TRYXScrollBarKind bars) {
    if (!SetField(scrollBars_, bars)) return;
    const bool horizontal = IsOneOf(bars, skHorizontal, skBoth, skAuto);
    const bool vertical = IsOneOf(bars, skVertical, skBoth, skAuto);
    // Just the bars no longer asked for are freed and the missing ones made. Going from skBoth to
    // skVertical keeps the vertical bar as it is. skAuto makes both and leaves it to
    // UpdateBarVisibility which of them show.
    if (!horizontal) FreeBar(horizBar_);
    if (!vertical) FreeBar(vertBar_);
    if (horizontal && !horizBar_) horizBar_ = MakeBar(TRYXScrollBarKind::skHorizontal);
    if (vertical && !vertBar_) vertBar_ = MakeBar(TRYXScrollBarKind::skVertical);
    UpdateBarVisibility();
    if (IsDestroying()) return;
    Realign();
    Invalidate();
}

void TRYXCustomMemo::UpdateBarVisibility() {
    const bool sideways = Sideways();
    if (horizBar_) horizBar_->SetEnabled(sideways);
    UpdateVertRange();
    bool changed = false;
    const auto show = [&changed](TRYXScrollBar* bar, bool visible) {
        // DrawText calls this after drawing, and a change leads to a new layout and a repaint.
        // Without this test for a real change the memo would keep repainting itself.
        if (!bar || bar->Visible() == visible) return;
        bar->SetVisible(visible);
        changed = true;
    };
    // The vertical bar shows when there are more rows than fit: with 20 that fit, 19 row ends are
    // 20 rows and need no bar, while 20 row ends do.
    if (scrollBars_ == skAuto) {
        // What fits is known once the text rectangle has been laid out.
        if (HasBuffer()) show(vertBar_, rowCount_ + 1 > RowsThatFit());
        show(horizBar_, sideways);
    } else {
        // A bar that the setting asks for shows, though the automatic rule had hidden it.
        show(vertBar_, true);
        show(horizBar_, true);
    }
    // The text gives the bars their room, or takes it back.
    if (changed && !IsDestroying()) {
        Realign();
        Invalidate();
    }
}

/// A bar that is hidden keeps its bounds: it lays its parts out only when it paints, so that a hidden one that was
/// resized would hold them beyond its edges.
void TRYXCustomMemo::AlignControls(TControl* control, TRect& rect) {
    Inherited::AlignControls(control, rect);
    const int edge = BevelExt();
    const TSize client = ClientRect().Size();
    const bool horizontalShows = horizBar_ && horizBar_->Visible();
    const bool verticalShows = vertBar_ && vertBar_->Visible();
    if (verticalShows) {
        // The bars leave the corner free where they would meet. In a client area of 200 by 100
        // with an edge of 2 and bars 16 thick, the vertical bar stands at 182 and is 80 high, and
        // the horizontal one is 180 wide.
        const int height = client.Height - 2 * edge - (horizontalShows ? horizBar_->Height() : 0);
        vertBar_->SetBounds(client.Width - vertBar_->Width() - edge, edge, vertBar_->Width(), height);
    }
    if (horizontalShows) {
        const int width = client.Width - 2 * edge - (verticalShows ? vertBar_->Width() : 0);
        horizBar_->SetBounds(edge, client.Height - horizBar_->Height() - edge, width, horizBar_->Height());
    }
}

// Rectangles and painting

void TRYXCustomMemo::ModifyPaintRect() {
    // A visible bar takes its room from the paint rectangle, from which ModifyTextRect takes the
    // margin's place. A hidden bar takes none.
    TRect paint = PaintRect();
    if (horizBar_ && horizBar_->Visible()) {
        paint.Bottom -= horizBar_->Height();
        horizSettings_.AssignToScrollBar(*horizBar_);
        horizBar_->Invalidate();
    }
    if (vertBar_ && vertBar_->Visible()) {
        paint.Right -= vertBar_->Width();
        vertSettings_.AssignToScrollBar(*vertBar_);
        vertBar_->Invalidate();
    }
    SetPaintRect(paint);
}

void TRYXCustomMemo::ModifyTextRect() {
    const TRect& paint = PaintRect();
    TRect text = TextRect();
    // A margin takes at most the whole paint rectangle.
    const int width = std::clamp(margin_.Width(), 0, std::max(paint.Width(), 0));
    if (margin_.Alignment() == TRYXMarginAlignment::maLeft) {
        // The margin reaches 2 pixels past the paint rectangle at its outer side, top and bottom.
        // With a paint rectangle from 10 and a width of 30 it spans 8 to 38, while the text moves
        // right by the full 30.
        marginRect_ = {paint.Left - 2, paint.Top - 2, paint.Left + width - 2, paint.Bottom + 2};
        text.Left += width;
    } else {
        marginRect_ = {paint.Right - width + 2, paint.Top - 2, paint.Right + 2, paint.Bottom + 2};
        text.Right -= width;
    }
    SetTextRect(text);
    // Tells Paint that the base got as far as laying out the rectangles.
    painted_ = true;
    // The rows of the whole text follow the rectangle; they are laid out again only when its width changed.
    SetHorzRange(0);
    UpdateMeasure();
    // The range was set to 0 above, so this is a place where it can shrink to what the widest row
    // now needs.
    SetHorzRange(paragraphs_.Overhang());
    SetRowCount(paragraphs_.RowEnds());
}

void TRYXCustomMemo::PaintMargin(TCanvas& canvas) {
    if (margin_.Width() <= 0) return;
    if (margin_.FillObject().Style() != TRYXFillStyle::sfNone) {
        margin_.FillObject().FillCanvas(canvas, marginRect_, Color());
    } else {
        RepaintBack(marginRect_);
    }
    const bool left = margin_.Alignment() == TRYXMarginAlignment::maLeft;
    // The two lines lie on the side that faces the text, the shadow outermost. For a left margin
    // from 8 to 38 the light line is at 36 and the shadow at 37, the last column inside.
    const int light = left ? marginRect_.Right - 2 : marginRect_.Left + 1;
    const int shadow = left ? marginRect_.Right - 1 : marginRect_.Left;
    canvas.Pen().SetStyle(TPenStyle::psSolid);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(kMarginLight);
    canvas.MoveTo(light, marginRect_.Top);
    canvas.LineTo(light, marginRect_.Bottom);
    canvas.Pen().SetColor(kMarginShadow);
    canvas.MoveTo(shadow, marginRect_.Top);
    canvas.LineTo(shadow, marginRect_.Bottom);
}

void TRYXCustomMemo::Paint() {
    // ModifyTextRect sets this again during the base's painting. If it did not run, there are no
    // valid rectangles and the rest is skipped.
    painted_ = false;
    Inherited::Paint();
    if (!painted_) return;
    TCanvas& canvas = DrawingCanvas();
    PaintMargin(canvas);
    if (lined_) {
        const TRect& text = TextRect();
        const int height = RowHeight("Qp");
        const int half = lineStyle_.Width() / 2;
        for (int y = text.Top + height; y < text.Bottom && height > 0;) {
            // Half the pen's width is taken off for drawing and put back for the step, so that the
            // lines stay one row height apart and do not drift.
            y -= half;
            canvas.Pen().Assign(lineStyle_);
            canvas.MoveTo(1, y - 1);
            canvas.LineTo(text.Right - text.Left - 1, y - 1);
            y += half + height;
        }
    }
    DrawText(-1);
    // The base placed the caret in the rows of the drawing before; these are the rows now.
    CaretAfterDrawing();
}

/// Clears the rows from `top` down, leaving the ruled lines where the rows would stand.
void TRYXCustomMemo::RepaintRuled(const TRect& text, int top) {
    if (!lined_) return RepaintBack({text.Left, top, text.Right, text.Bottom});
    const int height = RowHeight("Qp");
    // A step of 0 would never reach the bottom of the text.
    if (height <= 0) return;
    for (int y = top; y + height < text.Bottom; y += height) {
        // Clears the row less the pen's width, so the line at its foot is left standing.
        RepaintBack({text.Left, y, text.Right, y + height - lineStyle_.Width()});
    }
}

int TRYXCustomMemo::WidthBetween(int from, int to) const {
    // The range excludes `to`; an empty or reversed one is 0 wide.
    return from < to ? RowWidth(CopyAt(Text(), from, to - from)) : 0;
}

int TRYXCustomMemo::RowLeft(int width) const {
    const TRect& text = TextRect();
    switch (alignment_) {
        case TAlignment::taRightJustify: return text.Right - width;
        // For text from 10 to 110 and a row 40 wide this gives 40, with 30 pixels free on either
        // side.
        case TAlignment::taCenter: return text.Left + (text.Right - text.Left - width) / 2;
        default: return text.Left;
    }
}

/// Lays out and draws only the rows in view, from `FirstVisiblePos` down; the view's row starts are written as it
/// goes.
void TRYXCustomMemo::DrawText(int) {
    // Until the first paint there is no rectangle to lay the rows out in; that paint draws them.
    if (!HasBuffer()) return;
    TCanvas& canvas = DrawingCanvas();
    canvas.Font().Assign(Font());
    const TRect text = TextRect();
    const int height = RowHeight("Qp");
    // Three entries more than the rows that fit: one for the first start and two for the starts
    // written past the end of the text. There are at least 3, so the fixed entries for an empty
    // text also have room.
    const int capacity = std::max(height > 0 ? text.Height() / height : 0, 0) + 3;
    rowStarts_.assign(static_cast<std::size_t>(capacity), 0);
    rowsWritten_ = 0;
    PaintMargin(canvas);

    if (Text().empty()) {
        RepaintRuled(text, text.Top);
        // An empty text has one row from 1 up to 3, so that GetRow finds the caret at position 1
        // in row 0.
        rowStarts_[0] = 1;
        rowStarts_[1] = 3;
        rowsWritten_ = 2;
        endInView_ = true;
        ShowBuffer(PaintRect());
        UpdateBarVisibility();
        CaretAfterDrawing();
        return;
    }

    const bool caretShown = Caret().Shown();
    Caret().Disable();
    if (firstVisiblePos_ < 1 || firstVisiblePos_ > GetLength() + 1) firstVisiblePos_ = 1;
    rowStarts_[0] = firstVisiblePos_;
    rowsWritten_ = 1;
    TRect rows = text;
    std::optional<TClipScope> clip;
    if (ScrollOffset() != 0) {
        // Scrolled rows start left of the text rectangle, and the clip keeps them from being drawn
        // over the margin.
        clip.emplace(canvas.Handle(), text);
        rows.Left -= ScrollOffset();
    }
    // A copy is widened by the scroll offset. `measure_` has to stay as it is, because the
    // paragraphs were laid out with it and UpdateMeasure compares against it.
    TRYXRowMeasure measure = measure_;
    measure.TextWidth = rows.Right - rows.Left;

    const std::string& content = Text();
    const int end = GetLength() + 1;
    bool reachedEnd = false;
    int y = rows.Top;
    // Stops at the last whole row, at the end of the text, or when two more starts would not fit
    // in `rowStarts_`.
    for (int start = firstVisiblePos_; y + height < rows.Bottom && !reachedEnd && rowsWritten_ + 2 <= capacity;) {
        const TRYXRow row = RYXNextRow(measure, content, start, end, TRYXRowRule::Layout);
        reachedEnd = row.Next >= end;
        // The 2 added after the last row lets GetRow find the caret behind the last character.
        // With 10 characters in one row, `row.Next` is 11 and 13 is stored, so position 11 still
        // falls in that row.
        rowStarts_[static_cast<std::size_t>(rowsWritten_)] = row.Next + (reachedEnd ? 2 : 0);
        ++rowsWritten_;
        // A further entry closes the row after the last one, where the caret stands after a final
        // line break.
        if (reachedEnd) rowStarts_[static_cast<std::size_t>(rowsWritten_++)] = row.Next + 4;
        const int bottom = std::min(y + height - (lined_ ? lineStyle_.Width() : 0), rows.Bottom);
        DrawRow(canvas, rows, row, y, bottom);
        y += height;
        start = row.Next;
    }
    visibleRows_ = rowsWritten_;
    endInView_ = reachedEnd;
    if (reachedEnd) RepaintRuled(text, y);
    clip.reset();
    ShowBuffer(PaintRect());
    // The caret was disabled for the drawing and comes back if it was shown before or the memo has
    // the focus.
    if (caretShown || Focused()) Caret().Enable();
    // A resize changes what fits without changing the rows.
    UpdateBarVisibility();
    CaretAfterDrawing();
}

void TRYXCustomMemo::DrawRow(TCanvas& canvas, const TRect& rows, const TRYXRow& row, int top, int bottom) {
    // `Stop` ends the characters to draw and `Next` starts the following row, so a line break
    // between them is neither drawn nor measured.
    const std::string_view characters = CopyAt(Text(), row.Start, row.Stop - row.Start);
    const std::string shown = ShownCharacters(characters);
    int x = rows.Left;
    const int width = RowWidth(characters);
    if (alignment_ == TAlignment::taRightJustify) x = rows.Right - width;
    if (alignment_ == TAlignment::taCenter) x = rows.Left + (rows.Right - rows.Left - width) / 2;
    RepaintBack({rows.Left, top, rows.Right, bottom});

    // The selected part of the row, if any.
    const int selStart = ClampedSelStart();
    const int selEnd = selStart + ClampedSelLength();
    const int rowEnd = row.Next;
    // The selection touches the row if it begins in it or began earlier and reaches past its
    // start. The row's end is taken as `row.Next` here, so a selection that begins at the line
    // break counts as well.
    const bool selected = SelectionShows() && ((row.Start <= selStart && selStart < rowEnd) ||
                                               (selStart < row.Start && row.Start < selEnd));
    int x1 = x;
    int x2 = x;
    if (selected) {
        const int first = std::max(selStart, row.Start);
        // In a row with `Start` 21 and `Stop` 41, a selection from 35 to 50 is cut to 35 to 41.
        // The highlight then begins after the width of characters 21 to 34.
        const int last = std::min(selEnd, row.Stop);
        x1 = x + RowWidth(CopyAt(Text(), row.Start, first - row.Start));
        x2 = x + RowWidth(CopyAt(Text(), row.Start, last - row.Start));
        if (row.Stop == row.Start) x2 = x + kEmptyRowMark;
        x2 = std::min(x2, TextRect().Right);
        canvas.Brush().Set(HighlightBack());
        canvas.Pen().SetStyle(TPenStyle::psSolid);
        canvas.Pen().SetWidth(1);
        canvas.Pen().SetColor(HighlightBack());
        canvas.Rectangle({x1, top, x2, bottom});
    }
    const TRYXDrawTextStyles styles = RYXEnabledStyle(Enabled());
    canvas.Font().Assign(Font());
    // The clear brush keeps the text's background from covering the highlight.
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    RYXDrawTextExt(canvas, shown, &Font3D(), {x, top - 1, rows.Right, bottom}, kRowFlags, styles);
    if (selected && x2 > x1) {
        canvas.Font().SetColor(HighlightText());
        // The whole row is drawn a second time, clipped to the highlight. Drawing just the
        // selected characters would expand their tabs from a different start and shift them
        // against the first pass.
        const TClipScope clip(canvas.Handle(), {x1, top - 1, x2, bottom});
        RYXDrawTextExt(canvas, shown, &Font3D(), {x, top - 1, rows.Right, bottom}, kRowFlags, styles);
    }
    // Fires for each row drawn, with the part of the margin beside it, the position where the row
    // starts and its number of shown characters, from which control characters other than tabs are
    // left out.
    if (OnMarginRowPaint) {
        Fire(OnMarginRowPaint, this, canvas, TRect{marginRect_.Left + 2, top - 1, marginRect_.Right - 1, bottom},
             row.Start, static_cast<int>(shown.size()));
    }
}

}  // namespace ryx
