#pragma once

#include <ryx/platform/graphics/bitmap.h>
#include <ryx/platform/ui/hint_window.h>

#include <string>

namespace ryx {

class TRYXCustomShapeHint;

/// The outline of a shaped hint; those with a nose point at a spot of the screen.
RYX_ENUM(TRYXHintStyle, hsRect, hsRoundRect, hsEllipse, hsNoseRect, hsNoseRoundRect, hsNoseEllipse);

/// Where a shaped hint stands beside the spot that it points at.
RYX_ENUM(TRYXHintPosition, hpAboveLeft, hpAboveRight, hpBelowLeft, hpBelowRight);

/// A hint in the shape of a speech bubble, with a drop shadow, drawn with the settings of a shape hint component.
///
/// A window cannot be seen through, so the bubble copies the part of the screen that it is about to cover, draws itself
/// onto that copy and shows the result: the corners outside its shape show what lay there when it came.
class RYX_API TRYXShapeHintWindow : public THintWindow {
    RYX_CLASS(TRYXShapeHintWindow, THintWindow)
    static void Describe(TClassBuilder<TRYXShapeHintWindow>&);

public:
    explicit TRYXShapeHintWindow(const TInit& init);

    /// Shows the bubble with the settings of `component`, which it keeps using; without one, as `ActivateHint`.
    void ActivateHintExt(const TRect& rect, const std::string& text, TRYXCustomShapeHint* component);

    /// A `rect` whose right and bottom are both -1 points the bubble at its top left corner; any other one at the
    /// pointer. Without a component of its own the bubble takes the settings of `TRYXShapeHint::Current`, and without
    /// that it shows a plain hint in `rect`, or nothing when it was to point at a spot.
    void ActivateHint(const TRect& rect, const std::string& text) override;

    /// Makes the rectangle of the text, at (0, 0), that of the whole bubble with its nose and shadow.
    virtual void CalculateDimensions(TRect& rect);
    /// Draws the bubble for `position` onto `bitmap`, which has the window's size, and moves `textRect` to where the
    /// text goes.
    virtual void Draw(TBitmap& bitmap, TRYXHintPosition position, TRect& textRect);

    /// The settings that the bubble was last drawn with; null when none.
    TRYXCustomShapeHint* Component() const;
    /// The position that the bubble was last shown at.
    TRYXHintPosition ShownPosition() const { return shownPosition_; }

protected:
    void CreateParams(TCreateParams& params) const override;
    void Paint() override;
    void WndProc(TMessage& message) override;
    void Dispatch(TMessage& message) override;
    void BeforeDestruction() override;

private:
    bool ClosesOnInput() const;
    void EndBubble();
    TRYXHintPosition Place(TRect& rect, TPoint spot) const;

    TWeakPtr<TRYXCustomShapeHint> component_;
    TBitmap picture_;
    TRYXHintPosition shownPosition_ = TRYXHintPosition::hpAboveRight;
    bool byComponent_ = false;
    /// A component's settings draw the window: it shows `picture_`.
    bool driven_ = false;
};

}  // namespace ryx
