#pragma once

#include <ryx/platform/ui/win_control.h>
#include <ryx/platform/ui/window_scroll_bar.h>

namespace ryx {

class TScrollingWinControl;

/// One scroll bar of a scrolling control, in the control's terms: `Range` is the width or height of all that it holds,
/// in pixels, and `Position` how far that is scrolled.
class RYX_API TControlScrollBar : public TPersistent {
    RYX_CLASS(TControlScrollBar, TPersistent)
    static void Describe(TClassBuilder<TControlScrollBar>&);

public:
    TControlScrollBar(TScrollingWinControl& control, TScrollBarKind kind);

    TScrollBarKind Kind() const { return bar_.Kind(); }

    /// Setting it turns the control's `AutoScroll` off, which would otherwise measure the range anew.
    int Range() const { return range_; }
    void SetRange(int range);

    /// Kept within 0 .. `Range` minus the client area; a change scrolls the control.
    int Position() const { return position_; }
    void SetPosition(int position);

    /// Whether the bar may show. It shows while `Range` exceeds the client area.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    /// Whether the bar is on the screen now.
    bool IsScrollBarVisible() const;

    void Assign(const TPersistent& source) override;

private:
    friend class TScrollingWinControl;

    int Page() const;
    int Limit() const { return std::max(range_ - Page(), 0); }
    void ChangeRange(int range);
    void Update();
    void Scroll(TScrollCode code);

    TScrollingWinControl& control_;
    TWindowScrollBar bar_;
    int range_ = 0;
    int position_ = 0;
    bool visible_ = true;
};

/// A windowed control whose children may reach beyond its client area, which its scroll bars then move over them.
class RYX_API TScrollingWinControl : public TWinControl {
    RYX_CLASS(TScrollingWinControl, TWinControl)
    static void Describe(TClassBuilder<TScrollingWinControl>&);

public:
    explicit TScrollingWinControl(const TInit& init);

    /// Whether the ranges follow the children: their far edges, wherever they are scrolled to.
    bool AutoScroll() const { return autoScroll_; }
    void SetAutoScroll(bool autoScroll);

    TControlScrollBar& HorzScrollBar() { return horzScrollBar_; }
    const TControlScrollBar& HorzScrollBar() const { return horzScrollBar_; }
    void SetHorzScrollBar(const TControlScrollBar& bar) { horzScrollBar_.Assign(bar); }
    TControlScrollBar& VertScrollBar() { return vertScrollBar_; }
    const TControlScrollBar& VertScrollBar() const { return vertScrollBar_; }
    void SetVertScrollBar(const TControlScrollBar& bar) { vertScrollBar_.Assign(bar); }

    /// Scrolls as little as it takes to show the whole of `control`, one of the children.
    void ScrollInView(const TControl& control);

protected:
    void CreateWnd() override;
    void AlignControls(TControl* control, TRect& rect) override;
    void Dispatch(TMessage& message) override;
    /// The wheel scrolls the vertical bar, or else the horizontal one, by the lines that the system asks for.
    bool MouseWheel(TShiftState shift, int notches, TPoint point) override;

private:
    friend class TControlScrollBar;

    void UpdateScrollBars();
    void MeasureRanges();

    TControlScrollBar horzScrollBar_{*this, TScrollBarKind::sbHorizontal};
    TControlScrollBar vertScrollBar_{*this, TScrollBarKind::sbVertical};
    bool autoScroll_ = true;
    bool updating_ = false;
};

/// A container with a border, whose children scroll.
class RYX_API TScrollBox : public TScrollingWinControl {
    RYX_CLASS(TScrollBox, TScrollingWinControl)
    static void Describe(TClassBuilder<TScrollBox>&);

public:
    explicit TScrollBox(const TInit& init);

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

    TNotifyEvent OnResize;

protected:
    /// Fires `OnResize`.
    virtual void Resize();

    void CreateParams(TCreateParams& params) const override;
    void Dispatch(TMessage& message) override;

private:
    TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
};

}  // namespace ryx
