#pragma once

#include <ryx/controls/windowed/edits/custom_caret.h>
#include <ryx/foundation/controls/ryx_panel.h>
#include <ryx/foundation/core/pool_timer.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/foundation/styles/caption_effects.h>
#include <ryx/platform/ui/edit.h>

#include <bitset>
#include <memory>
#include <string>
#include <string_view>

namespace ryx {

/// Where a search begins: at the first character, at the last, or at the caret.
RYX_ENUM(TRYXSearchStart, stTop, stBottom, stCursor);
RYX_ENUM(TRYXSearchDirection, sdDown, sdUp);

/// The characters that end a word, by their code.
using TRYXDelimiters = std::bitset<256>;

/// `at` is where the selection began before the change.
using TRYXTextChangeEvent = TEvent<void(TObject* sender, int at)>;

/// The base of the kit's editors, which keep their whole text as one string and draw it themselves.
///
/// Positions count characters from 1; the caret lies in 1 .. length + 1, and a selection covers `SelLength` characters
/// from `SelStart`. A line break is CR LF, two characters, and the editing rules keep the caret and the selection from
/// splitting it. Every change passes through `SetSelText`, and every caret move through `SetCursorPos`; they fire the
/// hooks that editors build on. The editors answer the Windows edit messages in the same convention: `EM_GETSEL` and
/// `EM_SETSEL` take a 1-based start and a length.
///
/// The insert or overwrite state and the modifier keys are those of `RYXApplication().EditMode()`, which all editors
/// share: Insert in one switches them all.
class RYX_API TRYXBaseEdit : public TRYXCustomBevelPanel {
    RYX_CLASS(TRYXBaseEdit, TRYXCustomBevelPanel)
    static void Describe(TClassBuilder<TRYXBaseEdit>&);

public:
    explicit TRYXBaseEdit(const TInit& init);

    /// The whole text. Setting it puts the caret at 1, and takes no undo snapshot; a text longer than `MaxLength` is
    /// cut.
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    int GetLength() const { return static_cast<int>(text_.size()); }

    /// The editing primitive: replaces the selection, or inserts at the caret (overwriting a character, or a line
    /// break, while typing in overwrite mode). Refused while `ReadOnly`. It takes the text as it was for `Undo`.
    void SetSelText(std::string value);
    std::string SelText() const;

    /// The stored start and length are those last set; where they are used, they are brought into the text.
    int SelStart() const { return selStart_; }
    void SetSelStart(int start) { selStart_ = start; }
    int SelLength() const { return selLength_; }
    /// Stores the length and redraws.
    void SetSelLength(int length);
    void SelectAll();
    void ClearSelection() { SetSelText({}); }
    /// Deletes the whole text, as the user would.
    virtual void Clear();

    /// The caret's position. A move extends the selection while Shift is held or the mouse is selecting.
    int CursorPos() const { return cursorPos_; }
    void SetCursorPos(int position);

    /// How many characters the user may enter; 0, or less, for no limit. A smaller limit does not cut the text.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length) { maxLength_ = length; }

    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool hide) { hideSelection_ = hide; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    /// Set by every change; the setter fires `OnModified`, whether the value changes or not.
    bool Modified() const { return modified_; }
    void SetModified(bool modified);
    /// Whether the whole text is selected when the edit gets the focus.
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool select) { autoSelect_ = select; }
    /// Whether each change is passed through the OEM code page and back, for text that will be a file name.
    bool OEMConvert() const { return oemConvert_; }
    void SetOEMConvert(bool convert) { oemConvert_ = convert; }
    /// Whether the edit takes the focus when the pointer comes onto it.
    bool FocusOnMouseAbove() const { return focusOnMouseAbove_; }
    void SetFocusOnMouseAbove(bool focus) { focusOnMouseAbove_ = focus; }

    /// The case that typed letters take.
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase charCase) { charCase_ = charCase; }

    TColor HighlightText() const { return highlightText_; }
    void SetHighlightText(TColor color) { highlightText_ = color; }
    TColor HighlightBack() const { return highlightBack_; }
    void SetHighlightBack(TColor color) { highlightBack_ = color; }

    /// Where words end, for the word operations and a whole-word search. At first the space alone.
    const TRYXDelimiters& Delimiters() const { return delimiters_; }
    void SetDelimiters(const TRYXDelimiters& delimiters) { delimiters_ = delimiters; }

    /// The 3D look of the text. A change repaints.
    TRYX3DCaption& Font3D() { return font3D_; }
    const TRYX3DCaption& Font3D() const { return font3D_; }
    void SetFont3D(const TRYX3DCaption& font3D);

    /// The caret's shape and blink rate.
    TRYXCaret& Caret() { return caret_; }
    const TRYXCaret& Caret() const { return caret_; }

    void CopyToClipboard();
    /// Copies, and then deletes unless `ReadOnly`.
    void CutToClipboard();
    void PasteFromClipboard();

    /// One level: `Undo` puts back the text from before the last change, and a second `Undo` undoes the first. There is
    /// nothing to undo after `ClearUndo`, or while the text has only been set through `Text`.
    void Undo();
    void ClearUndo();
    /// There is one level only, so it does nothing.
    void Redo() {}
    bool CanUndo() const { return hasUndo_; }

    /// Finds and selects the next match, asking whether to go on from the other end when it gets there. With
    /// `wholeWord`, the characters on both sides of a match must be `Delimiters` or the ends of the text.
    bool Search(std::string_view text, TRYXSearchStart start, bool matchCase, bool wholeWord,
                TRYXSearchDirection direction);
    /// Replaces the next match, or with `replaceAll` each match; with `confirm` it asks before each one. True when
    /// something was replaced.
    bool SearchAndReplace(std::string_view text, std::string_view replacement, TRYXSearchStart start, bool matchCase,
                          bool wholeWord, TRYXSearchDirection direction, bool confirm, bool replaceAll);

    /// The text's characters by position; see `SetSelText` for what the range operations do with the selection.
    std::string Copy(int position, int count) const;
    void Insert(int position, std::string_view text);
    /// Appends through `Text`: the caret goes to 1, and there is no undo.
    void Add(std::string_view text);
    std::string Cut(int position, int count);
    /// Keeps the selection as it was.
    void Replace(int position, int count, std::string_view text);
    void Upper(int position, int count);
    void Lower(int position, int count);

    /// Selects the word around the caret, which stays where it is.
    virtual void SelectCurrentWord();
    std::string GetCurrentWord() const;
    void SelectRightWord();
    void SelectLeftWord();
    /// To the delimiter after the word, or to length + 1.
    void GotoNextWord();
    /// To the delimiter before the word, or to 1.
    void GotoPrevWord();
    void GotoParaStart();
    void GotoParaEnd();
    /// The runs of characters that are not `Delimiters`.
    int CountWords() const;

    /// `SetSelText` of a zero-terminated text.
    void SetSelTextBuf(const char* buffer);
    /// Writes as much of the selection as fits into `size` bytes with its zero, and returns how many characters it
    /// wrote.
    virtual int GetSelTextBuf(char* buffer, int size) const;

    /// Between these, `Paint` does nothing, while `DrawText` still draws. `EndUpdate` without a `BeginUpdate` redraws.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();

    /// The width of a text in `Font` and `Font3D`.
    int RowWidth(std::string_view text);
    /// Where the text is drawn, as of the last paint.
    const TRect& TextRect() const { return textRect_; }

    /// Places the system caret for a row whose top is at `y`, lower for the styles that sit under the text.
    void SetRYXCaretPos(int x, int y);

    /// After each change made through `SetSelText`.
    TRYXTextChangeEvent OnTextChangedAt;
    /// After each caret move.
    TNotifyEvent OnCursorPosChanged;
    /// When `SetModified` is called.
    TNotifyEvent OnModified;
    /// After each change of the text, by the user or by the program.
    TNotifyEvent OnChange;

protected:
    /// The rectangle inside the bevel, and the part of it in which the editor paints. `ModifyPaintRect` and
    /// `ModifyTextRect` may move their edges.
    const TRect& BevelRect() const { return bevelRect_; }
    const TRect& PaintRect() const { return paintRect_; }
    void SetPaintRect(const TRect& rect) { paintRect_ = rect; }
    void SetTextRect(const TRect& rect) { textRect_ = rect; }

    /// What `DrawText` draws on: the buffer once the first `Paint` has made it, else the control itself.
    TCanvas& DrawingCanvas();
    /// Shows the part of the buffer that `rect` covers.
    void ShowBuffer(const TRect& rect);
    bool HasBuffer() const { return buffer_ != nullptr; }

    /// Whether the selection is to be drawn highlighted.
    bool SelectionShows() const { return selLength_ != 0 && !selectionHidden_; }
    /// Whether Shift, Ctrl or Alt was down at the last key of any editor.
    static bool ModeHas(TRYXEditMode mode);
    /// Whether typing replaces the character at the caret.
    static bool Overwriting() { return !ModeHas(TRYXEditMode::emInsert); }

    /// Puts back a text that an editor had before a change that it refuses, leaving the caret, the selection and the
    /// drawing as they are.
    void RestoreText(std::string text) { text_ = std::move(text); }

    /// The stored selection brought into the text: a start in 1 .. length + 1, a length that ends inside the text.
    int ClampedSelStart() const;
    int ClampedSelLength() const;

    /// The character at a position; 0 outside 1 .. length.
    unsigned char At(int position) const;
    /// Whether the character at a position is one of `Delimiters`; false outside 1 .. length.
    bool IsDelimiter(int position) const;

    /// The characters `OEMConvert` lets through.
    static std::string ThroughOEM(std::string_view text);

    // The editors fill these in.

    /// The low and the high word of the answer to `EM_CHARFROMPOS`, for the two coordinates of the point.
    virtual int CalcMouseRow(int x) = 0;
    virtual int CalcMouseCol(int y) = 0;
    /// Places the system caret for `CursorPos`, scrolling it into view.
    virtual void SetCaret() = 0;
    /// Hears of a change of `Font3D`; here it repaints.
    virtual void Change(TObject* sender);
    /// After the whole text has been replaced, and after `WM_SETTEXT`.
    virtual void SetNewText() = 0;
    /// After `WM_GETTEXT`.
    virtual void GetNewText() {}
    /// Draws the text; `at` is the position that changed, or -1 for all of it.
    virtual void DrawText(int at) = 0;
    /// The position before which a client point lies; positions beyond the visible part for a point outside the text.
    virtual int CalcMousePos(TPoint point) = 0;
    /// The height of a row of `text`, with its 3D shadow.
    virtual int RowHeight(std::string_view text);
    /// Here `SetCaret`, then `OnCursorPosChanged`.
    virtual void CursorPosChanged();
    /// Here `DrawText(CursorPos)`, then `OnTextChangedAt` and `OnChange`.
    virtual void ChangedText(int at);
    /// Asked before each change through `SetSelText`, after `AllowedOperation`; false refuses the change.
    virtual bool BeforeChangeText() { return true; }
    /// May change a text about to be inserted at `position`.
    virtual void HandleInsertText(int /*position*/, std::string& /*text*/) {}
    /// Hears of the text about to be removed from `position`.
    virtual void HandleReplaceText(int /*position*/, std::string_view /*text*/) {}
    /// Fills `rect` of the drawing canvas with the background.
    virtual void RepaintBack(const TRect& rect);
    /// Whether a change to `text` may be made; here, unless `ReadOnly`.
    virtual bool AllowedOperation(std::string_view /*text*/) { return !readOnly_; }
    /// Move the edges of the text within the paint rectangle, and of the paint rectangle within the bevel.
    virtual void ModifyTextRect() {}
    virtual void ModifyPaintRect() {}

    /// The editing keys: the arrows that the base knows, Home and End, Backspace and Delete, Insert, Escape and the
    /// clipboard's shortcuts. A key that is taken for good is set to 0.
    virtual void GetCommandKey(WORD& key, TShiftState shift);

    /// The focus builds the caret and shows the selection; leaving hides them.
    virtual void FocusEntered();
    virtual void FocusLeft();

    void Paint() override;
    void Loaded() override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void KeyUp(WORD& key, TShiftState shift) override;
    LRESULT WantedKeys(WPARAM key, LRESULT classWants) override;
    void MouseEnter() override;
    void Dispatch(TMessage& message) override;
    void BeforeDestruction() override;

    /// The horizontal scroll of a single line, in pixels.
    int ScrollOffset() const { return scrollOffset_; }
    void SetScrollOffset(int offset) { scrollOffset_ = offset; }

private:
    /// True when the change was made, false when it was refused.
    bool ReplaceSelection(std::string value, bool limited);
    /// The selection as a change takes it: with the other half of a CR LF pair that it would split.
    std::pair<int, int> WholeSelection() const;
    std::size_t RoomFor(std::string_view value) const;
    std::pair<int, int> CurrentWord() const;

    /// The selection after a caret move from `previousPos_` to `cursorPos_`.
    void FollowCaret();
    void TypeCharacter(char character);
    void TrackModifiers(TShiftState shift);

    void LeftButtonPressed();
    void MouseMoved(const TMessage& message);
    void LeftButtonReleased();
    /// A press may begin to drag the selected text; a tick of the auto-scroll may not.
    void CaretToMouse(bool press);
    /// Ends selecting or dragging with the mouse without dropping anything: the capture went elsewhere.
    void AbandonMouse();
    void AutoScrollTick(TObject* sender);
    void DropText();
    void ShowBuiltInMenu(TPoint point);

    bool AnswerEditMessage(TMessage& message);
    void AnswerGetLine(TMessage& message) const;

    bool WrapQuestion(TRYXSearchDirection direction);
    int SearchFrom(int position, std::string_view text, bool matchCase, bool wholeWord, TRYXSearchDirection direction);

    TPoint mousePoint_;
    TRYXCaret caret_{*this};
    TRYX3DCaption font3D_;
    TCursor savedCursor_ = crDefault;
    TRYXPoolTimer autoScroll_{*this, {this, &TRYXBaseEdit::AutoScrollTick}};
    std::unique_ptr<TBitmap> buffer_;
    std::string text_;
    std::string undoText_;
    TRYXDelimiters delimiters_;
    TRect bevelRect_;
    TRect paintRect_;
    TRect textRect_;
    int updateCount_ = 0;
    int previousPos_ = 1;
    int maxLength_ = 0;
    int selLength_ = 0;
    int cursorPos_ = 1;
    int selStart_ = 1;
    int scrollOffset_ = 0;
    TColor highlightText_ = clHighlightText;
    TColor highlightBack_ = clHighlight;
    TEditCharCase charCase_ = TEditCharCase::ecNormal;
    bool hasUndo_ = false;  ///< A change has left a snapshot, which `ClearUndo` has not dropped.
    bool dragging_ = false;
    bool focusOnMouseAbove_ = false;
    bool oemConvert_ = false;
    bool autoSelect_ = false;
    bool modified_ = false;
    bool readOnly_ = false;
    bool typing_ = false;
    bool hideSelection_ = true;
    bool extending_ = false;
    bool releasing_ = false;  ///< The left button's release is being handled, capture and all.
    bool selectionHidden_ = false;
};

}  // namespace ryx
