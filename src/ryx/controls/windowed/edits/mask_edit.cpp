/*
 * Restricts what can be typed into an edit to a mask, a number, a currency, a date or a time. A
 * key is judged in `TypeChar`, an inserted text in `HandleInsertText`, and the resulting text in
 * `ChangedText`, which puts `restoreText_` back if a mask, date or time no longer fits.
 * `HandleReplaceText` saves that text and the modified flag before the change, and each accepted
 * change renews the text. Numbers and currencies are not checked again once the text is in.
 */
#include <ryx/controls/windowed/edits/mask_edit.h>

#include <ryx/controls/windowed/edits/mask_char_tests.h>
#include <ryx/controls/windowed/edits/mask_input.h>
#include <ryx/platform/components/reader.h>
#include <ryx/platform/components/writer.h>
#include <ryx/platform/runtime/date_text.h>
#include <ryx/platform/runtime/float_text.h>
#include <ryx/platform/runtime/scope.h>

#include <algorithm>

namespace ryx {
namespace {

using enum TRYXMaskType;

/// What follows the separator typed into a date or a time, so that the part that it opens reads at once.
constexpr std::string_view kNewPart = "00";

}  // namespace

void TRYXCustomMaskEdit::Describe(TClassBuilder<TRYXCustomMaskEdit>& edit) {
    using T = TRYXCustomMaskEdit;
    edit.Declare("Mask", &T::Mask, &T::SetMask);
    edit.Declare("MaskType", &T::MaskType, &T::SetMaskType).Default(meMask);
    edit.Declare("NumberBase", &T::NumberBase, &T::SetNumberBase).Default(10);
    edit.Declare("BlankChar", &T::BlankChar, &T::SetBlankChar).Default('_');
    edit.DeclareEvent("OnUserRule", &T::OnUserRule);
}

void TRYXMaskEdit::Describe(TClassBuilder<TRYXMaskEdit>& edit) {
    // The text comes after the type, which puts a fresh text in place as it is read.
    edit.Publish("CustomButtons", "CustomButtonWidth", "CustomButtonStyle", "Mask", "MaskType", "NumberBase",
                 "BlankChar", "ReadOnly", "Text", "OnUserRule");
}

TRYXCustomMaskEdit::TRYXCustomMaskEdit(const TInit& init) : TRYXCustomEdit(init) {}

void TRYXCustomMaskEdit::SetMask(const std::string& mask) {
    if (!SetField(mask_, mask)) return;
    // Rebuilt before the text is set, because `ChangedText` checks a mask's text against these
    // rules.
    rules_ = TRYXMask(mask_);
    if (maskType_ == meMask) SetText(LiteralChars());
    restoreText_ = Text();
}

void TRYXCustomMaskEdit::SetMaskType(TRYXMaskType type) {
    // The new type is in force before `SetText`, so the fresh text is checked under it.
    if (!SetField(maskType_, type)) return;
    const TFormatSettings& settings = FormatSettings();
    switch (type) {
        case meInteger:
        case meWord:
        case meFloat: SetText("0"); break;
        case meCurrency: SetText("0" + settings.CurrencyString); break;
        case meDate:
            // A text that already reads as a date is kept; otherwise today's date replaces it. The
            // time below is treated the same way.
            if (Text().empty() || !TryStrToDate(Text(), settings)) SetText(DateToStr(Date(), settings));
            break;
        case meTime:
            if (Text().empty() || !TryStrToTime(Text(), settings)) SetText(TimeToStr(Time(), settings));
            break;
        case meMask: SetText(LiteralChars()); break;
    }
    // The text may have stayed, and so not passed through ChangedText.
    restoreText_ = Text();
}

void TRYXCustomMaskEdit::SetNumberBase(int base) {
    SetField(numberBase_, std::clamp(base, kMinNumberBase, kMaxNumberBase));
}

void TRYXCustomMaskEdit::SetBlankChar(char blank) {
    // The text itself holds no trace of this character; the call rebuilds and redraws what is
    // displayed.
    if (SetField(blankChar_, blank)) ChangedText(1);
}

TRYXUserRule TRYXCustomMaskEdit::UserRule() {
    // The rule holds `this`, so it must not outlive the edit. A character is refused unless the
    // handler sets `ok`.
    return [this](char c, int at) {
        bool ok = false;
        OnUserRule(this, ok, c, at);
        return ok;
    };
}

bool TRYXCustomMaskEdit::CharAllowedAt(int pos, char c) {
    return rules_.Allows(pos, c, SystemCharTests(), UserRule());
}

bool TRYXCustomMaskEdit::CheckText() {
    return rules_.Fits(Text(), SystemCharTests(), UserRule());
}

TRYXMaskState TRYXCustomMaskEdit::State() const {
    return {maskType_, numberBase_, Text(), CursorPos(), ClampedSelStart(), ClampedSelLength()};
}

// Typing and inserting

void TRYXCustomMaskEdit::Dispatch(TMessage& message) {
    if (message.Msg == WM_CHAR) return TypeChar(message);
    Inherited::Dispatch(message);
}

void TRYXCustomMaskEdit::TypeChar(TMessage& message) {
    // For each mask type, a typed key replaces at most one selected character.
    if (SelLength() > 1) SetSelLength(1);
    const char key = static_cast<char>(message.WParam);
    if (maskType_ == meMask) {
        TRYXApplication& application = RYXApplication();
        // Insert mode is switched off for the whole application, not just this edit, so that a
        // typed character overwrites its place and the rest of the mask does not shift.
        application.SetEditMode(application.EditMode().Without(TRYXEditMode::emInsert));
        if (CharAllowedAt(ClampedSelStart(), key)) Inherited::Dispatch(message);
        return;
    }
    switch (JudgeTypedChar(State(), key)) {
        case TRYXTypedChar::Accept: Inherited::Dispatch(message); break;
        // A colon typed after "12" in a time inserts ":00", so the text becomes "12:00" and still
        // reads as a time.
        case TRYXTypedChar::AddSeparator: SetSelText(key + std::string(kNewPart)); break;
        case TRYXTypedChar::Reject: break;
    }
    // Steps over a separator, so that the next digit goes into the next part: in "12/05" a cursor
    // at 3 moves to 4. This also happens after a rejected key.
    if (maskType_ == meDate && !Text().empty() &&
        At(CursorPos()) == static_cast<unsigned char>(FormatSettings().DateSeparator)) {
        SetCursorPos(CursorPos() + 1);
    }
}

void TRYXCustomMaskEdit::GetCommandKey(WORD& key, TShiftState shift) {
    if (!Enabled()) return;
    if (key == VK_DELETE && maskType_ == meMask) {
        // The key is used up here. The selected places are overwritten with blanks rather than
        // removed, so the characters after them stay where they are.
        key = 0;
        if (ClampedSelStart() > rules_.Length()) return;
        if (SelLength() == 0) SetSelLength(1);
        return SetSelText(rules_.Blanks(ClampedSelStart(), ClampedSelLength()));
    }
    if (key == VK_BACK) {
        const std::string& currency = FormatSettings().CurrencyString;
        const std::size_t at = currency.empty() ? std::string::npos : Text().find(currency);
        // The currency string must lie wholly behind the selection. In "15$" it starts at position
        // 3, so Backspace works with the cursor at 3 but not at 4, where it would delete the sign.
        const bool afterSelection =
            at != std::string::npos && static_cast<int>(at) + 1 >= ClampedSelStart() + ClampedSelLength();
        const bool taken =
            IsOneOf(maskType_, meInteger, meWord, meFloat) || (maskType_ == meCurrency && afterSelection);
        if (!taken) {
            // Dates, times and masks take no Backspace, nor does a currency whose string is absent
            // from the text.
            key = 0;
            return;
        }
    }
    Inherited::GetCommandKey(key, shift);
}

void TRYXCustomMaskEdit::HandleReplaceText(int position, std::string_view text) {
    Inherited::HandleReplaceText(position, text);
    // Before anything is removed, so that a change that is taken back leaves the text whole.
    restoreText_ = Text();
    // `ChangedText` uses this to put the flag back if it refuses the change.
    modifiedBefore_ = Modified();
}

void TRYXCustomMaskEdit::HandleInsertText(int position, std::string& text) {
    Inherited::HandleInsertText(position, text);
    TRYXMaskState state = State();
    // Judged as an insertion at `position` with nothing selected, whatever the selection is now. A
    // text that does not fit is dropped whole, not in part.
    state.SelStart = position;
    state.SelLength = 0;
    if (!InsertionFits(state, text)) text.clear();
}

bool TRYXCustomMaskEdit::TextStillFits() {
    switch (maskType_) {
        case meDate: return TryStrToDate(Text()).has_value();
        case meTime: return TryStrToTime(Text()).has_value();
        case meMask: return CheckText();
        default: return true;
    }
}

/// A change taken back is no change: the text is as it was and as it is drawn, so nothing is redrawn or told.
void TRYXCustomMaskEdit::ChangedText(int at) {
    // Taken and cleared at once, so that a later change which did not come through
    // `HandleReplaceText` cannot bring back an old flag.
    const std::optional<bool> modifiedBefore = std::exchange(modifiedBefore_, std::nullopt);
    // Setting the old text below can lead back here; without this test it would be checked and
    // restored again.
    if (restoring_) return;
    if (!TextStillFits()) {
        const TScopedValue restoring(restoring_, true);
        // The mask's way resets the caret; a date or a time keeps it where the change left it.
        if (maskType_ == meMask) {
            SetText(restoreText_);
        } else {
            RestoreText(restoreText_);
        }
        if (modifiedBefore) Perform(EM_SETMODIFY, *modifiedBefore ? 1 : 0);
        return;
    }
    // The accepted text is what the next refused change falls back to.
    restoreText_ = Text();
    Inherited::ChangedText(at);
}

void TRYXCustomMaskEdit::CreateSpecialText(std::string& text) {
    if (maskType_ != meMask) return Inherited::CreateSpecialText(text);
    text = rules_.Display(Text(), blankChar_);
}

// Storing

void TRYXCustomMaskEdit::DefineProperties(TFiler& filer) {
    Inherited::DefineProperties(filer);
    // Stored for each mask type, despite its name. A number in the stream does not depend on the
    // separators in force.
    filer.DefineProperty(
        "DateTime", [this](TReader& reader) { ReadDateTime(reader); },
        [this](TWriter& writer) { WriteDateTime(writer); }, true);
}

void TRYXCustomMaskEdit::ReadDateTime(TReader& reader) {
    // If the type has no text for the value, the current text stays.
    if (const auto text = MaskTextOfStoredValue(maskType_, reader.ReadFloat())) SetText(*text);
}

void TRYXCustomMaskEdit::WriteDateTime(TWriter& writer) const {
    writer.WriteFloat(Typed().StoredValue());
}

/// A float written under another decimal separator, and read without its stored value, gets the separator in force.
void TRYXCustomMaskEdit::Loaded() {
    Inherited::Loaded();
    const std::string& text = Text();
    if (maskType_ != meFloat || text.empty() || TryStrToFloat(text)) return;
    // A leading minus is the sign, not the separator.
    const std::size_t from = text.starts_with('-') ? 1 : 0;
    // In "-12,5", with a point in force, the search starts at index 1 and stops at the comma at
    // index 3, giving "-12.5". Starting at 0 would replace the minus.
    const auto other = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                                    [this](char c) { return !IsNumberDigit(c, numberBase_); });
    // Digits alone, or a stray character at the very end, leave nothing to repair.
    if (other == text.end() || other + 1 == text.end()) return;
    // A copy, since `text` refers to the edit's own text.
    std::string repaired = text;
    repaired[static_cast<std::size_t>(other - text.begin())] = FormatSettings().DecimalSeparator;
    SetText(repaired);
}

}  // namespace ryx
