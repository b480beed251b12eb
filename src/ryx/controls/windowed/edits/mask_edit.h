#pragma once

#include <ryx/controls/windowed/edits/custom_edit.h>
#include <ryx/controls/windowed/edits/mask_input.h>
#include <ryx/controls/windowed/edits/mask_values.h>

#include <cstdint>
#include <optional>

namespace ryx {

class TReader;
class TWriter;

/// Decides whether character `c` may stand at position `at` of a mask's "r" item; `ok` comes in false.
using TRYXOnUserRule = TEvent<void(TObject* sender, bool& ok, char c, int at)>;

/// The kit's one-line edit for a typed value: a whole number, or an unsigned one, in a base from 2 to 36, a float, an
/// amount of money, a date, a time, or text shaped by a `Mask`.
///
/// It lets through only the characters and insertions that keep the type, and takes back a change that leaves no date,
/// time or fitting mask text. A form file keeps a float, an amount, a date or a time as a number too ("DateTime"), so
/// that the value reads back under other regional settings. Typing into a mask switches every editor of the program to
/// overwrite.
class RYX_API TRYXCustomMaskEdit : public TRYXCustomEdit {
    RYX_CLASS(TRYXCustomMaskEdit, TRYXCustomEdit)
    static void Describe(TClassBuilder<TRYXCustomMaskEdit>&);

public:
    explicit TRYXCustomMaskEdit(const TInit& init);

    /// Used by `meMask`. A new mask puts its template in place.
    const std::string& Mask() const { return mask_; }
    void SetMask(const std::string& mask);

    /// A new type puts a fresh text in place: "0", "0" and the currency, today's date or time unless the text is one
    /// already, or the mask's template.
    TRYXMaskType MaskType() const { return maskType_; }
    void SetMaskType(TRYXMaskType type);

    /// For whole numbers, unsigned ones and floats; from 2 to 36. The text is not checked again.
    int NumberBase() const { return numberBase_; }
    void SetNumberBase(int base);

    /// Shown at each unfilled position of a mask.
    char BlankChar() const { return blankChar_; }
    void SetBlankChar(char blank);

    /// The mask's template: its literals, and a space at each input position.
    std::string LiteralChars() const { return rules_.Template(); }
    /// What a text position accepts; `None` past the mask.
    TRYXMaskRule InputCharsAllowedAt(int pos) const { return rules_.RuleAt(pos); }
    bool CharAllowedAt(int pos, char c);
    /// The mask's character at a position, the literal itself for a literal; a space before the first.
    char GetCharAt(int pos) const { return rules_.CharAt(pos); }
    /// Whether the whole text fits the mask.
    bool CheckText();

    /// Each raises `ERYXWrongDataType` unless the edit holds its type, and the conversion's error for a text that does
    /// not convert.
    int AsInteger() const { return Typed().AsInteger(); }
    int AsCardinal() const { return Typed().AsCardinal(); }
    long double AsFloat() const { return Typed().AsFloat(); }
    TDateTime AsDate() const { return Typed().AsDate(); }
    TDateTime AsTime() const { return Typed().AsTime(); }
    double AsCurrency() const { return Typed().AsCurrency(); }
    /// The text as it stands, with spaces at the unfilled positions of a mask.
    const std::string& AsString() const { return Text(); }

    /// The rule of the mask's "r" items.
    TRYXOnUserRule OnUserRule;

protected:
    void GetCommandKey(WORD& key, TShiftState shift) override;
    void HandleReplaceText(int position, std::string_view text) override;
    void HandleInsertText(int position, std::string& text) override;
    void ChangedText(int at) override;
    void CreateSpecialText(std::string& text) override;
    void DefineProperties(TFiler& filer) override;
    void Loaded() override;
    void Dispatch(TMessage& message) override;

private:
    TRYXMaskText Typed() const { return {maskType_, numberBase_, Text()}; }
    TRYXMaskState State() const;
    void TypeChar(TMessage& message);
    bool TextStillFits();
    TRYXUserRule UserRule();
    void ReadDateTime(TReader& reader);
    void WriteDateTime(TWriter& writer) const;

    std::string restoreText_;  ///< The text before the last change, for taking back one that breaks the type.
    std::optional<bool> modifiedBefore_;  ///< `Modified` before the change being made by the user.
    bool restoring_ = false;              ///< A refused change is being taken back.
    std::string mask_;
    TRYXMask rules_{""};
    TRYXMaskType maskType_ = TRYXMaskType::meMask;
    int numberBase_ = 10;
    char blankChar_ = '_';
};

/// The mask edit as it is placed on a form.
class RYX_API TRYXMaskEdit : public TRYXCustomMaskEdit {
    RYX_CLASS(TRYXMaskEdit, TRYXCustomMaskEdit)
    static void Describe(TClassBuilder<TRYXMaskEdit>&);

public:
    using TRYXCustomMaskEdit::TRYXCustomMaskEdit;
};

}  // namespace ryx
