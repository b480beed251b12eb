#pragma once

#include <ryx/controls/windowed/edits/base_edit.h>
#include <ryx/controls/windowed/memo/margin_object.h>
#include <ryx/controls/windowed/memo/memo_paragraphs.h>
#include <ryx/controls/windowed/memo/memo_rows.h>
#include <ryx/controls/windowed/memo/memo_strings.h>
#include <ryx/controls/windowed/scrolling/scroll_bar.h>
#include <ryx/platform/graphics/pen.h>

#include <array>
#include <memory>
#include <vector>

namespace ryx {

namespace memo {

/// Which scroll bars a memo shows. `skAuto` shows the vertical bar while the rows do not fit, and the horizontal
/// one while lines are not wrapped.
RYX_ENUM(TRYXScrollBarKind, skHorizontal, skVertical, skBoth, skAuto, skNone);

}  // namespace memo

/// `rect` is the margin beside the row, which begins at `firstChar` and shows `length` characters.
using TRYXOnMarginRowPaint =
    TEvent<void(TObject* sender, TCanvas& canvas, const TRect& rect, int firstChar, int length)>;

/// The kit's multi-line editor. It shows the one text of the base edit in rows: a line longer than the text is wide
/// wraps after a word (always, when the text is centred or right-aligned), optionally on ruled lines, beside an
/// optional margin, with scroll bars of its own.
///
/// Lines are the paragraphs between line breaks, counted from 0; rows are what shows, counted from 1. Only the rows
/// in view are laid out at each drawing; the rows of the whole text are kept paragraph by paragraph, so that neither
/// a keystroke nor a paint walks the text. The view's row starts are those of the latest drawing: `RowStart(0)` is
/// where the first row in view begins, and the last written entry lies 2 beyond the text's end when the end is in
/// view.
class RYX_API TRYXCustomMemo : public TRYXBaseEdit {
    RYX_CLASS(TRYXCustomMemo, TRYXBaseEdit)
    static void Describe(TClassBuilder<TRYXCustomMemo>&);

public:
    explicit TRYXCustomMemo(const TInit& init);

    TRYXMemoStrings& Lines() { return *lines_; }
    const TRYXMemoStrings& Lines() const { return *lines_; }
    /// Takes the text of `lines`, and starts the view and the caret at the top.
    void SetLines(const TRYXMemoStrings& lines);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
    /// Whether TAB is typed into the memo rather than moving the focus.
    bool WantTabs() const { return wantTabs_; }
    void SetWantTabs(bool want) { wantTabs_ = want; }
    /// Kept for the form file; Enter always breaks the line.
    bool WantReturns() const { return wantReturns_; }
    void SetWantReturns(bool want) { wantReturns_ = want; }
    /// Whether the rows stand on ruled lines, drawn with `LineStyle`.
    bool Lined() const { return lined_; }
    void SetLined(bool lined);
    TPen& LineStyle() { return lineStyle_; }
    const TPen& LineStyle() const { return lineStyle_; }
    void SetLineStyle(const TPen& pen);
    TRYXMarginObject& Margin() { return margin_; }
    const TRYXMarginObject& Margin() const { return margin_; }
    void SetMargin(const TRYXMarginObject& margin) { margin_.Assign(margin); }
    /// 1 .. 128; another value is ignored. Setting it measures the font again.
    int TabChars() const { return tabChars_; }
    void SetTabChars(int count);

    memo::TRYXScrollBarKind ScrollBars() const { return scrollBars_; }
    void SetScrollBars(memo::TRYXScrollBarKind bars);
    /// The settings that the bars take.
    TRYXScrollBarObject& HorizScrollBar() { return horizSettings_; }
    const TRYXScrollBarObject& HorizScrollBar() const { return horizSettings_; }
    void SetHorizScrollBar(const TRYXScrollBarObject& settings);
    TRYXScrollBarObject& VertScrollBar() { return vertSettings_; }
    const TRYXScrollBarObject& VertScrollBar() const { return vertSettings_; }
    void SetVertScrollBar(const TRYXScrollBarObject& settings);
    /// The bars themselves, while `ScrollBars` asks for them.
    TRYXScrollBar* HorizontalBar() const { return horizBar_; }
    TRYXScrollBar* VerticalBar() const { return vertBar_; }

    // Rows

    /// The row ends of the whole text: one less than its rows.
    int RowCount() const { return rowCount_; }
    /// The number of the first row in view, from 1.
    int TopRow() const { return topRow_; }
    /// The number of the caret's row, from 1.
    int CurrentRow() const { return currentRow_; }
    int GetRowNr() const { return currentRow_; }
    /// How far the widest line reaches beyond the text's width, in pixels.
    int HorzRange() const { return horzRange_; }
    /// How many view entries the latest drawing wrote: the rows drawn and one, or two once the text's end showed.
    int VisibleRows() const { return visibleRows_; }
    /// Where the first row in view begins.
    int FirstVisiblePos() const { return firstVisiblePos_; }
    /// The view entry `index`; 0 beyond those written.
    int RowStart(int index) const;
    /// The width of each character code in the memo's font, with TAB's entry the tab step.
    const std::array<int, 256>& CharWidths() const { return measure_.Widths; }

    /// The width of `text` by `CharWidths`.
    int RowWidth(std::string_view text) const;
    int RowHeight(std::string_view text) override;
    /// From a row start to the start of the next row, ending at `end` at the latest.
    void GetNextLine(int& position, int end);
    /// From a row start to the start of the row before, not before `low`.
    void GetPrevLine(int& position, int low);
    /// The row ends in `text`, in the memo's width. A broken line wider than the text raises `HorzRange`.
    int CountRows(std::string_view text);
    /// The start of the row that holds `position`, with `row` its number; 1 and 0 for an empty text.
    int CalcCharRowStart(int position, int& row);
    /// Walks `rows` rows from the text's start, and makes the row reached the first in view. 0 for a number beyond
    /// the text.
    int CalcRowNr(int rows);
    /// The number of the row that holds character `position`; 0 outside the text.
    int CalcRowFromChar(int position);
    /// The index of the view entry whose row holds `position`, `VisibleRows` + 1 when none does. The caret after a
    /// final line break belongs to the empty row after it.
    int GetRow(int position) const;
    /// The caret's column from 1, and the characters of its row with the line break.
    int GetColumn() const;
    int GetColumns() const;

    // Lines

    /// The first position of line `index` and its characters without the line break; after the last line, length
    /// + 1 and 0.
    void GetLineParas(int index, int& start, int& length) const;
    std::string GetLine(int index) const;
    /// Replaces the characters of the line; its line break stays.
    void SetLine(int index, std::string_view line);
    /// Makes `line` line `index`.
    void InsertAtLine(int index, std::string_view line);
    void DeleteLine(int index);
    void MoveLine(int from, int to);
    void ExchangeLines(int first, int second);
    /// Appends a line through `Text`: the caret goes to 1, and there is no undo.
    void AddLine(std::string_view line);
    /// Starts the view and the caret at the top, then loads the file's bytes as they stand. A file that cannot be
    /// opened raises, and leaves the text as it was.
    void LoadFromFile(const std::string& path);
    void SaveToFile(const std::string& path) const;

    // View

    /// Scrolls until the caret's row is in view.
    void MakeCursorVisible();
    void ScrollUp(int rows);
    void ScrollDown(int rows);
    void PaintMargin(TCanvas& canvas);

    TRYXOnMarginRowPaint OnMarginRowPaint;
    TNotifyEvent OnCurrentRowChanged;
    TNotifyEvent OnRowCountChanged;

protected:
    int CalcMouseRow(int x) override;
    int CalcMouseCol(int y) override;
    void SetCaret() override;
    void SetNewText() override;
    void GetNewText() override {}
    void DrawText(int at) override;
    int CalcMousePos(TPoint point) override;
    void CursorPosChanged() override;
    void ChangedText(int at) override;
    void HandleReplaceText(int position, std::string_view text) override;
    void ModifyTextRect() override;
    void ModifyPaintRect() override;
    void GetCommandKey(WORD& key, TShiftState shift) override;

    void Loaded() override;
    void Paint() override;
    void AlignControls(TControl* control, TRect& rect) override;
    void DoMouseWheel(int x, int y, int delta) override;
    LRESULT WantedKeys(WPARAM key, LRESULT classWants) override;
    void Dispatch(TMessage& message) override;
    void BeforeDestruction() override;
    void GetChange(TObject* sender) override;

    /// Called by `Loaded`; nothing to do here.
    void InitScrollBars() {}

private:
    // Stored row state; each keeps its bar in step.
    void SetRowCount(int count);
    void SetTopRow(int row);
    void SetHorzRange(int range);
    void SetHorzOffset(int offset);
    void SetCurrentRow(int row);

    bool WrapMode() const { return wordWrap_ || alignment_ != TAlignment::taLeftJustify; }
    /// The measure of the latest text rectangle.
    void UpdateMeasure();
    void MeasureFont();
    /// Counts the rows of the whole text again, after a change of width, font or wrapping.
    void Recount();
    void LayoutChanged();
    /// The x where a row of this width begins.
    int RowLeft(int width) const;
    /// The rows that the latest drawing showed.
    int RowsDrawn() const;
    /// Whether the view scrolls sideways: lines are not wrapped.
    bool Sideways() const;
    /// The position under `x` in the view's row `row`, counted from 1.
    int PositionInRow(int row, int x) const;
    int RowUnder(int y);
    /// The width of the characters `from` .. `to` - 1.
    int WidthBetween(int from, int to) const;
    /// The number of the row that begins at `position`, a row start.
    int RowNumberOf(int position);

    TRYXScrollBar* MakeBar(TRYXScrollBarKind kind);
    void FreeBar(TRYXScrollBar*& bar);
    void UpdateBarVisibility();
    void UpdateVertRange();
    /// The whole rows that the text rectangle holds.
    int RowsThatFit();
    void DoOnVScroll(TObject* sender, TScrollCode code, int& position);
    void DoOnHScroll(TObject* sender, TScrollCode code, int& position);
    /// Places the caret after a scroll bar moved the view: a caret out of view is hidden rather than followed.
    void CaretAfterBar();
    void CaretAfterDrawing();
    bool CaretBelowView();
    void PlaceCaret();

    void DrawRow(TCanvas& canvas, const TRect& rows, const TRYXRow& row, int top, int bottom);
    void RepaintRuled(const TRect& text, int top);

    /// The memo's own step for a key, before the base edit's; false when the key is to be ignored altogether.
    bool MemoKey(WORD key);
    void PageKey(bool down);
    void StepOffLineFeed();
    void AnswerGetLine(TMessage& message) const;
    void AnswerPosFromChar(TMessage& message);

    TRYXScrollBar* horizBar_ = nullptr;
    TRYXScrollBar* vertBar_ = nullptr;
    TRYXScrollBarObject horizSettings_;
    TRYXScrollBarObject vertSettings_;
    memo::TRYXScrollBarKind scrollBars_ = memo::TRYXScrollBarKind::skNone;
    std::unique_ptr<TRYXMemoStrings> lines_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    int topRow_ = 1;
    int rowCount_ = 0;
    int currentRow_ = 0;
    int horzRange_ = 0;
    int visibleRows_ = 0;
    int firstVisiblePos_ = 1;
    bool barScroll_ = false;
    /// Whether a scroll bar moved the view since the caret last moved.
    bool viewByBar_ = false;
    bool placingCaret_ = false;
    bool lined_ = false;
    bool wantTabs_ = false;
    bool wantReturns_ = true;
    bool wordWrap_ = true;
    TRYXMarginObject margin_;
    TRect marginRect_;
    TPen lineStyle_;
    int tabChars_ = 8;
    TRYXRowMeasure measure_;
    /// The view's row starts, as many as the text rectangle's height has room for.
    std::vector<int> rowStarts_;
    int rowsWritten_ = 0;
    /// Whether the latest drawing reached the end of the text.
    bool endInView_ = false;
    TRYXMemoParagraphs paragraphs_;
    /// Whether the paragraphs were laid out in the current measure, and the font measured at all.
    bool paragraphsFresh_ = false;
    bool fontMeasured_ = false;
    /// Set by the base's `Paint` once it has laid out the rectangles.
    bool painted_ = false;
    /// The change that `HandleReplaceText` announced, for `ChangedText` to lay out.
    struct TPendingChange {
        int At = 0;
        int Removed = 0;
        int OldLength = 0;
        bool Open = false;
        /// Whether it lies wholly before the first row in view.
        bool BeforeView = false;
    } pending_;
};

/// The memo as it is placed on a form.
class RYX_API TRYXMemo : public TRYXCustomMemo {
    RYX_CLASS(TRYXMemo, TRYXCustomMemo)
    static void Describe(TClassBuilder<TRYXMemo>&);

public:
    explicit TRYXMemo(const TInit& init) : TRYXCustomMemo(init) {}
};

}  // namespace ryx
