#pragma once

#include <ryx/foundation/base/about.h>
#include <ryx/foundation/controls/bevel_part.h>
#include <ryx/platform/ui/control_canvas.h>
#include <ryx/platform/ui/scroll_box.h>

#include <cstdint>

namespace ryx {

class TRYXBackgroundSource;

/// A scroll box with a bevel round it, in the non-client area outside the scroll bars, that can show the background of
/// its parent through its client area. Its own children get no background from it.
///
/// While it is transparent it paints itself again as it scrolls: every `Delta` scroll messages with `InstantUpdate`,
/// and each time a scroll ends.
class RYX_API TRYXCustomScrollBox : public TScrollBox, public TRYXAbout, public TRYXBevelPart<TRYXCustomScrollBox> {
    RYX_CLASS(TRYXCustomScrollBox, TScrollBox)
    static void Describe(TClassBuilder<TRYXCustomScrollBox>&);

public:
    explicit TRYXCustomScrollBox(const TInit& init);

    /// Always `bsNone`: the bevel is the frame.
    TBorderStyle BorderStyle() const { return TBorderStyle::bsNone; }

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    bool InstantUpdate() const { return instantUpdate_; }
    void SetInstantUpdate(bool instant) { instantUpdate_ = instant; }

    /// Kept for the application; the box itself does not read it.
    bool MouseWheelSupport() const { return mouseWheelSupport_; }
    void SetMouseWheelSupport(bool support) { mouseWheelSupport_ = support; }

    /// The scroll messages between two repaints while `InstantUpdate` is on. 0 is ignored.
    std::uint8_t Delta() const { return delta_; }
    void SetDelta(std::uint8_t delta);

    /// Hears of a change of the bevel, which makes the window anew; any other sender has the frame and the client area
    /// painted again.
    virtual void GetChange(TObject* sender);

    /// Whether it is transparent and there is a background behind it.
    bool CheckOptimized() { return transparent_ && BackBitmapCheck(); }

    /// Whether the window shows both scroll bars.
    bool ScrollBarsVisible() const;

    /// The client area, in its own coordinates. It can be used outside painting too.
    TCanvas& Canvas() { return canvas_; }

    /// Fires at the end of each paint of the client area.
    TNotifyEvent OnPaint;

protected:
    /// The bevel, and the square between two scroll bars, on a canvas that covers the whole window.
    void PaintBevel(TCanvas& canvas);
    /// The background of the client area, then `OnPaint`.
    virtual void Paint();

    bool PaintsItself() const override { return true; }
    void PaintWindow(HDC dc) override;
    TRect NonClientMargins() const override;
    void PaintNonClient(HDC dc, const TRect& window) override;
    void CreateParams(TCreateParams& params) const override;
    void Dispatch(TMessage& message) override;
    void ReleaseDeviceContext() override { canvas_.FreeHandle(); }
    void BeforeDestruction() override;

private:
    bool BackBitmapCheck() const;
    const TBitmap* BackBitmap() const;
    TPoint BackMapPoint(TPoint point) const;
    bool BackDrawArea(TCanvas& canvas, const TRect& rect, TPoint point) const;
    TRYXBackgroundSource* Source() const;

    void Scrolled(const TMessage& message);
    void EraseBackground(TMessage& message);
    void ColorChanged();

    TControlCanvas canvas_{*this};
    bool transparent_ = false;
    bool instantUpdate_ = true;
    bool mouseWheelSupport_ = false;
    std::uint8_t delta_ = 1;
    std::uint8_t scrolls_ = 0;  ///< Scroll messages since the last repaint.
};

/// The scroll box as a form file names it.
class RYX_API TRYXScrollBox : public TRYXCustomScrollBox {
    RYX_CLASS(TRYXScrollBox, TRYXCustomScrollBox)
    static void Describe(TClassBuilder<TRYXScrollBox>&);

public:
    using TRYXCustomScrollBox::TRYXCustomScrollBox;
};

}  // namespace ryx
