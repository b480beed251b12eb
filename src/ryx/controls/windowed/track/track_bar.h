#pragma once

#include <ryx/foundation/controls/ryx_panel.h>
#include <ryx/foundation/core/pool_timer.h>
#include <ryx/foundation/drawing/frame.h>
#include <ryx/foundation/styles/fill_object.h>
#include <ryx/platform/graphics/bitmap.h>

#include <algorithm>
#include <cstdint>

namespace ryx {

RYX_ENUM(TRYXOrientation, toHorizontal, toVertical);
/// `tsStandard` is drawn from `ThumbColor`; `tsCustom` is the `Thumb` bitmap or the item of the image list.
RYX_ENUM(TRYXThumbStyle, tsStandard, tsCustom);
/// The sides of the track that carry ticks; the standard thumb points at them, or is a plain block for both.
RYX_ENUM(TRYXTickMarks, tmBoth, tmBottomRight, tmTopLeft);
RYX_ENUM(TRYXTickStyle, tsAuto, tsOwnerDraw, tsNone);
/// `tbInvisibleFocus` takes the focus on a press without showing it; `tbNoFocus` takes none.
RYX_ENUM(TRYXTrackBarFocusStyle, tbFocus, tbInvisibleFocus, tbNoFocus);

/// `pos` is where the tick's line would start.
using TRYXDrawTickEvent = TEvent<void(TObject* sender, TCanvas& canvas, int value, const TPoint& pos)>;

/// A slider: `Position` between `MinValue` and `MaxValue`, shown by a thumb that travels along a framed track with
/// optional ticks. The arrows step by `LineSize`, Page Up and Page Down and a held press on the track by `PageSize`,
/// and each turn of the wheel by 1. A vertical bar has `MaxValue` at the top.
///
/// The thumb image holds two cells side by side: the normal look, and the look while disabled or dragged. A custom
/// bitmap must hold both.
///
/// It holds a timer of the pool for its whole life, for the paging, and raises `EOutOfResources` when none is free.
class RYX_API TRYXCustomTrackBar : public TRYXCustomPanel {
    RYX_CLASS(TRYXCustomTrackBar, TRYXCustomPanel)
    static void Describe(TClassBuilder<TRYXCustomTrackBar>&);

public:
    explicit TRYXCustomTrackBar(const TInit& init);

    /// A new maximum is taken only above `MinValue`, a new minimum only below `MaxValue`; either takes `Position`
    /// along. A form file may hold any pair: it is checked once loading ends, and a crossed pair gives 0 and 10.
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int value);
    int MinValue() const { return minValue_; }
    void SetMinValue(int value);
    int LineSize() const { return lineSize_; }
    void SetLineSize(int size) { lineSize_ = size; }
    int PageSize() const { return pageSize_; }
    void SetPageSize(int size) { pageSize_ = size; }

    /// Clamped to the range. A change redraws the thumb and fires `OnChange`, except in a designer.
    int Position() const { return position_; }
    void SetPosition(int value);
    /// For a descendant that takes the value from elsewhere; the bar itself reads `Position`.
    virtual int GetPosition() const { return position_; }

    TRYXOrientation Orientation() const { return orientation_; }
    void SetOrientation(TRYXOrientation orientation);
    /// The room round the area of the track and the ticks: at least 1.
    int Margin() const { return margin_; }
    void SetMargin(int margin);
    /// At least 3. A width for which no standard thumb can be made, beyond 2048, is refused with `EOutOfResources`.
    int TrackWidth() const { return trackWidth_; }
    void SetTrackWidth(int width);
    TRYXBorderStyle TrackBorderStyle() const { return trackBorderStyle_; }
    void SetTrackBorderStyle(TRYXBorderStyle style);
    /// Room inside the track's frame, which the interior leaves free.
    int TrackBorder() const { return trackBorder_; }
    void SetTrackBorder(int border);
    TColor TrackColor() const { return trackColor_; }
    void SetTrackColor(TColor color);
    /// Fills the track's interior unless its style is `sfNone`.
    TRYXFillObject& TrackFillObject() { return trackFill_; }
    const TRYXFillObject& TrackFillObject() const { return trackFill_; }
    void SetTrackFillObject(const TRYXFillObject& fill) { trackFill_.Assign(fill); }
    /// Whether the track's interior shows the background of the parent.
    bool TrackTransparent() const { return trackTransparent_; }
    void SetTrackTransparent(bool transparent);

    TColor ThumbColor() const { return thumbColor_; }
    void SetThumbColor(TColor color);
    TRYXThumbStyle ThumbStyle() const { return thumbStyle_; }
    void SetThumbStyle(TRYXThumbStyle style);
    /// The two cells of the thumb. Assigning a bitmap makes the thumb custom; an empty one makes it standard again.
    TBitmap& Thumb() { return thumb_; }
    const TBitmap& Thumb() const { return thumb_; }
    void SetThumb(const TBitmap& bitmap) { thumb_.Assign(bitmap); }
    /// The thumb as the property shows it: only a custom one that no image list supplies, except while loading.
    const TBitmap* GetThumb() const;
    bool IsCustom() const { return thumbStyle_ == TRYXThumbStyle::tsCustom; }

    TRYXTickMarks TickMarks() const { return tickMarks_; }
    void SetTickMarks(TRYXTickMarks marks);
    TRYXTickStyle TickStyle() const { return tickStyle_; }
    void SetTickStyle(TRYXTickStyle style);
    int TickLength() const { return tickLength_; }
    void SetTickLength(int length);
    /// A tick for each `TickGap` values from `MinValue` on; below 2, for each value. Where several of these values
    /// share one pixel, only the first of them has a tick, drawn or owner-drawn. At least -1.
    int TickGap() const { return tickGap_; }
    void SetTickGap(int gap);
    TColor TickColor() const { return tickColor_; }
    void SetTickColor(TColor color);

    TRYXTrackBarFocusStyle FocusStyle() const { return focusStyle_; }
    void SetFocusStyle(TRYXTrackBarFocusStyle style) { focusStyle_ = style; }
    /// Whether the focus mark is a dotted frame in `FocusColor` instead of the system's.
    bool UseFocusColor() const { return useFocusColor_; }
    void SetUseFocusColor(bool use);
    TColor FocusColor() const { return focusColor_; }
    void SetFocusColor(TColor color);

    /// The layout of the last paint: the track and ticks inside `Margin`, the framed track, the thumb.
    const TRect& AreaRect() const { return area_; }
    const TRect& TrackRect() const { return track_; }
    const TRect& ThumbRect() const { return thumbRect_; }
    /// The thumb's extent across the track and along it.
    int ThumbAcross() const { return thumbAcross_; }
    int ThumbAlong() const { return thumbAlong_; }
    bool Dragging() const { return dragging_; }

    /// Builds the standard thumb and takes its sizes. Not while loading.
    void CreateThumb();
    /// Paints the whole control as if `Position` were `pos`.
    void PaintPos(int pos);
    /// Draws the thumb at `pos`, after keeping what lies under it.
    void DrawThumb(int pos);
    void DrawTicks();
    void DrawFocus(const TRect& rect);

    void GetChange(TObject* sender) override;

    TNotifyEvent OnChange;
    TRYXDrawTickEvent OnDrawTick;

protected:
    /// Fires `OnChange`.
    virtual void Change();
    /// Fires `OnDrawTick`.
    virtual void DoDrawTick(TCanvas& canvas, int pos, const TPoint& point);
    /// The paging timer's tick.
    void TimerExpired(TObject* sender);

    /// While the control or only its track is transparent.
    bool PassesBackground() const override { return Transparent() || trackTransparent_; }

    void AfterConstruction() override;
    void Loaded() override;
    void Paint() override;
    void DoMouseWheel(int x, int y, int delta) override;
    void GetIMLChange(TObject* sender) override;
    LRESULT WantedKeys(WPARAM key, LRESULT classWants) override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void DoEnter() override;
    void DoExit() override;
    void Dispatch(TMessage& message) override;

private:
    /// Where a press on the track lay: after the thumb (right of it, or below it), or before it.
    enum class TPaging : std::uint8_t { None, After, Before };

    static constexpr int kRepeatInterval = 300;
    /// Coordinates of the layout stay this close to 0, so that extreme settings give extreme geometry, never an
    /// overflow: the sum of two still fits.
    static constexpr long long kFar = 1LL << 29;

    static int Near(long long coordinate) { return static_cast<int>(std::clamp(coordinate, -kFar, kFar)); }
    static TRect NearRect(long long left, long long top, long long right, long long bottom) {
        return {Near(left), Near(top), Near(right), Near(bottom)};
    }

    bool IsVertical() const { return orientation_ == TRYXOrientation::toVertical; }
    void TakeSizesFromThumb();
    void RebuildStandardThumb();
    /// `position_` plus `delta`, clamped, through `SetPosition`.
    void MoveBy(long long delta);
    void Page(TPaging direction);
    /// Ends a drag or the paging without a release.
    void MouseLost();
    /// The distance of the thumb from the start of its travel, as the paging sees it.
    long double PagingDistance() const;
    int PointerCoordinate(int x, int y) const { return IsVertical() ? y : x; }
    /// The length that the thumb travels.
    int Travel() const;
    /// The thumb's place along the travel for `value`.
    int Offset(int value) const;
    TRect ThumbRectAt(int value) const;
    void LayOut();
    void EraseThumb();
    void PaintWholeThumb();
    void PaintNow();
    void WipeFocus();
    void SettleRange();

    int maxValue_ = 10;
    int minValue_ = 0;
    int lineSize_ = 1;
    int pageSize_ = 2;
    int position_ = 0;
    int tickLength_ = 6;
    int margin_ = 1;
    TRYXPoolTimer repeat_{*this, {this, &TRYXCustomTrackBar::TimerExpired}};
    TRYXOrientation orientation_ = TRYXOrientation::toHorizontal;
    TRYXTickStyle tickStyle_ = TRYXTickStyle::tsAuto;
    TRYXTickMarks tickMarks_ = TRYXTickMarks::tmBottomRight;
    int tickGap_ = -1;
    TColor focusColor_ = clGray;
    TColor tickColor_ = clBlack;
    bool trackTransparent_ = false;
    bool useFocusColor_ = false;
    TPaging paging_ = TPaging::None;
    TRYXTrackBarFocusStyle focusStyle_ = TRYXTrackBarFocusStyle::tbFocus;
    TRYXBorderStyle trackBorderStyle_ = TRYXBorderStyle::lsLoweredExt;
    int trackBorder_ = 0;
    TColor trackColor_ = clWhite;
    TColor thumbColor_ = clBtnFace;
    int trackWidth_ = 10;
    TRect track_;
    TRect thumbRect_;
    TRect area_;
    TRYXThumbStyle thumbStyle_ = TRYXThumbStyle::tsStandard;
    TBitmap thumb_;
    TRYXFillObject trackFill_;
    bool dragging_ = false;
    int thumbAcross_ = 0;
    int thumbAlong_ = 0;
    int thumbHalf_ = 0;
    int areaWidth_ = 0;
    int areaHeight_ = 0;
    TBitmap saveUnder_;
    int lastX_ = 0;
    int lastY_ = 0;
};

/// The track bar as it is placed on a form.
class RYX_API TRYXTrackBar : public TRYXCustomTrackBar {
    RYX_CLASS(TRYXTrackBar, TRYXCustomTrackBar)
    static void Describe(TClassBuilder<TRYXTrackBar>&);

public:
    explicit TRYXTrackBar(const TInit& init) : TRYXCustomTrackBar(init) {}
};

}  // namespace ryx
