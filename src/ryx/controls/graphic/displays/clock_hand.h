/*
 * Keeps colour, thickness and visibility in one struct, so that `Assign` can copy them together
 * and report a single change, while each setter passes its own field through `ChangeTo`.
 */
#pragma once

#include <ryx/foundation/base/ryx_object.h>
#include <ryx/platform/graphics/color.h>

namespace ryx {

/// The look of one hand of a clock.
class RYX_API TRYXClockHand : public TRYXObject {
    RYX_CLASS(TRYXClockHand, TRYXObject)
    static void Describe(TClassBuilder<TRYXClockHand>&);

public:
    static constexpr int kMaxThickness = 255;

    TRYXClockHand() = default;
    // Stores the thickness as given, without the clamp of `SetThickness`, so the caller must keep
    // it within 0 to `kMaxThickness`.
    TRYXClockHand(TColor color, int thickness) : look_{.Color = color, .Thickness = thickness} {}

    void Assign(const TPersistent& source) override;

    TColor Color() const { return look_.Color; }
    void SetColor(TColor color) { ChangeTo(look_.Color, color); }

    /// In pixels.
    int Thickness() const { return look_.Thickness; }
    void SetThickness(int thickness);

    bool Visible() const { return look_.Visible; }
    void SetVisible(bool visible) { ChangeTo(look_.Visible, visible); }

private:
    struct TLook {
        TColor Color = clBlack;
        int Thickness = 2;
        bool Visible = true;
    };

    TLook look_;
};

}  // namespace ryx
