#pragma once

#include <ryx/controls/windowed/regions/caption_start.h>
#include <ryx/foundation/containers/glyph.h>
#include <ryx/foundation/controls/panel_fill.h>
#include <ryx/foundation/shapes/region.h>
#include <ryx/foundation/styles/caption_effects.h>
#include <ryx/foundation/styles/glyph_layout.h>
#include <ryx/platform/ui/form.h>

namespace ryx {

/// The border that each state of the button gets: sunken while pressed, raised otherwise.
RYX_ENUM(TRYXWndButtonStyle, wbWin40, wbWin31, wbSimple);
/// `bfText` outlines the caption with a dotted line, `bfClient` draws the system's focus frame inside the shape.
RYX_ENUM(TRYXWndButtonFocus, bfNone, bfText, bfClient);

/// A push button that can take the focus, whose window has the outline of `Region` and whose frame is that region's
/// border. It shows a glyph and its caption, optionally with the caption's bottom left corner at `CaptionStart`.
///
/// A left click or Space clicks it; Enter does not. `ModalResult`, `RepeatedClick` and `RepeatingInterval` are only
/// kept and stored: it neither closes a form nor repeats.
class RYX_API TRYXWndButtonShape : public TRYXCustomPanelFill {
    RYX_CLASS(TRYXWndButtonShape, TRYXCustomPanelFill)
    static void Describe(TClassBuilder<TRYXWndButtonShape>&);

public:
    explicit TRYXWndButtonShape(const TInit& init);

    TRYXButtonLayout& ButtonLayout() { return layout_; }
    const TRYXButtonLayout& ButtonLayout() const { return layout_; }
    void SetButtonLayout(const TRYXButtonLayout& layout) { layout_.Assign(layout); }

    /// The caption's colour while the button has the focus, if `EnterColorChange` is set. Neither repaints.
    TColor EnterColor() const { return enterColor_; }
    void SetEnterColor(TColor color) { enterColor_ = color; }
    bool EnterColorChange() const { return enterColorChange_; }
    void SetEnterColorChange(bool change) { enterColorChange_ = change; }

    /// The caption's effects. The panel's own `FontFx` is not used.
    TRYXFxCaption& FontFX() { return fontFX_; }
    const TRYXFxCaption& FontFX() const { return fontFX_; }
    void SetFontFX(const TRYXFxCaption& effects) { fontFX_.Assign(effects); }

    /// Setting it drops the `ImageList`, except while loading.
    TBitmap& Glyph() { return glyph_.Glyph(); }
    const TBitmap& Glyph() const { return glyph_.Glyph(); }
    void SetGlyph(const TBitmap& bitmap);
    TRYXNumGlyphs NumGlyphs() const { return glyph_.NumGlyphs(); }
    void SetNumGlyphs(TRYXNumGlyphs count);

    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }

    /// Whether the caption wraps. A change shows at the next paint.
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool multiLine) { multiLine_ = multiLine; }

    TRYXRegion& Region() { return region_; }
    const TRYXRegion& Region() const { return region_; }
    void SetRegion(const TRYXRegion& region) { region_.Assign(region); }

    bool RepeatedClick() const { return repeatedClick_; }
    void SetRepeatedClick(bool repeated) { repeatedClick_ = repeated; }
    int RepeatingInterval() const { return repeatingInterval_; }
    void SetRepeatingInterval(int interval) { repeatingInterval_ = interval; }

    TRYXWndButtonStyle Style() const { return style_; }
    void SetStyle(TRYXWndButtonStyle style);

    TRYXWndButtonFocus FocusStyle() const { return focusStyle_; }
    void SetFocusStyle(TRYXWndButtonFocus style);

    /// The caption's bottom left corner, in client coordinates; (-1, -1) lays it out by `ButtonLayout`. In a designer,
    /// a click with both buttons down sets it.
    TPoint CaptionStart() const { return {captionStart_.X, captionStart_.Y}; }
    void SetCaptionStart(TPoint start);

    /// Between a left press or Space and their release.
    bool Pressed() const { return pressed_; }

    void GetChange(TObject* sender) override;
    bool CheckOptimized() override;

protected:
    void DefineProperties(TFiler& filer) override;
    void Paint() override;
    void Dispatch(TMessage& message) override;
    void BeforeDestruction() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void KeyUp(WORD& key, TShiftState shift) override;
    void MouseEnter() override;
    void RestoreBorderFront() override { Repaint(); }
    void RestoreBorderBack() override { Repaint(); }

private:
    static constexpr int kDefaultRepeatingInterval = 10;

    void ApplyRegion();
    TRYXRegionBorderStyle BorderFor() const;
    void PaintBorder(TRYXRegionBorderStyle style);
    void DrawFocusMark(const TRect& rect);
    bool DesignHitTest(TMessage& message);

    TRYXGlyph glyph_;
    TRYXButtonLayout layout_;
    TRYXFxCaption fontFX_;
    TRYXRegion region_;
    TColor enterColor_ = clCaptionText;
    TModalResult modalResult_ = mrNone;
    int repeatingInterval_ = kDefaultRepeatingInterval;
    TRYXCaptionStart captionStart_;
    TRYXWndButtonStyle style_ = TRYXWndButtonStyle::wbSimple;
    TRYXWndButtonFocus focusStyle_ = TRYXWndButtonFocus::bfText;
    bool multiLine_ = true;
    bool repeatedClick_ = false;
    bool enterColorChange_ = false;
    bool pressed_ = false;
    bool focused_ = false;
};

}  // namespace ryx
