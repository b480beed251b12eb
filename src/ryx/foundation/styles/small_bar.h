#pragma once

#include <ryx/foundation/base/ryx_object.h>
#include <ryx/platform/graphics/color.h>

namespace ryx {

/// The way in which a meter fills.
RYX_ENUM(TRYXMeterDirection, mdHorizontal, mdVertical, mdHorizontalReverse, mdVerticalReverse);

/// A progress bar made of separate blocks. The count and the spaces run from 0 to 255.
class RYX_API TRYXSmallBar : public TRYXObject {
    RYX_CLASS(TRYXSmallBar, TRYXObject)
    static void Describe(TClassBuilder<TRYXSmallBar>&);

public:
    void Assign(const TPersistent& source) override;

    /// Whether the owner corrects its length so that the blocks fill it exactly.
    bool Autosize() const { return look_.Autosize; }
    void SetAutosize(bool autosize) { ChangeTo(look_.Autosize, autosize); }

    TColor BarColor() const { return look_.BarColor; }
    void SetBarColor(TColor color) { ChangeTo(look_.BarColor, color); }

    int BarCount() const { return look_.BarCount; }
    void SetBarCount(int count);

    /// The space between the blocks of a horizontal and of a vertical bar.
    int HSpace() const { return look_.HSpace; }
    void SetHSpace(int space);
    int VSpace() const { return look_.VSpace; }
    void SetVSpace(int space);

    /// The length of one block in a bar of this size: negative when not even the spaces fit, and 0 without blocks.
    int GetBarExtend(TRYXMeterDirection direction, int width, int height) const;

private:
    struct TLook {
        bool Autosize = true;
        TColor BarColor = clNavy;
        int BarCount = 10;
        int HSpace = 3;
        int VSpace = 3;
    };

    TLook look_;
};

}  // namespace ryx
