#pragma once

#include <ryx/controls/windowed/spin/spin_edit_button.h>
#include <ryx/foundation/base/about.h>
#include <ryx/foundation/controls/ryx_custom_control.h>
#include <ryx/platform/ui/edit.h>

#include <cstdint>

namespace ryx {

/// Windows' edit box for a whole number between `MinValue` and `MaxValue`, followed by a fixed `Suffix`. A small button
/// at its right end, the arrow keys and the wheel step it by `LineSize`, Page Up and Page Down by `PageSize`.
///
/// The number lives only in the text: each read of `Value` parses the text and writes it back, and a text that does
/// not parse reads as `MinValue`. The value is clamped when it is set and when the focus leaves, not while typing.
/// With `MinValue` equal to `MaxValue`, nothing is clamped.
class RYX_API TRYXCustomSpinEdit : public TCustomEdit, public TRYXAbout {
    RYX_CLASS(TRYXCustomSpinEdit, TCustomEdit)
    static void Describe(TClassBuilder<TRYXCustomSpinEdit>&);

public:
    explicit TRYXCustomSpinEdit(const TInit& init);

    /// Reads the number from the text, and writes the text back as it was understood.
    int GetValue();
    /// Writes the number, clamped, and the suffix.
    void SetValue(int value);
    /// `value` within the range, unless the range is a single value.
    int CheckValue(int value) const;

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    /// Whether typing, cutting and pasting are allowed. The button and the keys step the value either way.
    bool EditorEnabled() const { return editorEnabled_; }
    void SetEditorEnabled(bool enabled) { editorEnabled_ = enabled; }

    /// Milliseconds between repeats of a held button; a change holds from the next press.
    std::uint16_t Interval() const { return button_.RepeatInterval(); }
    void SetInterval(std::uint16_t interval) { button_.SetRepeatInterval(interval); }

    int LineSize() const { return lineSize_; }
    void SetLineSize(int size) { lineSize_ = size; }
    int PageSize() const { return pageSize_; }
    void SetPageSize(int size) { pageSize_ = size; }

    /// A new maximum is taken only above `MinValue`, a new minimum only below `MaxValue`. A form file may hold them in
    /// either order: the pair is checked once loading ends, and a pair whose minimum lies above its maximum is refused
    /// as a whole.
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int value);
    int MinValue() const { return minValue_; }
    void SetMinValue(int value);

    /// Written after the number. Changing it keeps the number.
    const std::string& Suffix() const { return suffix_; }
    void SetSuffix(const std::string& suffix);

    /// The height below which the text would not fit.
    int GetMinHeight();

    /// `delta` is positive away from the user; each message steps once, whatever its size.
    TRYXMouseWheelEvent OnMouseWheel;

protected:
    /// Step the value by `LineSize`, or beep when the edit is read-only. The button calls them with itself as
    /// `sender`, the arrow keys with the edit, the wheel with none.
    virtual void DownClick(TObject* sender);
    /// Whether a typed character may reach the text: signs, digits and control characters, and only the control
    /// characters other than Backspace while the editor is disabled.
    virtual bool IsValidChar(char key);
    virtual void UpClick(TObject* sender);

    void KeyDown(WORD& key, TShiftState shift) override;
    void KeyPress(char& key) override;
    bool MouseWheel(TShiftState shift, int notches, TPoint point) override;

    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    void Dispatch(TMessage& message) override;
    void Loaded() override;

private:
    void Step(long long delta);
    void AdjustSizeRYX();
    void SetEditRect();
    void RememberRange();

    TAlignment alignment_ = TAlignment::taLeftJustify;
    int minValue_ = 0;
    int maxValue_ = 100;
    int lineSize_ = 1;
    int pageSize_ = 10;
    bool editorEnabled_ = true;
    bool rangeRemembered_ = false;  ///< While loading: the range before it is in `loadMin_` and `loadMax_`.
    int loadMin_ = 0;
    int loadMax_ = 0;
    std::string suffix_;
    TWinControl& holder_;
    spin_edit::TRYXSpinButton& button_;
};

/// The spin edit as a form file names it.
class RYX_API TRYXSpinEdit : public TRYXCustomSpinEdit {
    RYX_CLASS(TRYXSpinEdit, TRYXCustomSpinEdit)
    static void Describe(TClassBuilder<TRYXSpinEdit>&);

public:
    using TRYXCustomSpinEdit::TRYXCustomSpinEdit;
};

}  // namespace ryx
