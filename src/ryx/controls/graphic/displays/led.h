#pragma once

#include <ryx/controls/graphic/displays/led_segments.h>
#include <ryx/foundation/base/ryx_object.h>
#include <ryx/platform/graphics/bitmap.h>

#include <string_view>

namespace ryx {

/// Draws text as a display of light-emitting diodes. Sizes beyond their range are taken as its nearest end.
class RYX_API TRYXLED : public TRYXObject {
    RYX_CLASS(TRYXLED, TRYXObject)
    static void Describe(TClassBuilder<TRYXLED>&);

public:
    static constexpr int kMaxSize = 255;

    /// Copies neither `BackColor` nor the flashing.
    void Assign(const TPersistent& source) override;

    /// Of the lit segments.
    TColor ActiveColor() const { return look_.ActiveColor; }
    void SetActiveColor(TColor color) { ChangeTo(look_.ActiveColor, color); }

    /// Of the unlit segments, where it is dithered with `BackColor`.
    TColor InActiveColor() const { return look_.InActiveColor; }
    void SetInActiveColor(TColor color);

    /// Round and between the segments. The owning control sets it.
    TColor BackColor() const { return backColor_; }
    void SetBackColor(TColor color);

    /// The lengths of the bars. When either is 3 or less, only the seven segments of a digit light up.
    int Horzsize() const { return look_.Cell.Horzsize; }
    void SetHorzsize(int size) { SetMeasure(look_.Cell.Horzsize, size); }
    int Vertsize() const { return look_.Cell.Vertsize; }
    void SetVertsize(int size) { SetMeasure(look_.Cell.Vertsize, size); }

    int Thickness() const { return look_.Cell.Thickness; }
    void SetThickness(int thickness) { SetMeasure(look_.Cell.Thickness, thickness); }

    /// Whether the text of a disabled control stays unlit.
    bool DisabledDigits() const { return look_.DisabledDigits; }
    void SetDisabledDigits(bool disabled) { ChangeTo(look_.DisabledDigits, disabled); }

    /// The size of one character.
    int GetWidth() const { return look_.Cell.Size().Width; }
    int GetHeight() const { return look_.Cell.Size().Height; }

    /// Between these two, each `PaintLED` and `CalcBoundsRect` switches between lit and unlit. The owner sets the pace
    /// by repainting.
    virtual void BeginFlash();
    virtual void EndFlash();

    /// Draws from the top left corner of `rect`, without clipping. A carriage return starts a new row, and the other
    /// control characters take no room.
    void PaintLED(TCanvas& canvas, const TRect& rect, std::string_view text, bool enabled);

    /// The room for `text`, or for one character if it is empty, with `margin` all round and a pixel more on the right.
    TRect CalcBoundsRect(std::string_view text, int margin);

private:
    struct TLook {
        TRYXLEDCell Cell;
        TColor ActiveColor = clLime;
        TColor InActiveColor = clGreen;
        bool DisabledDigits = true;
    };

    void SetMeasure(int& measure, int value);
    void CellChanged();
    void CreateBmp();
    void PaintCharacter(TCanvas& canvas, TPoint corner, TRYXLEDSegments lit) const;
    TRYXLEDSegments LightableSegments(bool enabled) const;
    void StepFlash();

    TLook look_;
    TColor backColor_ = clBlack;
    TBitmap unlitCell_;  ///< Empty until it is needed.
    bool flashing_ = false;
    bool flashLit_ = false;
};

}  // namespace ryx
