#pragma once

#include <ryx/controls/graphic/buttons/special_buttons.h>
#include <ryx/controls/windowed/edits/base_edit.h>
#include <ryx/foundation/drawing/button_drawing.h>

namespace ryx {

/// The kit's editor of one line. It scrolls a line longer than its box, can hide what is typed behind a password
/// character, can take the height of its font, and can carry a row of buttons at its right edge.
class RYX_API TRYXCustomEdit : public TRYXBaseEdit {
    RYX_CLASS(TRYXCustomEdit, TRYXBaseEdit)
    static void Describe(TClassBuilder<TRYXCustomEdit>&);

public:
    explicit TRYXCustomEdit(const TInit& init);

    /// Shows in place of each character, unless it is 0.
    char PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char character);

    /// Whether the height follows the font and the bevel.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    /// The buttons at the right edge, each `CustomButtonWidth` wide.
    TRYXSpecialButtons& CustomButtons() { return customButtons_; }
    const TRYXSpecialButtons& CustomButtons() const { return customButtons_; }
    void SetCustomButtons(const TRYXSpecialButtons& buttons) { customButtons_.Assign(buttons); }
    int CustomButtonWidth() const { return customButtonWidth_; }
    void SetCustomButtonWidth(int width);
    TRYXUserButtonStyle CustomButtonStyle() const { return customButtonStyle_; }
    void SetCustomButtonStyle(TRYXUserButtonStyle style);

    /// What is drawn: the text, or as many password characters.
    const std::string& DisplayText() const { return displayText_; }

    /// Takes the height of a row of the font, if `AutoSize` is on.
    virtual void CorrectBounds();

protected:
    /// Makes the text that is drawn.
    virtual void CreateSpecialText(std::string& text);

    /// Draws `text` in place of the edit's own, which stays as it is, with its caret, selection and modified flag: for
    /// an edit that paints a copy of itself showing another value.
    void DrawTextAs(const std::string& text, int at);

    std::optional<TSize> WantedSize() override;
    int CalcMouseRow(int x) override;
    int CalcMouseCol(int y) override;
    void SetCaret() override;
    void SetNewText() override;
    void DrawText(int at) override;
    int CalcMousePos(TPoint point) override;
    void ChangedText(int at) override;
    void ModifyPaintRect() override;
    void Paint() override;
    void Loaded() override;
    void Dispatch(TMessage& message) override;

private:
    /// The room that the buttons take.
    int ButtonsWidth() const;
    /// The x of the caret before the display character at `position`.
    int CaretX(int position);

    TRYXSpecialButtons customButtons_{*this};
    std::string displayText_;
    int customButtonWidth_ = 16;
    TRYXUserButtonStyle customButtonStyle_ = TRYXUserButtonStyle::ubsIntegrated;
    char passwordChar_ = '\0';
    bool autoSize_ = false;
};

/// The single-line edit as it is placed on a form.
class RYX_API TRYXEdit : public TRYXCustomEdit {
    RYX_CLASS(TRYXEdit, TRYXCustomEdit)
    static void Describe(TClassBuilder<TRYXEdit>&);

public:
    explicit TRYXEdit(const TInit& init) : TRYXCustomEdit(init) {}
};

}  // namespace ryx
