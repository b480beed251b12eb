#pragma once

#include <ryx/platform/ui/graphic_control.h>
#include <ryx/platform/ui/win_control.h>

namespace ryx {

/// Where text sits between top and bottom.
RYX_ENUM(TTextLayout, tlTop, tlCenter, tlBottom);

/// A line or a paragraph of text.
class RYX_API TLabel : public TGraphicControl {
    RYX_CLASS(TLabel, TGraphicControl)
    static void Describe(TClassBuilder<TLabel>&);

public:
    explicit TLabel(const TInit& init);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout layout);

    /// Whether the label takes the size of its text. One that is aligned to the right grows to the left.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);

    /// Whether "&" underlines the next character, which then gives the focus to `FocusControl`.
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool show);

    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* control) { focusControl_ = control; }

    /// Whether what lies behind the label shows in place of `Color`.
    bool Transparent() const { return !ControlStyle().Contains(TControlStyleFlag::csOpaque); }
    void SetTransparent(bool transparent);

protected:
    void Paint() override;
    void Dispatch(TMessage& message) override;
    void Loaded() override;

private:
    UINT TextFlags() const;
    TSize MeasureText();
    void TextChanged();
    bool TakeAccelerator(WPARAM character);

    TWeakPtr<TWinControl> focusControl_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    TTextLayout layout_ = TTextLayout::tlTop;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool showAccelChar_ = true;
};

}  // namespace ryx
