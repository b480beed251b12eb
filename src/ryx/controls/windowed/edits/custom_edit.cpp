/*
 * Shows and edits one line of text through `displayText_`, the form of the text that is drawn.
 * `CreateSpecialText` makes it anew at each change, and drawing, caret placing and mouse hits
 * measure it rather than the text itself, so they agree on every position. They also share the
 * scroll offset: `SetCaret` moves it, `DrawText` shifts the line by it, and `CalcMousePos` takes
 * it into account. Positions count from 1.
 */
#include <ryx/controls/windowed/edits/custom_edit.h>

#include <ryx/foundation/controls/ryx_messages.h>
#include <ryx/foundation/styles/text_drawing.h>
#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/text_positions.h>
#include <ryx/platform/ui/control_messages.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace ryx {
namespace {

// `DT_NOPREFIX` draws an ampersand as itself instead of underlining the next character.
constexpr UINT kLineFlags = DT_SINGLELINE | DT_NOPREFIX;

/// The room beside the buttons that an edit keeps for its text when it sizes itself.
constexpr int kTextRoom = 30;

/// Farther than any screen reaches, so that sums of pixels cannot overflow.
constexpr std::int64_t kFar = 1'000'000;

/// The width of each leading part of `text`, `result[i]` for the first i + 1 characters, in the canvas's font.
std::vector<int> PrefixWidths(TCanvas& canvas, std::string_view text) {
    std::vector<int> widths(text.size());
    if (text.empty()) return widths;
    // With no fit count asked for, the call measures the whole text and fills each entry.
    // Characters 8 pixels wide give 8, 16, 24 for "abc".
    SIZE size{};
    GetTextExtentExPointA(canvas.Handle(), text.data(), static_cast<int>(text.size()), INT_MAX, nullptr, widths.data(),
                          &size);
    return widths;
}

}  // namespace

void TRYXCustomEdit::Describe(TClassBuilder<TRYXCustomEdit>& edit) {
    using T = TRYXCustomEdit;
    edit.Publish("Font", "CharCase", "Font3D", "MaxLength", "HideSelection", "AutoSelect", "OEMConvert", "ParentFont");
    edit.Declare("AutoSize", &T::AutoSize, &T::SetAutoSize).Default(false);
    edit.Declare("CustomButtons", &T::CustomButtons, &T::SetCustomButtons);
    edit.Declare("CustomButtonWidth", &T::CustomButtonWidth, &T::SetCustomButtonWidth).Default(16);
    edit.Declare("CustomButtonStyle", &T::CustomButtonStyle, &T::SetCustomButtonStyle)
        .Default(TRYXUserButtonStyle::ubsIntegrated);
    edit.Declare("PasswordChar", &T::PasswordChar, &T::SetPasswordChar).Default('\0');
}

void TRYXEdit::Describe(TClassBuilder<TRYXEdit>& edit) {
    edit.Publish("AutoSize", "CustomButtons", "CustomButtonWidth", "CustomButtonStyle", "PasswordChar", "ReadOnly",
                 "Text");
}

TRYXCustomEdit::TRYXCustomEdit(const TInit& init) : TRYXBaseEdit(init) {}

void TRYXCustomEdit::Loaded() {
    Inherited::Loaded();
    CorrectBounds();
}

void TRYXCustomEdit::SetPasswordChar(char character) {
    if (!SetField(passwordChar_, character)) return;
    // The displayed text comes first, since both the drawing and the caret's place are measured in
    // it.
    CreateSpecialText(displayText_);
    DrawText(-1);
    SetCaret();
}

void TRYXCustomEdit::SetAutoSize(bool autoSize) {
    if (SetField(autoSize_, autoSize)) CorrectBounds();
}

void TRYXCustomEdit::SetCustomButtonWidth(int width) {
    if (SetField(customButtonWidth_, width)) GetChange(nullptr);
}

void TRYXCustomEdit::SetCustomButtonStyle(TRYXUserButtonStyle style) {
    if (SetField(customButtonStyle_, style)) GetChange(nullptr);
}

int TRYXCustomEdit::ButtonsWidth() const {
    // Multiplied in 64 bits, so that a huge width is clamped instead of overflowing: 3 buttons of
    // 1,000,000,000 give 1,000,000, and 3 of 16 give 48.
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{customButtons_.Count()} * customButtonWidth_, -kFar, kFar));
}

void TRYXCustomEdit::CreateSpecialText(std::string& text) {
    // One password character for each character of the text keeps positions the same in both. A
    // derived edit can override this to show something else.
    text = passwordChar_ == '\0' ? Text() : std::string(Text().size(), passwordChar_);
}

// Size and layout

void TRYXCustomEdit::CorrectBounds() {
    // The canvas takes the font before the size is worked out, so that rows are measured in it.
    Canvas().Font().Assign(Font());
    AdjustSize();
}

std::optional<TSize> TRYXCustomEdit::WantedSize() {
    if (!autoSize_) return std::nullopt;
    const int rowHeight = RowHeight("Qp");
    const int frame = Bevel().Mode() == TRYXBevelMode::bmWindows ? 5 : DblBevelExt();
    // The width only grows: three buttons of 16 need at least 48 + 30 = 78, and a wider edit keeps
    // its width. A row of 16 under a Windows border gives a height of 16 * 5 / 4 + 5 = 25.
    return TSize(std::max(Width(), ButtonsWidth() + kTextRoom), rowHeight * 5 / 4 + frame);
}

/// The buttons stand side by side at the right of the paint rectangle, which gives up their room.
void TRYXCustomEdit::ModifyPaintRect() {
    Inherited::ModifyPaintRect();
    TRect paint = PaintRect();
    paint.Right -= ButtonsWidth();
    SetPaintRect(paint);
    const bool windowsBorder = Bevel().Mode() == TRYXBevelMode::bmWindows;
    for (int i = 0; i < customButtons_.Count(); ++i) {
        TRYXSpeedButton* button = customButtons_.Item(i).Btn();
        // An item without a button still takes up its place in the row, since `i` counts it.
        if (!button) continue;
        button->SetStyle(customButtonStyle_);
        const int top = windowsBorder ? button->Top() : paint.Top - 1;
        // With three buttons of 16 and a rectangle that ended at 200, `paint.Right` is now 152 and
        // the buttons start at 153, 169 and 185.
        const int left = static_cast<int>(
            std::clamp<std::int64_t>(paint.Right + 1 + std::int64_t{i} * customButtonWidth_, -kFar, kFar));
        button->SetBounds(left, top, customButtonWidth_, paint.Height() + 2);
    }
}

void TRYXCustomEdit::Paint() {
    Inherited::Paint();
    DrawText(-1);
}

// Text

void TRYXCustomEdit::ChangedText(int at) {
    // Before the inherited work, so that a redraw it leads to finds the new text.
    CreateSpecialText(displayText_);
    Inherited::ChangedText(at);
}

void TRYXCustomEdit::SetNewText() {
    // The selection belonged to the old text and could reach past the end of the new one.
    SetSelLength(0);
    ChangedText(1);
}

// Caret and mouse

int TRYXCustomEdit::CaretX(int position) {
    if (displayText_.empty()) return TextRect().Left;
    // Measures the characters before `position`. At position 5, with characters of 8, an offset of
    // 16 and a left edge of 4, x is 32 - 16 + 4 = 20.
    return Canvas().TextWidth(CopyAt(displayText_, 1, position - 1)) - ScrollOffset() + TextRect().Left;
}

/// Keeps the caret inside the text rectangle by scrolling the line, never to the left of its start.
void TRYXCustomEdit::SetCaret() {
    if (!Focused() || !Caret().Shown()) return;
    const TRect& text = TextRect();
    int x = CaretX(CursorPos());
    if (x > text.Right - 2) {
        // `x` becomes the distance to scroll. In a rectangle from 4 to 104, a caret at 110 scrolls
        // the line by 10 and ends up at 100.
        x = x - text.Right + text.Left;
        SetScrollOffset(ScrollOffset() + x);
        DrawText(-1);
    }
    if (x < text.Left && ScrollOffset() != 0) {
        // A caret at -12 with a left edge of 4 scrolls back by 12 + 4 = 16, which puts it on the
        // edge.
        x = std::abs(x) + text.Left;
        SetScrollOffset(std::max(ScrollOffset() - x, 0));
        DrawText(-1);
    }
    // Measured again, because the offset may have changed above.
    SetRYXCaretPos(CaretX(CursorPos()), text.Top);
}

/// The caret goes before the character under the point, whichever half of it that is.
int TRYXCustomEdit::CalcMousePos(TPoint point) {
    const std::vector<int> ends = PrefixWidths(Canvas(), displayText_);
    const int shift = TextRect().Left - ScrollOffset();
    // Takes the first character that ends at or after the point. With ends at 8, 16, 24 and a
    // shift of 4, x = 15 lies in the second, so the position is 2. A point past the last character
    // gives the position after it, and an empty text gives 1.
    const auto under = std::find_if(ends.begin(), ends.end(), [&](int end) { return end + shift >= point.X; });
    return static_cast<int>(under - ends.begin()) + 1;
}

int TRYXCustomEdit::CalcMouseRow(int x) {
    return CalcMousePos({x, TextRect().Top});
}

int TRYXCustomEdit::CalcMouseCol(int) {
    return 0;
}

// Drawing

/// The whole line, into the buffer: the background, the selection's bar, the text, and the selected part again in
/// the highlight colour.
void TRYXCustomEdit::DrawTextAs(const std::string& text, int at) {
    std::string own = Text();
    std::string ownShown = displayText_;
    RestoreText(text);
    CreateSpecialText(displayText_);
    // Called by its qualified name, so that an override in a derived edit is not entered again.
    // `CreateSpecialText` above stays virtual, so the copy is displayed in the derived edit's own
    // way.
    TRYXCustomEdit::DrawText(at);
    RestoreText(std::move(own));
    displayText_ = std::move(ownShown);
}

void TRYXCustomEdit::DrawText(int) {
    // Read before `Disable`, which clears it; a caret that was hidden must stay hidden after the
    // drawing.
    const bool caretShown = Caret().Shown();
    Caret().Disable();
    TCanvas& canvas = DrawingCanvas();
    canvas.Font().Assign(Font());
    RepaintBack(TextRect());

    TRect drawn = TextRect();
    std::optional<TClipScope> clip;
    // A scrolled line starts left of the text rectangle and must not paint over what lies there.
    if (ScrollOffset() != 0) {
        clip.emplace(canvas.Handle(), TextRect());
        drawn.Left -= ScrollOffset();
    }
    const TRYXDrawTextStyles styles = RYXEnabledStyle(Enabled());
    if (SelectionShows()) {
        const std::vector<int> ends = PrefixWidths(canvas, displayText_);
        const int start = ClampedSelStart();
        const int length = ClampedSelLength();
        // The right end of the character at `position`; 0 means the start of the line. With a left
        // edge of 4 and characters of 8, a selection of 2 from position 3 runs from 20 to 36. The
        // selection must not reach past `displayText_`, which sets the size of `ends`.
        const auto endOf = [&](int position) { return drawn.Left + (position >= 1 ? ends[position - 1] : 0); };
        const int left = endOf(start - 1);
        const int right = std::min(endOf(start + length - 1), TextRect().Right);
        canvas.Brush().Set(HighlightBack());
        canvas.Pen().SetColor(HighlightBack());
        canvas.Rectangle({left, drawn.Top, right, drawn.Top + RowHeight(displayText_)});
        RYXDrawTextExt(canvas, displayText_, &Font3D(), drawn, kLineFlags, styles);
        canvas.Font().SetColor(HighlightText());
        RYXDrawTextExt(canvas, CopyAt(displayText_, start, length), &Font3D(), {left, drawn.Top, right, drawn.Bottom},
                       kLineFlags, styles);
    } else {
        RYXDrawTextExt(canvas, displayText_, &Font3D(), drawn, kLineFlags, styles);
    }
    clip.reset();
    ShowBuffer(PaintRect());
    if (caretShown) Caret().Enable();
}

// Messages

void TRYXCustomEdit::Dispatch(TMessage& message) {
    switch (message.Msg) {
        // Through `unsigned char`, so that a character above 127 does not give a negative result.
        case EM_GETPASSWORDCHAR: message.Result = static_cast<unsigned char>(passwordChar_); return;
        case EM_POSFROMCHAR:
            // Measured in what is drawn, which hides a password's characters.
            if (auto* point = FromParam<POINT*>(message.WParam)) {
                // `LParam` counts the characters before the one asked for, so 0 gives the line's
                // start.
                const int x = RowWidth(CopyAt(displayText_, 1, static_cast<int>(message.LParam)));
                *point = TPoint(x + TextRect().Left - ScrollOffset(), 0);
            }
            return;
        case EM_SETPASSWORDCHAR: return SetPasswordChar(static_cast<char>(LOBYTE(message.WParam)));
        // The inherited handling goes first, so that the size is worked out after it.
        case CM_FONTCHANGED: Inherited::Dispatch(message); return CorrectBounds();
        case CM_RYXBEVELCHANGED: Inherited::Dispatch(message); return CorrectBounds();
        default: return Inherited::Dispatch(message);
    }
}

}  // namespace ryx
