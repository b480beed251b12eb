#pragma once

#include <ryx/controls/graphic/meters/meter.h>

namespace ryx {

/// A plain bar; a row of segments; segments that `OnGetColor` colours; or whatever `OnPaint` draws.
RYX_ENUM(TRYXProgressStyle, pgBar, pgSmallBar, pgSmallBarColor, pgOwnerDraw);

/// `whole` starts at (0, 0), and consists of `filled` and `rest`.
using TRYXProgressPaintEvent =
    TEvent<void(TObject* sender, TCanvas& canvas, const TRect& filled, const TRect& rest, const TRect& whole)>;
/// Segments are counted from 0 in the order in which they light.
using TRYXProgressColorEvent = TEvent<void(TObject* sender, int segment, TColor& color)>;

/// A meter with a bar of one piece or of segments, for descendants that take their value from elsewhere.
class RYX_API TRYXCustomProgress : public TRYXBaseMeter {
    RYX_CLASS(TRYXCustomProgress, TRYXBaseMeter)
    static void Describe(TClassBuilder<TRYXCustomProgress>&);

public:
    explicit TRYXCustomProgress(const TInit& init);

    TRYXProgressStyle Style() const { return style_; }
    void SetStyle(TRYXProgressStyle style);

    /// The colour and the frame of the plain bar.
    TColor BarColor() const { return barColor_; }
    void SetBarColor(TColor color);
    TRYXBorderStyle Bar3D() const { return bar3D_; }
    void SetBar3D(TRYXBorderStyle style);

    /// The segments. Where there is no room for them, they merge into one block.
    TRYXSmallBar& SmallBar() { return smallBar_; }
    const TRYXSmallBar& SmallBar() const { return smallBar_; }
    void SetSmallBar(const TRYXSmallBar& bar) { smallBar_.Assign(bar); }

    void GetChange(TObject* sender) override;

    TRYXProgressColorEvent OnGetColor;
    /// No caption is drawn over what it draws.
    TRYXProgressPaintEvent OnPaint;

protected:
    /// With `SmallBar().Autosize()`, a meter that is not aligned takes a length that its segments fill exactly.
    std::optional<TSize> WantedSize() override;
    void DrawBar(TCanvas& canvas, const TRect& filled, const TRect& rest, const TRect& whole) override;

private:
    bool HasSegments() const;
    bool SizesItself() const;
    int Gap() const;
    int SegmentLength(TSize area) const;
    TRect SegmentRect(int index, int length, const TRect& whole) const;
    void AdaptDelta();
    void DrawPlainBar(TCanvas& canvas, TRect filled, const TRect& rest, const TRect& whole);
    void DrawSegments(TCanvas& canvas, const TRect& filled, const TRect& whole);

    TRYXSmallBar smallBar_;
    TColor barColor_ = clNavy;
    TRYXBorderStyle bar3D_ = TRYXBorderStyle::lsNone;
    TRYXProgressStyle style_ = TRYXProgressStyle::pgSmallBar;
};

/// A progress bar.
class RYX_API TRYXProgress : public TRYXCustomProgress {
    RYX_CLASS(TRYXProgress, TRYXCustomProgress)
    static void Describe(TClassBuilder<TRYXProgress>&);

public:
    explicit TRYXProgress(const TInit& init) : TRYXCustomProgress(init) {}
};

}  // namespace ryx
