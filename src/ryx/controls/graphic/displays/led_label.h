#pragma once

#include <ryx/controls/graphic/displays/led.h>
#include <ryx/foundation/controls/ryx_graphic_control.h>

#include <string>

namespace ryx {

/// Whether an LED label shows its `Caption` or its `Value`.
RYX_ENUM(TRYXLEDStyle, lsString, lsInteger);

/// The base of the labels that look like an LED display. It starts opaque and black.
class RYX_API TRYXLEDCustomLabel : public TRYXGraphicControl {
    RYX_CLASS(TRYXLEDCustomLabel, TRYXGraphicControl)
    static void Describe(TClassBuilder<TRYXLEDCustomLabel>&);

public:
    static constexpr int kMaxDigits = 255;

    explicit TRYXLEDCustomLabel(const TInit& init);

    /// Whether the label takes the size of its text.
    bool Autosize() const { return autosize_; }
    void SetAutosize(bool autosize);

    /// How many characters a number takes. Less than 1 is ignored.
    int Digits() const { return digits_; }
    void SetDigits(int digits);

    TRYXLED& LED() { return led_; }
    const TRYXLED& LED() const { return led_; }
    void SetLED(const TRYXLED& led) { led_.Assign(led); }

    TRYXLEDStyle Style() const { return style_; }
    void SetStyle(TRYXLEDStyle style);

    int Value() const { return value_; }
    void SetValue(int value);

    /// The text on display.
    virtual std::string GetLabelText() const;

    /// `value` in `Digits` characters: padded with zeros after the sign, or all minus signs when it does not fit.
    std::string ValueString(int value) const;

    /// Gives the label the size of its text, with `Autosize` or without.
    void CalcBoundsRect();

    void GetChange(TObject* sender) override;

protected:
    /// With `Autosize`, or when `CalcBoundsRect` asks, the size of the text.
    std::optional<TSize> WantedSize() override;
    void Loaded() override;
    void Paint() override;
    void Dispatch(TMessage& message) override;

private:
    void PaintDisplay(TCanvas& canvas, const TRect& area);
    void PaintTransparentDisplay(const TRect& area);

    TRYXLED led_;
    int digits_ = 2;
    int value_ = 0;
    TRYXLEDStyle style_ = TRYXLEDStyle::lsString;
    bool autosize_ = false;
    bool sizeAsked_ = false;
};

/// Shows a caption or a whole number as an LED display.
class RYX_API TRYXLEDLabel : public TRYXLEDCustomLabel {
    RYX_CLASS(TRYXLEDLabel, TRYXLEDCustomLabel)
    static void Describe(TClassBuilder<TRYXLEDLabel>&);

public:
    using TRYXLEDCustomLabel::TRYXLEDCustomLabel;
};

}  // namespace ryx
