#pragma once

#include <ryx/controls/graphic/buttons/spin_button.h>
#include <ryx/controls/windowed/edits/custom_caret.h>
#include <ryx/foundation/controls/ryx_panel.h>
#include <ryx/foundation/core/pool_timer.h>
#include <ryx/foundation/styles/fill_object.h>
#include <ryx/platform/ui/cursor.h>
#include <ryx/platform/ui/window_scroll_bar.h>

namespace ryx {

class TRYXScrollBar;

RYX_ENUM(TRYXScrollBarKind, skVertical, skHorizontal);

/// `tmFixed` keeps the thumb `ThumbLength` long; with `tmAuto` the thumb takes the room that the range leaves, so that
/// one step moves it one pixel, and is never shorter than 8.
RYX_ENUM(TRYXThumbMode, tmFixed, tmAuto);

/// `bsDefault` shows the track as a white and grey checker; `bsUser` fills it with `Back` as it is set.
RYX_ENUM(TRYXBackStyle, bsDefault, bsUser);

/// `scrollPos` is the bar's `Position` itself: what the handler writes there stays, unclamped, until the next change.
using TScrollEvent = TEvent<void(TObject* sender, TScrollCode code, int& scrollPos)>;

/// The part of a `TRYXScrollBar` that moves along the track. The bar handles its mouse.
class RYX_API TRYXScrollBarThumb : public TRYXCustomBevelPanel {
    RYX_CLASS(TRYXScrollBarThumb, TRYXCustomBevelPanel)
    static void Describe(TClassBuilder<TRYXScrollBarThumb>&);

public:
    explicit TRYXScrollBarThumb(const TInit& init);

protected:
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void Dispatch(TMessage& message) override;

private:
    TRYXScrollBar* Bar() const;
};

/// A scroll bar that draws itself: two arrows, a track and a thumb. It pages while the left button is held on the
/// track, follows a drag of the thumb, answers the arrow and page keys, and shows the focus as a blinking checker over
/// the thumb.
///
/// Its codes name the direction of a move: toward `Max` is `scLineUp` or `scPageUp`, toward `Min` is `scLineDown` or
/// `scPageDown`. Each move reports `scEndScroll` and then its own code; Page Up and Page Down, and a drag, report only
/// their own. A move that ends at `Min` or `Max` reports `scEndScroll` and `scTop` or `scBottom` after it, except from
/// the arrows.
///
/// A host that makes bars of its own sets `Kind`, the thickness and the range, hooks `OnScroll`, and reads the new
/// place from `scrollPos`.
class RYX_API TRYXScrollBar : public TRYXCustomBevelPanel {
    RYX_CLASS(TRYXScrollBar, TRYXCustomBevelPanel)
    static void Describe(TClassBuilder<TRYXScrollBar>&);

public:
    explicit TRYXScrollBar(const TInit& init);

    /// `Min` <= `Position` <= `Max` holds after each of these; none of them fires `OnScroll`.
    int Max() const { return max_; }
    void SetMax(int max);
    int Min() const { return min_; }
    void SetMin(int min);
    int Position() const { return position_; }
    void SetPosition(int position);

    /// The steps of the arrows and keys, and of the track and Page keys.
    int SmallChange() const { return smallChange_; }
    void SetSmallChange(int change) { smallChange_ = change; }
    int LargeChange() const { return largeChange_; }
    void SetLargeChange(int change) { largeChange_ = change; }

    /// In pixels along the bar. With `tmAuto`, setting it does nothing.
    int ThumbLength() const { return thumbLength_; }
    void SetThumbLength(int length);
    /// The length of each arrow along the bar, in pixels.
    int ButtonWidth() const { return buttonWidth_; }
    void SetButtonWidth(int width);

    TRYXBackStyle BackStyle() const { return backStyle_; }
    void SetBackStyle(TRYXBackStyle style) { backStyle_ = style; }
    /// Takes effect at the next layout.
    TRYXThumbMode ThumbMode() const { return thumbMode_; }
    void SetThumbMode(TRYXThumbMode mode) { thumbMode_ = mode; }

    /// In a designer, a change also swaps width and height.
    TRYXScrollBarKind Kind() const { return kind_; }
    void SetKind(TRYXScrollBarKind kind);

    /// The fill of the track with `bsUser`. The track shows nothing of its own while its style is `sfNone`.
    TRYXFillObject& Back() { return back_; }
    const TRYXFillObject& Back() const { return back_; }
    void SetBack(const TRYXFillObject& back) { back_.Assign(back); }

    /// Whether the thumb can be dragged.
    bool AllowMousePos() const { return allowMousePos_; }
    void SetAllowMousePos(bool allow) { allowMousePos_ = allow; }

    /// Whether a click or a key gives the bar the focus, and the caret shows; also `TabStop`.
    bool CanBeFocused() const { return canBeFocused_; }
    void SetCanBeFocused(bool can);

    /// Places the arrows, the thumb and the caret. Each paint runs it, since only a paint measures the track.
    void SetButtons();

    /// One `SmallChange` toward `Max` or `Min`, unless the bar is there already. What the arrows do.
    void DoInc(TObject* sender = nullptr);
    void DoDec(TObject* sender = nullptr);

    /// Fires `OnScroll` with `scEndScroll` and then with `code`. Tells whether the bar still lives.
    bool ExecuteEvent(TScrollCode code);

    /// The parts, for a host that needs to look at them.
    TRYXScrollBarThumb& Thumb() { return thumb_; }
    TRYXSpinButton& DecrementButton() { return decrement_; }
    TRYXSpinButton& IncrementButton() { return increment_; }
    /// The client area inside the bevel, as the last paint measured it; empty before the first.
    const TRect& TrackRect() const { return track_; }

    TScrollEvent OnScroll;

protected:
    void Paint() override;
    void Loaded() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(WORD& key, TShiftState shift) override;
    LRESULT WantedKeys(WPARAM key, LRESULT classWants) override;
    void Dispatch(TMessage& message) override;
    void BeforeDestruction() override;
    /// Leaves out the arrows and the thumb, which the bar makes itself.
    std::vector<TComponent*> GetChildren(const TComponent& root) const override;

private:
    friend class TRYXScrollBarThumb;

    bool Vertical() const { return kind_ == TRYXScrollBarKind::skVertical; }
    void TakeFocus();
    void ChangePosition(int position);
    void ReportEnds();
    void PageToward(TPoint point);
    void DragTo(TPoint point);
    void FillTrack();
    void PlaceButtons();
    void PlaceThumb();
    void PlaceCaret();
    void DoTimerEvent();
    void DoThumbMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void DoThumbMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void DoThumbMouseMove(TObject* sender, TShiftState shift, int x, int y);
    void ThumbReleased();
    void MouseLost();

    TPoint lastMouse_;  ///< Where the pointer last moved over the bar or the thumb; the repeat presses there.
    TRYXPoolTimer repeat_{*this, {this, &TRYXScrollBar::DoTimerEvent}};
    int min_ = 0;
    int max_ = 100;
    int smallChange_ = 1;
    int largeChange_ = 10;
    int thumbLength_ = 16;
    int buttonWidth_ = 16;
    int position_ = 0;
    TRYXScrollBarKind kind_ = TRYXScrollBarKind::skHorizontal;
    TRYXFillObject back_;
    TRYXThumbMode thumbMode_ = TRYXThumbMode::tmFixed;
    TRYXBackStyle backStyle_ = TRYXBackStyle::bsDefault;
    bool allowMousePos_ = true;
    bool canBeFocused_ = true;
    TBitmap checker_;  ///< The track's pattern and the caret's, in the colour the bar had when it was made.
    TRYXScrollBarThumb& thumb_;
    TRYXSpinButton& decrement_;  ///< At the `Min` end.
    TRYXSpinButton& increment_;  ///< At the `Max` end.
    TRYXCaret caret_;
    TRect track_;
    bool dragging_ = false;
    int trackLength_ = 100;  ///< The room between the arrows, as the last layout measured it.
    TPoint pressPoint_;      ///< Where a drag of the thumb began, in the bar's client area,
    int pressPosition_ = 0;  ///< and the `Position` at that moment.
    TPoint dragPoint_;       ///< The last point of the drag inside the track.
};

/// The look and the steps of a scroll bar, for a control that makes bars of its own and publishes this in their
/// place. A change within it fires `OnChange`.
class RYX_API TRYXScrollBarObject : public TRYXObject {
    RYX_CLASS(TRYXScrollBarObject, TRYXObject)
    static void Describe(TClassBuilder<TRYXScrollBarObject>&);

public:
    TRYXScrollBarObject();

    /// Copies all but `Cursor`.
    void Assign(const TPersistent& source) override;

    /// Gives a bar these settings, all but `Cursor`.
    void AssignToScrollBar(TRYXScrollBar& bar) const;

    TRYXFillObject& Back() { return back_; }
    const TRYXFillObject& Back() const { return back_; }
    void SetBack(const TRYXFillObject& back) { back_.Assign(back); }

    TRYXBevel& Bevel() { return bevel_; }
    const TRYXBevel& Bevel() const { return bevel_; }
    void SetBevel(const TRYXBevel& bevel) { bevel_.Assign(bevel); }

    /// These three, and `Cursor` and `BackStyle`, change without notice.
    bool AllowMousePos() const { return allowMousePos_; }
    void SetAllowMousePos(bool allow) { allowMousePos_ = allow; }

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent) { ChangeTo(transparent_, transparent); }
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool sunken) { ChangeTo(ctl3D_, sunken); }
    bool ParentCtl3D() const { return parentCtl3D_; }
    void SetParentCtl3D(bool follow) { ChangeTo(parentCtl3D_, follow); }

    int ButtonWidth() const { return buttonWidth_; }
    void SetButtonWidth(int width) { ChangeTo(buttonWidth_, width); }
    int LargeChange() const { return largeChange_; }
    void SetLargeChange(int change) { ChangeTo(largeChange_, change); }
    int SmallChange() const { return smallChange_; }
    void SetSmallChange(int change) { ChangeTo(smallChange_, change); }

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor) { cursor_ = cursor; }

    TRYXBackStyle BackStyle() const { return backStyle_; }
    void SetBackStyle(TRYXBackStyle style) { backStyle_ = style; }

private:
    TRYXFillObject back_;
    TRYXBevel bevel_;
    bool allowMousePos_ = true;
    bool transparent_ = false;
    bool ctl3D_ = true;
    bool parentCtl3D_ = true;
    int buttonWidth_ = 16;
    int largeChange_ = 10;
    int smallChange_ = 1;
    TCursor cursor_ = crDefault;
    TRYXBackStyle backStyle_ = TRYXBackStyle::bsDefault;
};

}  // namespace ryx
