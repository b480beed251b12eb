#pragma once

#include <ryx/platform/ui/win_control.h>

namespace ryx {

RYX_ENUM(TEditCharCase, ecNormal, ecUpperCase, ecLowerCase);

/// Whether a menu of the program takes the place of the one that Windows has for the edit field of `edit`.
RYX_API bool HasOtherMenu(const TControl& edit);

/// Windows' box for one line of text, for the controls that build on it. It publishes nothing of its own; `TEdit`
/// does. It may hold child controls, whose windows lie inside its own.
class RYX_API TCustomEdit : public TWinControl {
    RYX_CLASS(TCustomEdit, TWinControl)
    static void Describe(TClassBuilder<TCustomEdit>&);

public:
    explicit TCustomEdit(const TInit& init);

    /// Whether all text is selected when the keyboard brings the focus here.
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool select) { autoSelect_ = select; }

    /// Whether the height follows the font.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase charCase);

    /// How many characters the user can enter; 0 for no limit.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);

    /// Shows in place of each character, unless it is 0.
    char PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char character);

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

    /// The selection belongs to the window, which selecting makes if there is none.
    int SelStart() const;
    int SelLength() const;
    std::string SelText() const;
    void Select(int start, int length);
    void SelectAll() { Select(0, INT_MAX); }
    /// Replaces the selection.
    void SetSelText(const std::string& text);

    /// Fires after the text has changed, whether through the user or through the program.
    TNotifyEvent OnChange;

protected:
    /// Fires `OnChange`.
    virtual void Change();

    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    void Dispatch(TMessage& message) override;

private:
    std::pair<int, int> SelectionEnds() const;
    void SendSettings();
    void TakeWindowText();
    void AdjustHeight();

    int maxLength_ = 0;
    TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
    TEditCharCase charCase_ = TEditCharCase::ecNormal;
    char passwordChar_ = 0;
    bool autoSelect_ = true;
    bool autoSize_ = true;
    bool readOnly_ = false;
};

/// The edit box as a form file names it.
class RYX_API TEdit : public TCustomEdit {
    RYX_CLASS(TEdit, TCustomEdit)
    static void Describe(TClassBuilder<TEdit>&);

public:
    using TCustomEdit::TCustomEdit;
};

}  // namespace ryx
