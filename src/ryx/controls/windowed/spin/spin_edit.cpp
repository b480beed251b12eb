/*
 * Keeps a whole number in the text of a multi-line Windows edit, with a suffix after it and a
 * two-way button in a holder window at the right end. GetValue parses the text and normalises it,
 * SetValue clamps and writes it, and there is no separate number field to fall out of step. The
 * button, arrow keys and wheel go through UpClick and DownClick, the page keys straight to Step.
 * While a form loads, the range is stored unchecked and Loaded settles it. Layout is redone when
 * the window is created or resized.
 */
#include <ryx/controls/windowed/spin/spin_edit.h>

#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/screen.h>

#include <limits>

namespace ryx {
namespace {

using enum TAlignment;

constexpr char kEnter = '\r';
constexpr char kEscape = '\x1b';
constexpr char kBackspace = '\b';

// Brings a 64-bit sum back into the range of int: 2147483648 becomes 2147483647 instead of
// wrapping to a negative number.
int Saturated(long long value) {
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// The signs and digits of `text`, in order.
std::string NumberCharacters(std::string_view text) {
    std::string number;
    for (const char c : text) {
        // Signs are kept wherever they stand, so "12 kg" gives "12" but "1-2" stays "1-2" and is
        // left for the parser to refuse.
        if (c == '+' || c == '-' || (c >= '0' && c <= '9')) number += c;
    }
    return number;
}

int TextHeightOf(HDC dc, HFONT font) {
    const TSelectedObject selected(dc, font);
    // Zeroed first, so a failed query gives a height of 0 rather than a stray value.
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    return metrics.tmHeight;
}

}  // namespace

// The defaults repeat the initial values of the fields in the header, and Interval that of the
// button; change both places together.
void TRYXCustomSpinEdit::Describe(TClassBuilder<TRYXCustomSpinEdit>& edit) {
    using T = TRYXCustomSpinEdit;
    DeclareAbout(edit);
    edit.Publish("About").Stored(false);
    edit.Property("Alignment", &T::Alignment, &T::SetAlignment).Default(taLeftJustify);
    edit.Property("EditorEnabled", &T::EditorEnabled, &T::SetEditorEnabled).Default(true);
    edit.Property("Interval", &T::Interval, &T::SetInterval).Default(std::uint16_t{100});
    edit.Property("LineSize", &T::LineSize, &T::SetLineSize).Default(1);
    edit.Property("MaxValue", &T::MaxValue, &T::SetMaxValue).Default(100);
    edit.Property("MinValue", &T::MinValue, &T::SetMinValue).Default(0);
    edit.Property("PageSize", &T::PageSize, &T::SetPageSize).Default(10);
    edit.Property("Suffix", &T::Suffix, &T::SetSuffix);
    edit.Publish("AutoSelect", "AutoSize", "BorderStyle", "Color", "Ctl3D", "DragCursor", "DragMode", "Enabled", "Font",
                 "ImeMode", "ImeName", "MaxLength");
    edit.Publish("ParentColor").Default(false);
    edit.Publish("ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ReadOnly", "ShowHint", "TabOrder");
    edit.Publish("TabStop").Default(true);
    edit.Publish("Visible", "OnChange", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter",
                 "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp");
    edit.Event("OnMouseWheel", &T::OnMouseWheel);
    edit.Publish("OnStartDrag");
}

void TRYXSpinEdit::Describe(TClassBuilder<TRYXSpinEdit>& edit) {
    edit.Property("Value", &TRYXSpinEdit::GetValue, &TRYXSpinEdit::SetValue).Default(0);
}

// The holder must be made before the button, which is created through it; the order of the two
// members in the class ensures this.
TRYXCustomSpinEdit::TRYXCustomSpinEdit(const TInit& init)
    : TCustomEdit(init), holder_(Make<TWinControl>()), button_(holder_.Make<spin_edit::TRYXSpinButton>()) {
    SetControlStyle(TControlStyleFlag::csSetCaption, false);
    holder_.SetBounds(0, 0, Height(), Height());
    holder_.SetParent(this);
    button_.SetBounds(0, 0, holder_.Width(), holder_.Height());
    button_.SetParent(&holder_);
    // Through the virtual operations, so that a descendant's steps apply.
    button_.OnTopClick = {this, &TRYXCustomSpinEdit::UpClick};
    button_.OnBottomClick = {this, &TRYXCustomSpinEdit::DownClick};
    // Matches the default of Value, and gives GetValue a text that parses from the start.
    SetText("0");
}

void TRYXCustomSpinEdit::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    // EM_SETRECTNP in SetEditRect works only on a multi-line edit, so this style is needed to keep
    // the text clear of the button. It also makes Enter a line break, which KeyPress suppresses.
    params.Style |= ES_MULTILINE | WS_CLIPCHILDREN;
    switch (alignment_) {
        case taLeftJustify: params.Style |= ES_LEFT; break;
        case taRightJustify: params.Style |= ES_RIGHT; break;
        case taCenter: params.Style |= ES_CENTER; break;
    }
}

void TRYXCustomSpinEdit::CreateWnd() {
    Inherited::CreateWnd();
    // A new window starts with its own formatting rectangle, so the layout has to be applied again
    // after each creation.
    AdjustSizeRYX();
}

void TRYXCustomSpinEdit::SetAlignment(TAlignment alignment) {
    // The alignment is a style given at creation, hence the new window.
    if (SetField(alignment_, alignment)) RecreateWnd();
}

// Not a plain read: the text is rewritten on every path, and one that does not parse is replaced
// by the minimum. The result is not clamped, so callers that need the range use CheckValue.
int TRYXCustomSpinEdit::GetValue() {
    std::string text = Text();
    if (suffix_.empty()) {
        if (text.empty()) text = std::to_string(minValue_);
        if (const auto value = TryStrToInt(text)) {
            SetText(text);
            return *value;
        }
        SetText(std::to_string(minValue_));
        return minValue_;
    }
    // The suffix itself may hold signs and digits.
    const std::string_view number = std::string_view(text).ends_with(suffix_)
                                        ? std::string_view(text).substr(0, text.size() - suffix_.size())
                                        : text;
    // With the suffix " m2", the text "15 m2" has been cut to "15" here; uncut it would collect
    // "152". A damaged ending such as "15 m" is filtered whole and still gives 15.
    std::string collected = NumberCharacters(number);
    if (collected.empty()) collected = std::to_string(minValue_);
    if (const auto value = TryStrToInt(collected)) {
        SetText(collected + suffix_);
        return *value;
    }
    SetText(std::to_string(minValue_) + suffix_);
    return minValue_;
}

void TRYXCustomSpinEdit::SetValue(int value) {
    SetText(std::to_string(CheckValue(value)) + suffix_);
}

int TRYXCustomSpinEdit::CheckValue(int value) const {
    // A range of one value means no limits at all, not a fixed value.
    if (minValue_ == maxValue_) return value;
    // std::clamp requires its low bound not to exceed the high one, and a range being loaded can
    // break that. With a minimum of 50 and a maximum of 10 both bounds become 10.
    return std::clamp(value, std::min(minValue_, maxValue_), maxValue_);
}

void TRYXCustomSpinEdit::RememberRange() {
    // Only the first setter during a load saves the range; a second save would record a
    // half-loaded pair and leave Loaded nothing sound to return to.
    if (!IsLoading() || rangeRemembered_) return;
    rangeRemembered_ = true;
    loadMin_ = minValue_;
    loadMax_ = maxValue_;
}

void TRYXCustomSpinEdit::SetMaxValue(int value) {
    // Checking here would depend on the order in the file: going from 0..100 to 200..300, a
    // minimum read first would be refused against the old maximum of 100.
    if (IsLoading()) {
        RememberRange();
        maxValue_ = value;
        return;
    }
    // Silently refused at or below the minimum, so after loading the range can no longer be closed
    // to a single value through the setters.
    if (value == maxValue_ || value <= minValue_) return;
    maxValue_ = value;
    if (GetValue() > maxValue_) SetValue(maxValue_);
}

void TRYXCustomSpinEdit::SetMinValue(int value) {
    if (IsLoading()) {
        RememberRange();
        minValue_ = value;
        return;
    }
    if (value == minValue_ || value >= maxValue_) return;
    minValue_ = value;
    if (GetValue() < minValue_) SetValue(minValue_);
}

void TRYXCustomSpinEdit::Loaded() {
    Inherited::Loaded();
    // Clearing the flag lets a later load save its own starting range. Without a stored limit
    // there is nothing to settle.
    if (!std::exchange(rangeRemembered_, false)) return;
    // Both limits go back together, since either one alone might not fit the other. Equal limits
    // pass and turn clamping off.
    if (minValue_ > maxValue_) {
        minValue_ = loadMin_;
        maxValue_ = loadMax_;
        return SetValue(GetValue());
    }
    // A file may hold a range and no value, which leaves the default outside it.
    const int value = GetValue();
    // For example, a loaded range of 10..20 with the initial text "0" ends up showing 10.
    if (CheckValue(value) != value) SetValue(value);
}

void TRYXCustomSpinEdit::SetSuffix(const std::string& suffix) {
    if (suffix == suffix_) return;
    const int value = GetValue();  // Under the suffix that the text still ends with.
    suffix_ = suffix;
    SetValue(value);
}

void TRYXCustomSpinEdit::Step(long long delta) {
    // The sum is formed in 64 bits, then cut to int, then clamped by SetValue, so stepping near
    // the limits of int cannot overflow.
    SetValue(Saturated(GetValue() + delta));
}

void TRYXCustomSpinEdit::UpClick(TObject*) {
    if (ReadOnly())
        MessageBeep(0);
    else
        Step(lineSize_);
}

// The step is widened before it is negated, because the lowest int has no positive counterpart in
// int.
void TRYXCustomSpinEdit::DownClick(TObject*) {
    if (ReadOnly())
        MessageBeep(0);
    else
        Step(-static_cast<long long>(lineSize_));
}

bool TRYXCustomSpinEdit::IsValidChar(char key) {
    // Where char is signed, letters above 127 are negative and would pass as control characters
    // without this conversion.
    const auto code = static_cast<unsigned char>(key);
    if (!editorEnabled_) return code < ' ' && key != kBackspace;
    return key == '+' || key == '-' || (key >= '0' && key <= '9') || code < ' ';
}

void TRYXCustomSpinEdit::KeyDown(WORD& key, TShiftState shift) {
    switch (key) {
        case VK_PRIOR:
            // Page keys do nothing when the edit is read-only, while the arrow keys beep through
            // UpClick and DownClick.
            if (!ReadOnly()) Step(pageSize_);
            break;
        case VK_NEXT:
            if (!ReadOnly()) Step(-static_cast<long long>(pageSize_));
            break;
        case VK_UP: UpClick(this); break;
        case VK_DOWN: DownClick(this); break;
        case VK_DELETE:
        case VK_INSERT:
            // The system edit deletes, cuts (Shift+Delete) and pastes (Shift+Insert) by itself, past WM_CUT and
            // WM_PASTE; Ctrl+Insert only copies.
            if ((!editorEnabled_ || ReadOnly()) && (key == VK_DELETE || shift.Contains(TShiftKey::ssShift))) key = 0;
            break;
        default: break;
    }
    Inherited::KeyDown(key, shift);
}

void TRYXCustomSpinEdit::KeyPress(char& key) {
    if (!IsValidChar(key)) {
        key = 0;
        MessageBeep(0);
    }
    // A key of 0 means swallowed. The inherited call may change the key as well, so the tests
    // below look at what is left of it.
    if (key != 0) Inherited::KeyPress(key);
    if (key != kEnter && key != kEscape) return;
    // The form is told about Enter and Escape explicitly, so that it can treat them as dialog keys
    // although the edit is multi-line.
    if (TForm* form = ParentForm()) form->Perform(CM_DIALOGKEY, static_cast<unsigned char>(key), 0);
    // Cleared so that the multi-line edit does not insert a line break into the number.
    if (key == kEnter) key = 0;
}

bool TRYXCustomSpinEdit::MouseWheel(TShiftState, int notches, TPoint point) {
    // Only the sign counts: three notches in one message still make one step. The value has
    // changed by the time OnMouseWheel fires.
    notches > 0 ? UpClick(nullptr) : DownClick(nullptr);
    Fire(OnMouseWheel, this, point.X, point.Y, notches);
    return true;
}

int TRYXCustomSpinEdit::GetMinHeight() {
    const TScreenDC screen;
    const int system = TextHeightOf(screen, static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
    const int own = TextHeightOf(screen, Font().Handle());
    // With a font height of 13 against a system height of 16 this gives 13 + 3 = 16, and a single
    // border 1 pixel thick raises it to 20.
    int height = own + std::min(system, own) / 4;
    if (BorderStyle() == TBorderStyle::bsSingle) height += 4 * GetSystemMetrics(SM_CYBORDER);
    return height;
}

void TRYXCustomSpinEdit::AdjustSizeRYX() {
    const int minimum = GetMinHeight();
    // Growing the window brings WM_SIZE, which calls this method again with enough height, and
    // that call does the layout.
    if (minimum > Height()) return SetHeight(minimum);
    const bool sunken = NewStyleControls() && Ctl3D() && BorderStyle() == TBorderStyle::bsSingle;
    // A sunken border takes room from the client area. At 100 by 24 with 1-pixel borders the side
    // is 20, and the holder spans 76 to 96.
    const int side = sunken ? Height() - 4 * GetSystemMetrics(SM_CYBORDER) : Height();
    holder_.SetBounds(Width() - Height(), 0, side, side);
    button_.SetBounds(0, 0, holder_.Height(), holder_.Height());
    SetEditRect();
}

void TRYXCustomSpinEdit::SetEditRect() {
    HWND window = ExistingHandle();
    if (!window) return;
    // The text area ends 2 pixels before the button, so long numbers do not run under it.
    RECT rect{0, 0, ClientWidth() - button_.Width() - 2, ClientHeight() + 1};
    SendMessageA(window, EM_SETRECTNP, 0, ToParam(&rect));
    SendMessageA(window, EM_GETRECT, 0, ToParam(&rect));
}

void TRYXCustomSpinEdit::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case CM_ENABLEDCHANGED:
            Inherited::Dispatch(message);
            button_.SetEnabled(Enabled());
            return;
        case CM_EXIT: {
            Inherited::Dispatch(message);
            const int value = GetValue();
            // Typing is not limited as it happens, so 500 under a maximum of 100 stays until the
            // focus leaves and then becomes 100.
            if (CheckValue(value) != value) SetValue(value);
            return;
        }
        case WM_CUT:
        case WM_PASTE:
            // Dropped without the inherited call when editing is barred; these messages can arrive
            // without a key press, so the key handlers alone would not stop them.
            if (editorEnabled_ && !ReadOnly()) Inherited::Dispatch(message);
            return;
        case WM_SIZE:
            Inherited::Dispatch(message);
            AdjustSizeRYX();
            return;
        default: return Inherited::Dispatch(message);
    }
}

}  // namespace ryx
