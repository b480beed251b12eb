/*
 * Holds a track bar's range and position, lays out its track and thumb, and turns keys, wheel,
 * clicks and drags into new positions. Input ends in `SetPosition`, which clamps the value,
 * redraws and fires `OnChange`. `LayOut` computes the area and track from the client size and the
 * thumb's sizes; `ThumbRectAt` and the hit tests build on them. While a form loads, the range and
 * position are stored unchecked, and `Loaded` then settles them together. Handlers may destroy the
 * bar, so input methods test `IsDestroying` before they go on.
 */
#include <ryx/controls/windowed/track/track_bar.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/numbers.h>

#include <cmath>

namespace ryx {
namespace {

using enum TControlStyleFlag;
using enum TRYXOrientation;
using enum TRYXThumbStyle;
using enum TRYXTickMarks;
using enum TRYXTickStyle;
using enum TRYXTrackBarFocusStyle;
using enum TRYXBorderStyle;

// Serves both as the published default and as the upper end that `SettleRange` falls back to.
constexpr int kDefaultMaxValue = 10;
constexpr int kMinTrackWidth = 3;

}  // namespace

void TRYXCustomTrackBar::Describe(TClassBuilder<TRYXCustomTrackBar>& bar) {
    using T = TRYXCustomTrackBar;
    bar.Property("MaxValue", &T::MaxValue, &T::SetMaxValue).Default(kDefaultMaxValue);
    bar.Property("MinValue", &T::MinValue, &T::SetMinValue).Default(0);
    bar.Property("LineSize", &T::LineSize, &T::SetLineSize).Default(1);
    bar.Property("PageSize", &T::PageSize, &T::SetPageSize).Default(2);
    bar.Property("Orientation", &T::Orientation, &T::SetOrientation).Default(toHorizontal);
    bar.Property("Margin", &T::Margin, &T::SetMargin).Default(1);
    bar.Property("TrackWidth", &T::TrackWidth, &T::SetTrackWidth).Default(10);
    bar.Property("TrackBorderStyle", &T::TrackBorderStyle, &T::SetTrackBorderStyle).Default(lsLoweredExt);
    bar.Property("TrackBorder", &T::TrackBorder, &T::SetTrackBorder).Default(0);
    bar.Property("TrackColor", &T::TrackColor, &T::SetTrackColor).Default(clWhite);
    bar.Property("TrackFillObject", &T::TrackFillObject, &T::SetTrackFillObject).NoDefaultFor("Style");
    bar.Property("TrackTransparent", &T::TrackTransparent, &T::SetTrackTransparent).Default(false);
    bar.Property("ThumbColor", &T::ThumbColor, &T::SetThumbColor).Default(clBtnFace);
    bar.Property("ThumbStyle", &T::ThumbStyle, &T::SetThumbStyle).Default(tsStandard);
    bar.Property("Thumb", &T::Thumb, &T::SetThumb).Stored([](const T& self) { return self.GetThumb() != nullptr; });
    bar.Property("TickMarks", &T::TickMarks, &T::SetTickMarks).Default(tmBottomRight);
    bar.Property("TickStyle", &T::TickStyle, &T::SetTickStyle).Default(tsAuto);
    bar.Property("TickLength", &T::TickLength, &T::SetTickLength).Default(6);
    bar.Property("TickGap", &T::TickGap, &T::SetTickGap).Default(-1);
    bar.Property("TickColor", &T::TickColor, &T::SetTickColor).Default(clBlack);
    bar.Property("FocusStyle", &T::FocusStyle, &T::SetFocusStyle).Default(tbFocus);
    bar.Property("UseFocusColor", &T::UseFocusColor, &T::SetUseFocusColor).Default(false);
    bar.Property("FocusColor", &T::FocusColor, &T::SetFocusColor).Default(clGray);
    bar.Event("OnChange", &T::OnChange);
    bar.Event("OnDrawTick", &T::OnDrawTick);
    bar.Publish("About", "Align", "Color", "DragCursor", "DragMode", "Enabled", "Font", "ImageList", "ImageIndex",
                "ListIndex", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder");
    bar.Publish("TabStop").Default(true);
    bar.Publish("Transparent", "Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag",
                "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnMouseWheel", "OnStartDrag");
}

// Position is declared here and not by the base class, so another descendant can present its value
// in its own way.
void TRYXTrackBar::Describe(TClassBuilder<TRYXTrackBar>& bar) {
    // Always written: a descendant that reads its value elsewhere may start at another.
    bar.Property("Position", &TRYXTrackBar::Position, &TRYXTrackBar::SetPosition);
}

TRYXCustomTrackBar::TRYXCustomTrackBar(const TInit& init) : TRYXCustomPanel(init) {
    SetControlStyle(csAcceptsControls, false);
    // Set before `Watch`, so this starting style is not reported as a change.
    trackFill_.SetStyle(TRYXFillStyle::sfNone);
    Watch(thumb_, trackFill_);
    SetTabStop(true);
    SetSize(220, 35);
    // Also outside a designer: a bar that a program makes has its thumb at once. Loading builds it again.
    CreateThumb();
}

void TRYXCustomTrackBar::AfterConstruction() {
    Inherited::AfterConstruction();
    // The paging timer is acquired once the whole object stands, descendants included; `MouseDown`
    // enables it.
    repeat_.Acquire(kRepeatInterval);
}

void TRYXCustomTrackBar::Loaded() {
    Inherited::Loaded();
    // The range comes first, so that whatever is built or drawn afterwards finds a valid one.
    SettleRange();
    if (!IsCustom()) CreateThumb();
    // Applied after reading, because the form file may have set `TabStop` by itself.
    if (focusStyle_ == tbNoFocus) SetTabStop(false);
}

/// A form file hands the two ends over one at a time, and the first may not fit the other's old value: so they are
/// taken as they come, and only the pair is judged.
void TRYXCustomTrackBar::SettleRange() {
    // Ends of 5 and 5 become 0 and 10, and a position of 20 then becomes 10. The clamp needs
    // ordered ends, which this step ensures. The fields are set directly, so no `OnChange` is
    // fired.
    if (minValue_ >= maxValue_) {
        minValue_ = 0;
        maxValue_ = kDefaultMaxValue;
    }
    position_ = std::clamp(position_, minValue_, maxValue_);
}

// The range and the position

void TRYXCustomTrackBar::SetMaxValue(int value) {
    if (IsLoading()) {
        maxValue_ = value;
        return;
    }
    // A value that meets or crosses the other end is ignored. This keeps the range at least 1
    // wide, and the pixel calculations divide by it.
    if (value == maxValue_ || value <= minValue_) return;
    maxValue_ = value;
    // The new end is stored first, because `SetPosition` clamps against it. With 0 to 10 and
    // position 8, a maximum of 5 moves the position to 5 and fires `OnChange`.
    if (maxValue_ < position_) SetPosition(maxValue_);
    Invalidate();
}

void TRYXCustomTrackBar::SetMinValue(int value) {
    if (IsLoading()) {
        minValue_ = value;
        return;
    }
    if (value == minValue_ || value >= maxValue_) return;
    minValue_ = value;
    // As with the maximum, the position is pulled along when the new end passes it, and that
    // counts as a change.
    if (minValue_ > position_) SetPosition(minValue_);
    Invalidate();
}

void TRYXCustomTrackBar::SetPosition(int value) {
    if (IsLoading()) {
        position_ = value;
        return;
    }
    // A value outside the range is moved to the nearer end; if the bar already stands there,
    // nothing is redrawn or fired.
    value = std::clamp(value, minValue_, maxValue_);
    if (value == position_) return;
    position_ = value;
    // In a designer the bar is only redrawn, and `OnChange` stays silent.
    if (IsDesigning()) return Invalidate();
    // While the mouse button is held, positions follow each other quickly, so only the thumb is
    // erased and drawn instead of the whole bar.
    if ((dragging_ || ControlState().Contains(TControlStateFlag::csLButtonDown)) && HandleAllocated()) {
        EraseThumb();
        DrawThumb(position_);
    } else {
        Repaint();
    }
    // Comes last: the handler sees the new position already drawn, and nothing here touches the
    // bar after it.
    Change();
}

void TRYXCustomTrackBar::MoveBy(long long delta) {
    // Added in 64 bits and clamped before the cast, so a large step near the ends of int cannot
    // overflow. Position 9 plus 2 in a range up to 10 gives 10.
    SetPosition(static_cast<int>(std::clamp<long long>(position_ + delta, minValue_, maxValue_)));
}

void TRYXCustomTrackBar::Change() {
    Fire(OnChange, this);
}

void TRYXCustomTrackBar::DoDrawTick(TCanvas& canvas, int pos, const TPoint& point) {
    Fire(OnDrawTick, this, canvas, pos, point);
}

// The other properties

void TRYXCustomTrackBar::SetOrientation(TRYXOrientation orientation) {
    if (!SetField(orientation_, orientation)) return;
    // A custom cell stays as it is, but its width and height trade places across and along the track.
    if (IsCustom()) {
        TakeSizesFromThumb();
    } else {
        CreateThumb();
    }
    Invalidate();
}

void TRYXCustomTrackBar::SetMargin(int margin) {
    // A margin below 1 is refused and the old one stays.
    if (margin < 1 || !SetField(margin_, margin)) return;
    Invalidate();
}

void TRYXCustomTrackBar::SetTrackWidth(int width) {
    // Kept for the way back, since `SetField` has overwritten the width by the time the rebuild
    // can fail.
    const int previous = trackWidth_;
    if (width < kMinTrackWidth || !SetField(trackWidth_, width)) return;
    try {
        RebuildStandardThumb();
    } catch (const EOutOfResources&) {
        // No thumb of that size can be made: the bar stays as it was.
        trackWidth_ = previous;
        RebuildStandardThumb();
        throw;
    }
    Invalidate();
}

void TRYXCustomTrackBar::SetTrackBorderStyle(TRYXBorderStyle style) {
    if (SetField(trackBorderStyle_, style)) Invalidate();
}

void TRYXCustomTrackBar::SetTrackBorder(int border) {
    if (SetField(trackBorder_, border)) Invalidate();
}

void TRYXCustomTrackBar::SetTrackColor(TColor color) {
    if (SetField(trackColor_, color)) Invalidate();
}

void TRYXCustomTrackBar::SetTrackTransparent(bool transparent) {
    if (SetField(trackTransparent_, transparent)) GetChange(nullptr);
}

void TRYXCustomTrackBar::SetThumbColor(TColor color) {
    if (!SetField(thumbColor_, color)) return;
    RebuildStandardThumb();
    Invalidate();
}

void TRYXCustomTrackBar::SetTickMarks(TRYXTickMarks marks) {
    if (!SetField(tickMarks_, marks)) return;
    RebuildStandardThumb();
    Invalidate();
}

void TRYXCustomTrackBar::SetTickStyle(TRYXTickStyle style) {
    if (SetField(tickStyle_, style)) Invalidate();
}

void TRYXCustomTrackBar::SetTickLength(int length) {
    if (SetField(tickLength_, length)) Invalidate();
}

void TRYXCustomTrackBar::SetTickGap(int gap) {
    if (gap < -1 || !SetField(tickGap_, gap)) return;
    Invalidate();
}

void TRYXCustomTrackBar::SetTickColor(TColor color) {
    if (SetField(tickColor_, color)) Invalidate();
}

void TRYXCustomTrackBar::SetUseFocusColor(bool use) {
    if (SetField(useFocusColor_, use)) Invalidate();
}

void TRYXCustomTrackBar::SetFocusColor(TColor color) {
    if (SetField(focusColor_, color)) Invalidate();
}

// For the setters of what a standard thumb is made from: track width, thumb colour and tick marks.
// A custom thumb is left as it is.
void TRYXCustomTrackBar::RebuildStandardThumb() {
    if (!IsCustom()) CreateThumb();
}

// Layout

int TRYXCustomTrackBar::Travel() const {
    // The pixels the thumb can move: the area's length less the thumb's own. An area 218 long with
    // a thumb of 11 leaves 207.
    return Near(static_cast<long long>(IsVertical() ? areaHeight_ : areaWidth_) - thumbAlong_);
}

// Pixels from the minimum's place to that of `value`. With a travel of 200 and a range of 0 to 10,
// value 3 gives 200 * 3 / 10 = 60. Multiplying first matters, since 3 / 10 alone would be 0.
int TRYXCustomTrackBar::Offset(int value) const {
    // Both factors may come near 2^32 apart; their product stays below 2^63.
    const long long range = static_cast<long long>(maxValue_) - minValue_;
    // The ends may be out of order while a form loads; 0 avoids dividing by nothing.
    if (range <= 0) return 0;
    const long long offset = static_cast<long long>(Travel()) * (static_cast<long long>(value) - minValue_) / range;
    return static_cast<int>(offset);
}

// Relies on the area and track of the last `LayOut`. A vertical bar subtracts the offset from the
// travel, which puts the maximum at the top.
TRect TRYXCustomTrackBar::ThumbRectAt(int value) const {
    const long long offset = Offset(value);
    // How far the thumb juts out on either side of the track: a thumb 20 across on a track of 10
    // starts 5 before it. The value is negative for a thumb narrower than the track, which then
    // starts inside it.
    const long long centring = (static_cast<long long>(thumbAcross_) - trackWidth_) / 2;
    if (IsVertical()) {
        const long long left = track_.Left - centring;
        const long long top = area_.Top + Travel() - offset;
        return NearRect(left, top, left + thumbAcross_, top + thumbAlong_);
    }
    const long long left = area_.Left + offset;
    const long long top = track_.Top - centring;
    return NearRect(left, top, left + thumbAlong_, top + thumbAcross_);
}

// Uses the thumb's sizes, so they have to be current before this runs.
void TRYXCustomTrackBar::LayOut() {
    const TRect client = ClientRect();
    area_ = NearRect(static_cast<long long>(client.Left) + margin_, static_cast<long long>(client.Top) + margin_,
                     static_cast<long long>(client.Right) - margin_, static_cast<long long>(client.Bottom) - margin_);
    areaWidth_ = area_.Width();
    areaHeight_ = area_.Height();
    // Without ticks, or with ticks only below or to the right, the track stays near the top or
    // left edge.
    const bool plain = tickStyle_ == tsNone || tickMarks_ == tmBottomRight;
    const long long across = IsVertical() ? areaWidth_ : areaHeight_;
    const long long width = trackWidth_;
    // For a horizontal track 10 wide in an area 33 high, this gives 6. Ticks on top push it down
    // to 33 - 10 - 5 = 18, and ticks on both sides centre it at (33 - 10) / 2 = 11.
    long long start = width / 2 + (IsVertical() ? 0 : 1);
    if (!plain && tickMarks_ == tmTopLeft) start = across - width - width / 2;
    if (!plain && tickMarks_ == tmBoth) start = (across - width) / 2;
    // Taken off both ends of the track. The thumb at its end positions lies flush with the area
    // and so reaches past the track.
    const long long half = thumbHalf_;
    if (IsVertical()) {
        const long long left = area_.Left + start;
        track_ = NearRect(left, area_.Top + half, left + width, area_.Bottom - half);
    } else {
        const long long top = area_.Top + start;
        track_ = NearRect(area_.Left + half, top, area_.Right - half, top + width);
    }
}

// Input

LRESULT TRYXCustomTrackBar::WantedKeys(WPARAM, LRESULT) {
    // Without this answer, a dialog would use the arrow keys to move the focus, and `KeyDown`
    // would not see them.
    return DLGC_WANTARROWS;
}

void TRYXCustomTrackBar::KeyDown(WORD& key, TShiftState shift) {
    Inherited::KeyDown(key, shift);
    if (IsDestroying()) return;
    switch (key) {
        case VK_PRIOR: return MoveBy(pageSize_);
        // Widened before the sign is turned, because the smallest int has no positive counterpart.
        case VK_NEXT: return MoveBy(-static_cast<long long>(pageSize_));
        case VK_RIGHT:
        case VK_UP: return MoveBy(lineSize_);
        case VK_LEFT:
        case VK_DOWN: return MoveBy(-static_cast<long long>(lineSize_));
        default: return;
    }
}

// Where the thumb stands along the track, in pixels, for comparison with the pointer. A vertical
// bar counts from the maximum, which lies at the top. With a travel of 200, a range of 0 to 10 and
// position 3, this gives 60 horizontally and 140 vertically.
long double TRYXCustomTrackBar::PagingDistance() const {
    const long double range = static_cast<long double>(maxValue_) - minValue_;
    const long double scale = Travel() / range;
    const long double steps = IsVertical() ? static_cast<long double>(maxValue_) - position_
                                           : static_cast<long double>(position_) - minValue_;
    return std::trunc(scale * steps);
}

// Comparing the two flags covers all four cases: a horizontal bar adds for After and subtracts for
// Before, and a vertical one does the reverse.
void TRYXCustomTrackBar::Page(TPaging direction) {
    // Before the thumb is to the left, or upward, where a vertical bar has its larger values.
    const long long page =
        IsVertical() == (direction == TPaging::Before) ? pageSize_ : -static_cast<long long>(pageSize_);
    MoveBy(page);
}

void TRYXCustomTrackBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    Inherited::MouseDown(button, shift, x, y);
    if (IsDestroying()) return;
    if (focusStyle_ != tbNoFocus && !Focused() && CanFocus()) SetFocus();
    // Asked again because taking the focus runs handlers too.
    if (IsDestroying() || button != TMouseButton::mbLeft) return;
    // Remembered for `TimerExpired`, which gets no pointer position of its own.
    lastX_ = x;
    lastY_ = y;
    const TPoint point(x, y);
    // Tested before the track, because the thumb lies over it and a click there has to grab and
    // not page.
    if (thumbRect_.Contains(point)) {
        // Set before the thumb is drawn, so that the drawing already finds it held.
        dragging_ = true;
        EraseThumb();
        DrawThumb(position_);
    } else if (track_.Contains(point)) {
        // Enabled before the first step, so that if this step ends the paging, for instance
        // through a lost capture, the timer is not started again afterwards.
        repeat_.SetEnabled(true);
        paging_ = PagingDistance() > PointerCoordinate(x, y) ? TPaging::Before : TPaging::After;
        Page(paging_);
    }
}

void TRYXCustomTrackBar::MouseMove(TShiftState shift, int x, int y) {
    Inherited::MouseMove(shift, x, y);
    if (IsDestroying()) return;
    // Recorded even without a drag, so that a repeating page step compares with where the pointer
    // is now.
    lastX_ = x;
    lastY_ = y;
    if (!dragging_) return;
    const long double range = static_cast<long double>(maxValue_) - minValue_;
    const long double half = thumbHalf_;
    // The pointer's share of the range. In an area 205 long with a half thumb of 5, x = 105 gives
    // 100 / 200, which is 5 in a range of 0 to 10. Vertically y = 100 gives the same, as y grows
    // downward while the value grows upward.
    const long double share =
        IsVertical() ? (areaHeight_ - half - y) / (areaHeight_ - half) : (x - half) / (areaWidth_ - half);
    const long double value = share * range + minValue_;
    // An area no longer than half the thumb can make the divisor zero; the infinity or NaN that
    // follows must not reach the rounding.
    if (!std::isfinite(value)) return;
    // Clamped before rounding, since a pointer far outside the bar gives values beyond the range.
    SetPosition(Round(std::clamp<long double>(value, minValue_, maxValue_)));
}

void TRYXCustomTrackBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    Inherited::MouseUp(button, shift, x, y);
    if (IsDestroying()) return;
    // The release of any button ends the paging, but only the left one ends a drag.
    repeat_.Stop();
    if (button != TMouseButton::mbLeft) return;
    dragging_ = false;
    if (!HandleAllocated()) return;
    // Drawn again now that `dragging_` is cleared.
    EraseThumb();
    DrawThumb(position_);
}

void TRYXCustomTrackBar::TimerExpired(TObject*) {
    try {
        // Off the track nothing moves, but the timer runs on, so paging resumes when the pointer
        // comes back with the button still held.
        if (!track_.Contains(TPoint(lastX_, lastY_))) return;
        // Take a horizontal bar with a travel of 200, a range of 0 to 10, pages of 2 and the
        // pointer at 70. From position 8 the thumb pages to 6, 4 and 2, at 120, 80 and 40 pixels.
        // As 40 is no longer beyond 70, the side flips and the timer stops.
        const TPaging side = PagingDistance() > PointerCoordinate(lastX_, lastY_) ? TPaging::Before : TPaging::After;
        // Once the thumb has passed the pointer, the paging is over.
        if (side != paging_) return repeat_.Stop();
        Page(side);
    } catch (...) {
        // Otherwise a handler that throws would do so again at each tick.
        repeat_.Stop();
        throw;
    }
}

void TRYXCustomTrackBar::DoMouseWheel(int x, int y, int delta) {
    // One unit per wheel message, independent of `LineSize` and of how large `delta` is.
    MoveBy(delta < 0 ? 1 : -1);
    // `MoveBy` may have fired `OnChange`, whose handler can destroy the bar.
    if (IsDestroying()) return;
    Inherited::DoMouseWheel(x, y, delta);
}

void TRYXCustomTrackBar::DoEnter() {
    Inherited::DoEnter();
    if (IsDestroying() || !HandleAllocated()) return;
    // In this mode the whole bar is painted anew; otherwise the mark goes straight onto the
    // window, after the old one is covered.
    if (CheckOptimized()) return Repaint();
    WipeFocus();
    DrawFocus(ClientRect());
}

void TRYXCustomTrackBar::DoExit() {
    Inherited::DoExit();
    if (IsDestroying() || !HandleAllocated()) return;
    if (CheckOptimized()) return Repaint();
    WipeFocus();
}

/// An outline in the control's colour covers an old focus mark.
void TRYXCustomTrackBar::WipeFocus() {
    Canvas().Pen().Set(Color());
    // A clear brush keeps `Rectangle` from filling the bar, so only the outline is drawn. The
    // solid style is put back for later drawing on the same canvas.
    Canvas().Brush().SetStyle(TBrushStyle::bsClear);
    Canvas().Rectangle(TRect(0, 0, Width(), Height()));
    Canvas().Brush().SetStyle(TBrushStyle::bsSolid);
}

/// Another window took the mouse while the thumb was held or the track was paged: the button may come up over there,
/// and this bar would never hear of it.
void TRYXCustomTrackBar::MouseLost() {
    // Windows also reports the capture as changed when the bar lets go of it itself. Whichever of
    // this and `MouseUp` comes second finds the state already cleared.
    if (!dragging_ && !repeat_.Enabled()) return;
    repeat_.Stop();
    dragging_ = false;
    if (!HandleAllocated()) return;
    EraseThumb();
    DrawThumb(position_);
}

/// The thumb keeps the pixels under it for its next move, so a paint that reaches a part of it paints all of it: the
/// rest of the copy would come from outside the paint.
void TRYXCustomTrackBar::PaintWholeThumb() {
    RECT update{};
    // Has to run before the inherited paint, whose `BeginPaint` empties the update region. FALSE
    // leaves the background unerased by this query.
    if (!HandleAllocated() || !GetUpdateRect(Handle(), &update, FALSE)) return;
    if (TRect(update).Intersects(thumbRect_)) InvalidateRect(thumbRect_);
}

void TRYXCustomTrackBar::Dispatch(TMessage& message) {
    // A device context in `WParam` means painting onto a given surface, where the window's update
    // region plays no part.
    if (message.Msg == WM_PAINT && !message.WParam) PaintWholeThumb();
    Inherited::Dispatch(message);
    switch (message.Msg) {
        case CM_ENABLEDCHANGED: return Invalidate();
        case WM_CAPTURECHANGED:
            // `LParam` names the window that gets the mouse; if that is this bar, nothing was
            // lost.
            if (!IsDestroying() && message.LParam != ToParam(Handle())) MouseLost();
            return;
        case WM_MOVE:
            // The window's pixels move along with it; a track that shows the background must show the new piece.
            if (trackTransparent_ && !Transparent()) InvalidateRect(track_);
            return;
        default: return;
    }
}

}  // namespace ryx
