// How the kit's editors take the keyboard, the mouse and the Windows edit messages.

#include <ryx/controls/windowed/edits/base_edit.h>

#include <ryx/foundation/base/texts.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/runtime/text_positions.h>
#include <ryx/platform/runtime/user_locale.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/clipboard.h>
#include <ryx/platform/ui/control_messages.h>
#include <ryx/platform/ui/menu.h>
#include <ryx/platform/ui/menu_item.h>
#include <ryx/platform/ui/screen.h>

#include <algorithm>
#include <cstring>

namespace ryx {
namespace {

constexpr unsigned char kCR = '\r';
constexpr unsigned char kLF = '\n';
// Codes below this are control codes, such as Backspace (8), Tab (9), Enter (13) and Ctrl+A (1).
// `Dispatch` does not type them, so a key that `GetCommandKey` has handled is not inserted a
// second time as a character.
constexpr unsigned char kFirstPrintable = 32;

}  // namespace

using enum TRYXEditMode;

// Keys

void TRYXBaseEdit::TrackModifiers(TShiftState shift) {
    using enum TShiftKey;
    TRYXApplication& application = RYXApplication();
    // Replaces the three modifier flags and carries the rest of the shared mode over, so the
    // insert state survives a key press.
    application.SetEditMode(application.EditMode()
                                .With(emAlt, shift.Contains(ssAlt))
                                .With(emCtrl, shift.Contains(ssCtrl))
                                .With(emShift, shift.Contains(ssShift)));
}

// `TrackModifiers` must run before `GetCommandKey`, which ignores its own shift argument and reads
// the shared mode. A key that the inherited handler sets to 0 matches no command.
void TRYXBaseEdit::KeyDown(WORD& key, TShiftState shift) {
    Inherited::KeyDown(key, shift);
    TrackModifiers(shift);
    GetCommandKey(key, shift);
}

// A released Shift has to be recorded too, or later caret moves would go on extending the
// selection.
void TRYXBaseEdit::KeyUp(WORD& key, TShiftState shift) {
    Inherited::KeyUp(key, shift);
    TrackModifiers(shift);
}

// Adds to what the class wants, so that in a dialog the arrows move the caret instead of the
// focus.
LRESULT TRYXBaseEdit::WantedKeys(WPARAM key, LRESULT classWants) {
    return Inherited::WantedKeys(key, classWants) | DLGC_WANTCHARS | DLGC_WANTARROWS;
}

/// The modifiers are read from the shared edit mode, which the last key of any editor has set. The arrows step over a
/// CR LF pair as one character.
void TRYXBaseEdit::GetCommandKey(WORD& key, TShiftState) {
    if (!Enabled()) return;
    const bool shift = ModeHas(emShift);
    const bool ctrl = ModeHas(emCtrl);
    const bool alt = ModeHas(emAlt);
    // Kept for the comparison after the switch, which redraws when a key has changed the
    // selection's length.
    const int lengthBefore = selLength_;
    const auto consume = [&key](auto command) {
        command();
        key = 0;
    };
    switch (key) {
        case VK_INSERT:
            if (shift) {
                PasteFromClipboard();
            } else if (ctrl) {
                CopyToClipboard();
            } else if (!alt) {
                TRYXApplication& application = RYXApplication();
                // `Overwriting()` is the negation of `emInsert`, so storing it as the new value
                // flips the flag.
                application.SetEditMode(application.EditMode().With(emInsert, Overwriting()));
            }
            break;
        case VK_HOME: ctrl ? SetCursorPos(1) : GotoParaStart(); break;
        case VK_END: GotoParaEnd(); break;
        case VK_LEFT:
            if (cursorPos_ <= 1) break;
            // In "ab", CR, LF, "cd" the caret at 5 has LF at 4 and CR at 3, so it goes to 3. `At`
            // gives 0 outside the text, so looking two back near the start is harmless.
            SetCursorPos(cursorPos_ - (At(cursorPos_ - 1) == kLF && At(cursorPos_ - 2) == kCR ? 2 : 1));
            // With Ctrl the single step comes first, and the word move starts from the new
            // position.
            if (ctrl) GotoPrevWord();
            break;
        case VK_RIGHT:
            // The last place for the caret is length + 1, after the last character.
            if (cursorPos_ > GetLength() || text_.empty()) break;
            SetCursorPos(cursorPos_ + (At(cursorPos_) == kCR && At(cursorPos_ + 1) == kLF ? 2 : 1));
            if (ctrl) GotoNextWord();
            break;
        case VK_BACK:
            if (readOnly_) break;
            // The clamped length is asked, so a stored selection that lies wholly beyond the text
            // counts as none. Then the character before the caret becomes the selection: a caret
            // at 4 gives start 3, length 1. If that character is the LF of a pair, the change
            // takes its CR as well.
            if (ClampedSelLength() == 0) {
                if (cursorPos_ <= 1) break;
                selStart_ = cursorPos_ - 1;
                selLength_ = 1;
            }
            BeginUpdate();
            SetSelText({});
            EndUpdate();
            break;
        case VK_DELETE:
            // Shift+Delete is not held back by `readOnly_` here, because `CutToClipboard` checks
            // it and still copies.
            if (shift) {
                CutToClipboard();
            } else if (!readOnly_ && !text_.empty()) {
                if (selLength_ == 0) selLength_ = 1;
                SetSelText({});
            }
            break;
        case VK_ESCAPE:
            // The length goes first, with its redraw; then the empty selection is put at the
            // caret. The key is not set to 0, unlike the Ctrl shortcuts below.
            SetSelLength(0);
            selStart_ = cursorPos_;
            break;
        // Letter keys arrive as capital letters whether Shift is down or not, so one case is
        // enough for each shortcut.
        case 'A':
            if (ctrl) consume([this] { SelectAll(); });
            break;
        case 'C':
            if (ctrl) consume([this] { CopyToClipboard(); });
            break;
        case 'V':
            if (ctrl) consume([this] { PasteFromClipboard(); });
            break;
        case 'X':
            if (ctrl) consume([this] { CutToClipboard(); });
            break;
        default: break;
    }
    if (selLength_ != lengthBefore) DrawText(cursorPos_);
}

/// A held Shift must not turn the caret's step after a typed character into a selection.
void TRYXBaseEdit::TypeCharacter(char character) {
    std::string typed(1, character);
    if (charCase_ == TEditCharCase::ecUpperCase) typed = AnsiUpperCase(typed);
    if (charCase_ == TEditCharCase::ecLowerCase) typed = AnsiLowerCase(typed);
    typing_ = true;
    // `SetSelText` runs hooks and event handlers that may throw. A `typing_` left set would make
    // later changes and caret moves count as typing.
    try {
        SetSelText(std::move(typed));
    } catch (...) {
        typing_ = false;
        throw;
    }
    typing_ = false;
}

// Mouse

void TRYXBaseEdit::LeftButtonPressed() {
    // The focus comes first, so that `FocusEntered` has built the system caret before the press
    // moves it.
    if (!Focused() && CanFocus()) SetFocus();
    CaretToMouse();
    // The ticks go on until `LeftButtonReleased` stops them, and work from the last `mousePoint_`.
    autoScroll_.SetEnabled(true);
}

void TRYXBaseEdit::MouseMoved(const TMessage& message) {
    // Stored even when no button is down, and before the early return, since `CaretToMouse` reads
    // the point from here.
    mousePoint_ = message.Point();
    if (message.WParam != MK_LBUTTON) return;
    const int before = cursorPos_;
    // Makes the move extend the selection as a held Shift would; it is dropped at once so that
    // other moves do not.
    extending_ = true;
    SetCursorPos(CalcMousePos(mousePoint_));
    extending_ = false;
    if (cursorPos_ != before) DrawText(cursorPos_);
}

void TRYXBaseEdit::LeftButtonReleased() {
    // Stopped before the drop, since a tick moves the caret and `DropText` takes the caret as its
    // target.
    autoScroll_.Stop();
    if (dragging_) DropText();
}

/// A press strictly inside the selection begins to drag the selected text.
void TRYXBaseEdit::CaretToMouse() {
    const int lengthBefore = selLength_;
    const int position = CalcMousePos(mousePoint_);
    const int start = ClampedSelStart();
    // With start 3 and length 4, positions 4 to 6 begin a drag, while 3 and 7 just place the
    // caret. Testing `dragging_` keeps a tick during a drag from saving `crDrag` as the cursor to
    // put back.
    if (!dragging_ && start < position && position < start + ClampedSelLength()) {
        savedCursor_ = Screen().Cursor();
        dragging_ = true;
        Screen().SetCursor(crDrag);
    }
    SetCursorPos(position);
    if (selLength_ != lengthBefore) DrawText(cursorPos_);
}

/// While the button is held outside the text, each tick scrolls it by moving the caret further, and extends the
/// selection.
void TRYXBaseEdit::AutoScrollTick(TObject*) {
    // Without a selection a tick just moves the caret; once there is one, the tick extends it.
    extending_ = selLength_ != 0;
    CaretToMouse();
    extending_ = false;
}

/// The dragged text goes where the caret now is, counted after it has been taken out; the caret stands before it.
void TRYXBaseEdit::DropText() {
    Screen().SetCursor(savedCursor_);
    dragging_ = false;
    const int start = ClampedSelStart();
    const int length = ClampedSelLength();
    // Both ends count as inside, because dropping there would leave the text as it is. The drop
    // then becomes a plain click: nothing is selected and the caret stays.
    if (start <= cursorPos_ && cursorPos_ <= start + length) {
        selLength_ = 0;
        selStart_ = cursorPos_;
        DrawText(-1);
        return;
    }
    // The target and the text are taken now, because the deletion below changes both the caret and
    // the selection.
    int target = cursorPos_;
    std::string moved = SelText();
    SetSelText({});
    // In "abcdef" with "bc" selected, a drop at 6 becomes 4 once the text is "adef", and the
    // result is "adebcf". A target before the selection does not shift.
    if (target > start) target -= static_cast<int>(moved.size());
    // Between CR and LF the target steps back before the pair, so the insertion does not split it.
    if (At(target) == kLF && At(target - 1) == kCR) --target;
    SetCursorPos(target);
    SetSelText(std::move(moved));
    DrawText(target);
    SetCursorPos(target);
}

void TRYXBaseEdit::MouseEnter() {
    Inherited::MouseEnter();
    if (focusOnMouseAbove_ && !Focused() && CanFocus()) SetFocus();
}

/// The menu that an edit without a `PopupMenu` offers on a right click. The chosen command runs before it is freed.
void TRYXBaseEdit::ShowBuiltInMenu(TPoint point) {
    const bool selected = ClampedSelLength() != 0;
    auto& menu = Make<TPopupMenu>();
    const auto add = [&menu](const std::string& caption, bool enabled, auto command) {
        menu.AddItem(caption, command).SetEnabled(enabled);
    };
    add(IDS_UNDO, modified_, TNotifyEvent([this](TObject*) { Undo(); }));
    // A caption of "-" makes a separator line, which needs no command.
    add("-", true, TNotifyEvent());
    add(IDS_CUT, selected && !readOnly_, TNotifyEvent([this](TObject*) { CutToClipboard(); }));
    add(IDS_COPY, selected, TNotifyEvent([this](TObject*) { CopyToClipboard(); }));
    add(IDS_INSERT, Clipboard().HasFormat(CF_TEXT) && !readOnly_,
        TNotifyEvent([this](TObject*) { PasteFromClipboard(); }));
    add(IDS_DELETE, selected, TNotifyEvent([this](TObject*) { ClearSelection(); }));
    add("-", true, TNotifyEvent());
    add(IDS_SELECTALL, !text_.empty(), TNotifyEvent([this](TObject*) { SelectAll(); }));
    const TPoint onScreen = ClientToScreen(point);
    menu.Popup(onScreen.X, onScreen.Y);
    // Windows queues the chosen command as a message, so `Popup` can return before it has run. The
    // queue has to be emptied while the menu and its items still exist.
    Application().ProcessMessages();
    menu.Free();
}

// Focus

void TRYXBaseEdit::FocusEntered() {
    // A default caret is as tall as a row of text. "Qp" has both a capital and a descender, so it
    // measures the full height, and the font is assigned before measuring.
    if (caret_.Style() == TRYXCaretStyles::csDefault) {
        Canvas().Font().Assign(Font());
        caret_.SetDefaultHeight(static_cast<std::uint16_t>(RowHeight("Qp")));
    }
    // Windows has one caret for all windows of a thread, so it is made when the focus comes and
    // destroyed in `WM_KILLFOCUS`.
    caret_.BuildCaret();
    caret_.Enable();
    // A selection hidden while the edit was away shows again, even when `HideSelection` has been switched off since.
    if (hideSelection_ || autoSelect_ || selectionHidden_) {
        if (autoSelect_) SelectAll();
        selectionHidden_ = false;
        if (selLength_ != 0) DrawText(-1);
    }
    SetCaret();
}

void TRYXBaseEdit::FocusLeft() {
    if (hideSelection_ && selLength_ != 0) {
        // The flag must be set before the redraw, as `SelectionShows` reads it. The selection
        // itself is kept for `FocusEntered` to show again.
        selectionHidden_ = true;
        DrawText(-1);
    }
}

// Messages

void TRYXBaseEdit::Dispatch(TMessage& message) {
    if (AnswerEditMessage(message)) return;
    switch (message.Msg) {
        case WM_CHAR: {
            Inherited::Dispatch(message);
            const auto character = static_cast<unsigned char>(message.WParam);
            // `WParam` is read after the inherited handling, so a character that was set to 0
            // there is not typed. The unsigned type keeps codes from 128 up above the limit.
            if (message.WParam != 0 && character >= kFirstPrintable) TypeCharacter(static_cast<char>(character));
            return;
        }
        case WM_LBUTTONDOWN:
            mousePoint_ = message.Point();
            Inherited::Dispatch(message);
            return LeftButtonPressed();
        case WM_MOUSEMOVE: Inherited::Dispatch(message); return MouseMoved(message);
        case WM_LBUTTONUP: Inherited::Dispatch(message); return LeftButtonReleased();
        case WM_LBUTTONDBLCLK:
            Inherited::Dispatch(message);
            // The first click of the pair has already put the caret in the word. Painting is held
            // while the selection changes.
            BeginUpdate();
            SelectCurrentWord();
            EndUpdate();
            return DrawText(cursorPos_);
        case WM_RBUTTONUP:
            // An edit with its own menu, or one in the designer, leaves the right click to the
            // inherited handling.
            if (PopupMenu() || IsDesigning()) return Inherited::Dispatch(message);
            return ShowBuiltInMenu(message.Point());
        case WM_SETFOCUS: Inherited::Dispatch(message); return FocusEntered();
        case WM_KILLFOCUS:
            FocusLeft();
            Inherited::Dispatch(message);
            return caret_.DestroyCaret();
        case WM_SETTEXT:
            Inherited::Dispatch(message);
            SetNewText();
            return Change(nullptr);
        case WM_GETTEXT: Inherited::Dispatch(message); return GetNewText();
        // Answering 1 tells Windows that the background is done, which avoids the flicker of an
        // erase before each paint.
        case WM_ERASEBKGND: message.Result = 1; return;
        case WM_CLEAR: return SetSelText({});
        case WM_COPY: return CopyToClipboard();
        case WM_CUT: return CutToClipboard();
        case WM_PASTE: return PasteFromClipboard();
        default: return Inherited::Dispatch(message);
    }
}

/// The Windows edit messages, in the editors' convention: positions count from 1, and a selection is a start and a
/// length. Those that a single line has no use for answer 0.
bool TRYXBaseEdit::AnswerEditMessage(TMessage& message) {
    LRESULT& result = message.Result;
    switch (message.Msg) {
        case EM_GETSEL:
            if (auto* start = FromParam<DWORD*>(message.WParam)) *start = static_cast<DWORD>(selStart_);
            if (auto* length = FromParam<DWORD*>(message.LParam)) *length = static_cast<DWORD>(selLength_);
            // The packed answer holds 16 bits of each number, so a start of 70000 comes back as
            // 4464. The pointers, either of which may be null, get the full values.
            result = MAKELONG(selStart_, selLength_);
            return true;
        case EM_SETSEL:
            // The start is stored first because `SetSelLength` redraws. Start 3 and length 4
            // select characters 3 to 6.
            selStart_ = static_cast<int>(message.WParam);
            SetSelLength(static_cast<int>(message.LParam));
            return true;
        case EM_GETRECT:
            if (auto* rect = FromParam<RECT*>(message.LParam)) *rect = textRect_;
            return true;
        case EM_GETMODIFY: result = modified_; return true;
        // Sets the field directly, so `OnModified` does not fire as it would from `SetModified`.
        case EM_SETMODIFY: modified_ = LOBYTE(message.WParam) != 0; return true;
        case EM_GETLINECOUNT: result = 1; return true;
        case EM_LINELENGTH: result = GetLength(); return true;
        case EM_GETLINE: AnswerGetLine(message); return true;
        case EM_REPLACESEL:
            SetSelTextBuf(FromParam<const char*>(message.LParam));
            // A zero `WParam` asks for a change that cannot be undone, so the snapshot is dropped
            // after the replacement.
            if (message.WParam == 0) ClearUndo();
            return true;
        case EM_LIMITTEXT: maxLength_ = static_cast<int>(message.WParam); return true;
        case EM_GETLIMITTEXT: result = maxLength_; return true;
        case EM_CANUNDO: result = CanUndo(); return true;
        case EM_UNDO:
            Undo();
            result = CanUndo();
            return true;
        case EM_EMPTYUNDOBUFFER: ClearUndo(); return true;
        case EM_SETREADONLY:
            SetReadOnly(LOBYTE(message.WParam) != 0);
            result = 1;
            return true;
        case EM_POSFROMCHAR:
            if (auto* point = FromParam<POINT*>(message.WParam)) {
                // A width of 50 with the text's left edge at 4 and a scroll of 20 gives x = 34; y
                // is always 0.
                const int x = RowWidth(CopyAt(text_, 1, static_cast<int>(message.LParam)));
                *point = TPoint(x + textRect_.Left - scrollOffset_, 0);
            }
            return true;
        case EM_CHARFROMPOS: {
            const TPoint point = message.Point();
            result = MAKELONG(CalcMouseRow(point.X), CalcMouseCol(point.Y));
            return true;
        }
        case EM_LINEINDEX:
        case EM_LINEFROMCHAR:
        case EM_GETFIRSTVISIBLELINE:
        case EM_GETHANDLE:
        case EM_GETTHUMB:
        case EM_GETMARGINS:
        case EM_GETWORDBREAKPROC:
        case EM_GETPASSWORDCHAR:
        case EM_SETRECT:
        case EM_SETRECTNP:
        case EM_SCROLL:
        case EM_LINESCROLL:
        case EM_SCROLLCARET:
        case EM_SETHANDLE:
        case EM_FMTLINES:
        case EM_SETTABSTOPS:
        case EM_SETPASSWORDCHAR:
        case EM_SETMARGINS:
        // Returning true also keeps these messages from the inherited handling.
        case EM_SETWORDBREAKPROC: result = 0; return true;
        default: return false;
    }
}

/// The caller puts the buffer's size into its first word, as Windows asks; no zero is added.
void TRYXBaseEdit::AnswerGetLine(TMessage& message) const {
    auto* buffer = FromParam<char*>(message.LParam);
    if (!buffer) return;
    WORD size = 0;
    // Read before the text overwrites it, and by `memcpy` because a char buffer need not be
    // aligned for a `WORD`. For 25 characters, a size of 10 copies 10 and a size of 80 copies 25;
    // the count is the answer.
    std::memcpy(&size, buffer, sizeof size);
    const std::size_t count = std::min<std::size_t>(size, text_.size());
    std::memcpy(buffer, text_.data(), count);
    message.Result = static_cast<LRESULT>(count);
}

}  // namespace ryx
