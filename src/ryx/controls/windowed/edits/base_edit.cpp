/*
 * Keeps the text, caret, selection and single undo step of an edit control, and prepares the
 * rectangles and the bitmap it paints with. Positions count from 1, and the caret may stand one
 * past the last character. Typing aside, `Insert`, `Cut`, `Replace`, `Clear`, pasting and `Undo`
 * all end in `ReplaceSelection`, which saves the old text, changes it, reports the change and then
 * moves the caret. `SetText` goes round that path and drops the undo step. Each caret move passes
 * through `SetCursorPos`, where `FollowCaret` adjusts the selection before the event fires.
 */
#include <ryx/controls/windowed/edits/base_edit.h>

#include <ryx/foundation/core/ryx_application.h>
#include <ryx/foundation/styles/text_drawing.h>
#include <ryx/platform/runtime/text_positions.h>
#include <ryx/platform/runtime/user_locale.h>
#include <ryx/platform/ui/clipboard.h>
#include <ryx/platform/ui/screen.h>

#include <algorithm>
#include <cstring>

namespace ryx {
namespace {

constexpr unsigned char kCR = '\r';
constexpr unsigned char kLF = '\n';
constexpr int kAutoScrollInterval = 200;

}  // namespace

using enum TRYXEditMode;

void TRYXBaseEdit::Describe(TClassBuilder<TRYXBaseEdit>& edit) {
    using T = TRYXBaseEdit;
    edit.Declare("CharCase", &T::CharCase, &T::SetCharCase).Default(TEditCharCase::ecNormal);
    edit.Declare("Font3D", &T::Font3D, &T::SetFont3D);
    edit.Declare("MaxLength", &T::MaxLength, &T::SetMaxLength).Default(0);
    edit.Declare("HideSelection", &T::HideSelection, &T::SetHideSelection).Default(true);
    edit.Declare("AutoSelect", &T::AutoSelect, &T::SetAutoSelect).Default(false);
    edit.Declare("OEMConvert", &T::OEMConvert, &T::SetOEMConvert).Default(false);
    edit.Declare("ReadOnly", &T::ReadOnly, &T::SetReadOnly).Default(false);
    edit.Declare("Text", &T::Text, &T::SetText);

    edit.Publish("About");
    edit.Property("HighlightBack", &T::HighlightBack, &T::SetHighlightBack).Default(clHighlight);
    edit.Property("HighlightText", &T::HighlightText, &T::SetHighlightText).Default(clHighlightText);
    edit.Publish("Bevel");
    edit.Property("FocusOnMouseAbove", &T::FocusOnMouseAbove, &T::SetFocusOnMouseAbove).Default(false);
    edit.Property("Caret", &T::Caret, [](T& self, const TRYXCaret& caret) { self.Caret().Assign(caret); });
    edit.Publish("Color").Default(clWhite);
    edit.Publish("Ctl3D");
    // Stored whatever it is: the edit starts with the I-beam, so a default one would come back as that.
    edit.Publish("Cursor").NoDefault();
    edit.Publish("DragCursor", "DragMode", "Enabled", "Flat", "Hint", "ImageList", "ImageIndex", "ImeMode", "ImeName",
                 "ListIndex", "ParentColor", "ParentCtl3D", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder");
    edit.Publish("TabStop").Default(true);
    edit.Publish("Tag", "Transparent", "Visible");

    edit.Event("OnCursorPosChanged", &T::OnCursorPosChanged);
    edit.Event("OnTextChangedAt", &T::OnTextChangedAt);
    edit.Event("OnChange", &T::OnChange);
    edit.Event("OnModified", &T::OnModified);
    edit.Publish("OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown",
                 "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag", "OnAfterEnter",
                 "OnAfterExit", "OnMouseEnter", "OnMouseExit", "OnMouseWheel");
}

TRYXBaseEdit::TRYXBaseEdit(const TInit& init) : TRYXCustomBevelPanel(init) {
    // The panel it derives from may hold other controls; an edit must not.
    SetControlStyle(TControlStyleFlag::csAcceptsControls, false);
    SetHeight(21);
    Bevel().SetMode(TRYXBevelMode::bmWindows);
    SetCursor(crIBeam);
    SetColor(clWhite);
    SetTabStop(true);
    delimiters_.set(' ');
    font3D_.OnChange = {this, &TRYXBaseEdit::Change};
    // Without a timer to spare, selecting with the mouse simply does not scroll the text.
    autoScroll_.TryAcquire(kAutoScrollInterval);
}

void TRYXBaseEdit::BeforeDestruction() {
    // The screen cursor belongs to the whole application, so an edit destroyed in the middle of a
    // mouse selection has to give it back.
    if (dragging_) Screen().SetCursor(savedCursor_);
    dragging_ = false;
    buffer_.reset();
    Inherited::BeforeDestruction();
}

void TRYXBaseEdit::Loaded() {
    Inherited::Loaded();
    Perform(CM_FONTCHANGED);
}

// Text and selection

unsigned char TRYXBaseEdit::At(int position) const {
    // Unsigned, so that a character above 127 gives a valid index into `delimiters_`.
    return CharAt(text_, position);
}

bool TRYXBaseEdit::IsDelimiter(int position) const {
    // Positions outside the text are no delimiters, so the word loops need their own bounds to
    // stop.
    return position >= 1 && position <= GetLength() && delimiters_[At(position)];
}

int TRYXBaseEdit::ClampedSelStart() const {
    return ClampPosition(text_, selStart_);
}

int TRYXBaseEdit::ClampedSelLength() const {
    // The stored length may reach past the text and is cut when read. In a text of 5 characters
    // with the start at 4, at most 5 + 1 - 4 = 2 can be selected.
    return std::clamp(selLength_, 0, GetLength() + 1 - ClampedSelStart());
}

std::string TRYXBaseEdit::SelText() const {
    return std::string(CopyAt(text_, ClampedSelStart(), ClampedSelLength()));
}

void TRYXBaseEdit::SetSelLength(int length) {
    selLength_ = length;
    DrawText(-1);
}

void TRYXBaseEdit::SelectAll() {
    selStart_ = 1;
    selLength_ = GetLength();
    DrawText(-1);
}

void TRYXBaseEdit::Clear() {
    SelectAll();
    SetSelText({});
}

/// A form file gives `MaxLength` before the text, which it does not cut.
void TRYXBaseEdit::SetText(const std::string& text) {
    // The same text again keeps the caret, the selection and the undo step as they are.
    if (text == text_) return;
    const bool limited = maxLength_ > 0 && !IsLoading();
    text_ = limited ? text.substr(0, static_cast<std::size_t>(maxLength_)) : text;
    // The saved text belongs to the contents just replaced.
    ClearUndo();
    SetCursorPos(1);
    SetSelLength(0);
    SetNewText();
}

void TRYXBaseEdit::SetModified(bool modified) {
    modified_ = modified;
    Fire(OnModified, this);
}

void TRYXBaseEdit::SetFont3D(const TRYX3DCaption& font3D) {
    font3D_.Assign(font3D);
    Perform(CM_FONTCHANGED);
}

bool TRYXBaseEdit::ModeHas(TRYXEditMode mode) {
    return RYXApplication().EditMode().Contains(mode);
}

void TRYXBaseEdit::SetCursorPos(int position) {
    // `FollowCaret` needs the place the caret left to tell which end of the selection is the
    // anchor.
    previousPos_ = cursorPos_;
    cursorPos_ = ClampPosition(text_, position);
    FollowCaret();
    CursorPosChanged();
}

/// The selection grows and shrinks with the caret from its anchor, the end that the caret left, while Shift is held
/// or the mouse selects; otherwise it collapses at the caret.
void TRYXBaseEdit::FollowCaret() {
    // Typing and dragging set the selection themselves; `ReplaceSelection` puts its start at the
    // caret when it is done.
    if (typing_ || dragging_) return;
    const int before = previousPos_;
    const int now = cursorPos_;
    int start = ClampedSelStart();
    int length = ClampedSelLength();
    if (!ModeHas(emShift) && !extending_) {
        length = 0;
        start = now;
    } else if (length == 0) {
        // A new selection spans the way the caret went: from 5 to 2 it starts at 2 with length 3.
        length = std::abs(before - now);
        if (now < before) start = now;
    } else if (start < now && now < start + length) {
        // The caret moved inwards, so the end it came from follows. With start 3 and length 5,
        // going from 3 to 5 leaves start 5 and length 3; going from 8 to 6 leaves start 3 and
        // length 3.
        if (now > before) {
            length = start + length - now;
            start = now;
        } else {
            length = now - start;
        }
    } else if (now >= start + length && start < now) {
        // The caret is at or past the right end. If it came from there, the start is the anchor
        // and the length grows. If it came from the left end, it jumped across and the old right
        // end is the anchor: start 3, length 2 and a move from 3 to 9 give start 5, length 4.
        if (start < before) {
            length = now - start;
        } else {
            start += length;
            length = now - start;
        }
    } else if (start == before) {
        // The left end moves further left while the right one stays: start 5, length 2 and a move
        // from 5 to 3 give start 3, length 4.
        length += start - now;
        start = now;
    } else {
        // The caret crossed from the right end to the left, so the old start becomes the new right
        // end: start 5, length 2 and a move from 7 to 3 give start 3, length 2.
        length = start - now;
        start = now;
    }
    selStart_ = start;
    selLength_ = length;
}

void TRYXBaseEdit::SetSelText(std::string value) {
    ReplaceSelection(std::move(value), true);
}

std::pair<int, int> TRYXBaseEdit::WholeSelection() const {
    // Widens a selection that cuts a CR LF pair. In "a", CR, LF, "b", either the CR alone or the
    // LF alone becomes start 2, length 2. An empty selection is returned as it is.
    int start = ClampedSelStart();
    int length = ClampedSelLength();
    if (length == 0) return {start, length};
    if (At(start + length - 1) == kCR && At(start + length) == kLF) ++length;
    if (At(start) == kLF && At(start - 1) == kCR) {
        --start;
        ++length;
    }
    return {start, length};
}

/// Only typing overwrites: every other change without a selection inserts. A CR LF pair is taken or left whole, and
/// a lone CR or LF is a character like any other.
bool TRYXBaseEdit::ReplaceSelection(std::string value, bool limited) {
    // A refusal here or by `BeforeChangeText` leaves the text, the selection and the undo step
    // alone.
    if (!AllowedOperation(value)) return false;
    if (oemConvert_ && !value.empty()) value = ThroughOEM(value);
    if (!BeforeChangeText()) return false;
    // `Undo` passes this very field as the new value, which is why `value` is taken by copy: it
    // would be overwritten here otherwise.
    undoText_ = text_;
    hasUndo_ = true;
    // Taken before the start may move back over a CR, so the event reports where the selection
    // itself began.
    const int changedAt = ClampedSelStart();

    auto [start, length] = WholeSelection();
    if (length == 0) {
        // A caret between CR and LF steps in front of the pair, so that an insertion does not
        // split it.
        if (At(start) == kLF && At(start - 1) == kCR) --start;
        if (typing_ && Overwriting()) length = At(start) == kCR && At(start + 1) == kLF ? 2 : 1;
    }
    // Called while the old characters are still in the text.
    HandleReplaceText(start, CopyAt(text_, start, length));
    DeleteAt(text_, start, length);
    selLength_ = 0;

    int caret = start;
    HandleInsertText(start, value);
    // Measured after the deletion, so the room of the replaced characters counts. With `MaxLength`
    // 10, a full text and 3 characters selected, 3 of 5 new ones fit.
    if (limited && maxLength_ > 0) value.resize(std::min(value.size(), RoomFor(value)));
    InsertAt(text_, value, start);
    caret += static_cast<int>(value.size());
    modified_ = true;

    // The change events fire here, with the new text in place but before the caret moves to its
    // end.
    ChangedText(changedAt);
    SetCursorPos(caret);
    BeginUpdate();
    SetSelLength(0);
    EndUpdate();
    // While typing, `FollowCaret` has not touched the start, so it is brought to the caret here.
    selStart_ = cursorPos_;
    return true;
}

/// How much of `value` fits below `MaxLength`, never ending between a CR and its LF.
std::size_t TRYXBaseEdit::RoomFor(std::string_view value) const {
    // A text loaded from a form file may exceed the limit, which leaves no room rather than a
    // negative one. With room for 2, the value "a", CR, LF is cut to 1, as the second place would
    // hold a CR without its LF.
    std::size_t room = static_cast<std::size_t>(std::max(maxLength_ - GetLength(), 0));
    if (room >= value.size()) return value.size();
    if (room > 0 && value[room - 1] == '\r' && value[room] == '\n') --room;
    return room;
}

std::string TRYXBaseEdit::ThroughOEM(std::string_view text) {
    std::string oem(text);
    // Going to the OEM character set and back shows what survives there: characters it lacks come
    // back as near equivalents. The ANSI functions may convert in place, as the length stays the
    // same.
    CharToOemBuffA(oem.data(), oem.data(), static_cast<DWORD>(oem.size()));
    OemToCharBuffA(oem.data(), oem.data(), static_cast<DWORD>(oem.size()));
    return oem;
}

void TRYXBaseEdit::SetSelTextBuf(const char* buffer) {
    // A null buffer counts as empty text and so deletes the selection.
    SetSelText(buffer ? std::string(buffer) : std::string());
}

int TRYXBaseEdit::GetSelTextBuf(char* buffer, int size) const {
    if (!buffer || size <= 0) return 0;
    const std::string selected = SelText();
    // `size` includes the closing zero: with size 4, "hello" gives "hel" and the result 3.
    const auto count = std::min(selected.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, selected.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

void TRYXBaseEdit::EndUpdate() {
    if (updateCount_ > 0) {
        --updateCount_;
        return;
    }
    DrawText(-1);
}

// Clipboard and undo

void TRYXBaseEdit::CopyToClipboard() {
    Clipboard().SetAsText(SelText());
}

void TRYXBaseEdit::CutToClipboard() {
    // Copied first, since the deletion leaves nothing selected.
    CopyToClipboard();
    SetSelText({});
}

void TRYXBaseEdit::PasteFromClipboard() {
    SetSelText(Clipboard().AsText());
}

void TRYXBaseEdit::Undo() {
    if (!CanUndo()) return;
    const int caret = cursorPos_;
    SelectAll();
    // The limit is off, so a longer text that was there before comes back whole. The call saves
    // the present text in turn, so a second `Undo` brings the undone change back.
    ReplaceSelection(undoText_, false);
    SetCursorPos(caret);
}

void TRYXBaseEdit::ClearUndo() {
    undoText_.clear();
    hasUndo_ = false;
}

// Ranges

std::string TRYXBaseEdit::Copy(int position, int count) const {
    return std::string(CopyAt(text_, position, count));
}

void TRYXBaseEdit::Insert(int position, std::string_view text) {
    // Dropping the selection first makes this a pure insertion that replaces nothing.
    SetSelLength(0);
    SetSelStart(position);
    SetSelText(std::string(text));
}

void TRYXBaseEdit::Add(std::string_view text) {
    // Since it sets the whole text, a successful addition also clears the undo step and puts the
    // caret at 1.
    SetText(text_ + std::string(text));
}

std::string TRYXBaseEdit::Cut(int position, int count) {
    SetSelStart(position);
    SetSelLength(count);
    std::string cut = SelText();
    SetSelText({});
    return cut;
}

void TRYXBaseEdit::Replace(int position, int count, std::string_view text) {
    // The caller's selection is put back by its numbers, not moved along with the text; if the
    // text became shorter, it is clamped when read.
    const int start = selStart_;
    const int length = selLength_;
    SetSelStart(position);
    SetSelLength(count);
    SetSelText(std::string(text));
    SetSelStart(start);
    SetSelLength(length);
}

void TRYXBaseEdit::Upper(int position, int count) {
    Replace(position, count, AnsiUpperCase(CopyAt(text_, position, count)));
}

void TRYXBaseEdit::Lower(int position, int count) {
    Replace(position, count, AnsiLowerCase(CopyAt(text_, position, count)));
}

// Words and paragraphs

/// The start and the length of the word at the caret, or of the word that ends just before a delimiter there.
std::pair<int, int> TRYXBaseEdit::CurrentWord() const {
    // In "ab cd" a caret at 4 gives start 4, length 2. At 3, on the space, the search begins one
    // to the left and gives "ab" with start 1, length 2.
    int first = cursorPos_;
    if (IsDelimiter(first)) --first;
    while (first > 1 && !IsDelimiter(first)) --first;
    if (first != 1) ++first;
    int last = cursorPos_;
    while (last < GetLength() + 1 && !IsDelimiter(last)) ++last;
    return {first, last - first};
}

void TRYXBaseEdit::SelectCurrentWord() {
    if (text_.empty()) return;
    const auto [start, length] = CurrentWord();
    selStart_ = start;
    SetSelLength(length);
}

std::string TRYXBaseEdit::GetCurrentWord() const {
    if (text_.empty()) return {};
    const auto [start, length] = CurrentWord();
    return Copy(start, length);
}

void TRYXBaseEdit::GotoNextWord() {
    int position = cursorPos_;
    // Without this step a caret on a delimiter would not move. The target is the next delimiter or
    // the end of the text, not the start of a word: in "ab cd" the caret goes from 1 to 3 and then
    // to 6.
    if (IsDelimiter(position) && position < GetLength()) ++position;
    while (position <= GetLength() && !IsDelimiter(position)) ++position;
    SetCursorPos(position);
}

void TRYXBaseEdit::GotoPrevWord() {
    int position = cursorPos_;
    // Steps off the delimiter as `GotoNextWord` does, but to the left: in "ab cd" the caret goes
    // from 6 to 3 and then to 1.
    if (IsDelimiter(position) && position > 1) --position;
    while (position > 1 && !IsDelimiter(position)) --position;
    SetCursorPos(position);
}

void TRYXBaseEdit::SelectRightWord() {
    int last = cursorPos_;
    while (last < GetLength() && !IsDelimiter(last)) ++last;
    // The delimiter itself stays out: in "ab cd" from 1, the search stops at 3 and the selection
    // has length 2. A caret on a delimiter selects nothing.
    if (IsDelimiter(last)) --last;
    selStart_ = cursorPos_;
    SetSelLength(last - cursorPos_ + 1);
}

void TRYXBaseEdit::SelectLeftWord() {
    int first = cursorPos_;
    while (first >= 2 && !IsDelimiter(first)) --first;
    // The word starts after the delimiter found: in "ab cd" from 6, the search stops at 3 and
    // selects start 4, length 2.
    if (IsDelimiter(first)) ++first;
    selStart_ = first;
    SetSelLength(cursorPos_ - first);
}

void TRYXBaseEdit::GotoParaStart() {
    // Looks at the character before the caret, so it stops just behind an LF. `GotoParaEnd` stops
    // on the CR instead, which keeps the caret in front of the pair.
    int position = cursorPos_;
    while (position >= 2 && At(position - 1) != kLF) --position;
    SetCursorPos(position);
}

void TRYXBaseEdit::GotoParaEnd() {
    int position = cursorPos_;
    while (position < GetLength() + 1 && At(position) != kCR) ++position;
    SetCursorPos(position);
}

int TRYXBaseEdit::CountWords() const {
    int words = 0;
    bool inWord = false;
    for (int position = 1; position <= GetLength(); ++position) {
        const bool delimiter = IsDelimiter(position);
        // A word counts at its first character, so several delimiters in a row do not add empty
        // words.
        if (!delimiter && !inWord) ++words;
        inWord = !delimiter;
    }
    return words;
}

// Hooks and painting

void TRYXBaseEdit::Change(TObject*) {
    Invalidate();
}

void TRYXBaseEdit::CursorPosChanged() {
    SetCaret();
    Fire(OnCursorPosChanged, this);
}

void TRYXBaseEdit::ChangedText(int at) {
    DrawText(cursorPos_);
    // `OnChange` follows only if firing the first event returned true.
    if (Fire(OnTextChangedAt, this, at)) Fire(OnChange, this);
}

int TRYXBaseEdit::RowHeight(std::string_view text) {
    using enum TRYXThreeDStyle;
    const bool shadowed = IsOneOf(font3D_.Style(), tdSunkenShadow, tdRaisedShadow, tdShadow);
    // A shadow reaches below the letters, so the row grows by its depth: 13 high with a depth of 2
    // makes 15.
    return Canvas().TextHeight(text) + (shadowed ? font3D_.ShadowDepth() : 0);
}

int TRYXBaseEdit::RowWidth(std::string_view text) {
    if (text.empty()) return 0;
    return RYXDrawTextCalcExt(Canvas(), text, &font3D_, TRect(), Font()).Width();
}

void TRYXBaseEdit::SetRYXCaretPos(int x, int y) {
    using enum TRYXCaretStyles;
    // These two styles sit near the bottom of the row instead of its top. With a text height of
    // 16, the first moves down by 13; the second, with a caret height of 2, by 12.
    if (caret_.Style() == csUnder) y += Canvas().TextHeight("Qp") - 3;
    if (caret_.Style() == csUnderBlock) y += Canvas().TextHeight("Qp") - caret_.Height() - 2;
    caret_.Caret().MoveTo({x, y});
}

TCanvas& TRYXBaseEdit::DrawingCanvas() {
    // Until the first `Paint` has made the bitmap, drawing goes straight to the window.
    return buffer_ ? buffer_->Canvas() : static_cast<TCanvas&>(Canvas());
}

void TRYXBaseEdit::ShowBuffer(const TRect& rect) {
    // The bitmap has the size of the client area, so the same rectangle serves as source and
    // target.
    if (buffer_) Canvas().CopyRect(rect, buffer_->Canvas(), rect);
}

void TRYXBaseEdit::RepaintBack(const TRect& rect) {
    TCanvas& canvas = DrawingCanvas();
    // The point is the place of `rect` in the parent's coordinates. If no background was drawn,
    // the edit's own colour fills the area.
    if (CheckOptimized() && BackDrawArea(canvas, rect, BoundsRect().TopLeft() + rect.TopLeft())) return;
    canvas.Brush().Set(Color());
    canvas.FillRect(rect);
}

void TRYXBaseEdit::Paint() {
    if (updateCount_ > 0 || IsLoading()) return;
    Inherited::Paint();
    // The rectangles build on each other: the inside of the bevel, one pixel less for painting,
    // then the text area. `ModifyPaintRect` must run before the copy to `textRect_`, and
    // `ModifyTextRect` after it.
    bevelRect_ = ClientRect().Inflated(-BevelExt(), -BevelExt());
    paintRect_ = bevelRect_.Inflated(-1, -1);
    ModifyPaintRect();
    textRect_ = paintRect_;
    if (!buffer_) buffer_ = std::make_unique<TBitmap>();
    // Set on each paint, so the bitmap follows a change of size before anything is drawn into it.
    buffer_->SetSize(ClientRect().Size());
    RepaintBack(paintRect_);
    ModifyTextRect();
    SetCaret();
}

}  // namespace ryx
