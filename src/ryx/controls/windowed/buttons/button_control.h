#pragma once

#include <ryx/foundation/controls/ryx_panel.h>
#include <ryx/foundation/styles/glyph_layout.h>
#include <ryx/platform/graphics/bitmap.h>

#include <cstdint>

namespace ryx {

/// The base of the kit's check box and radio button: a focusable control that draws a glyph out of a strip of cells
/// and a caption beside it, and a focus frame. The strip is built in code by the descendant, or copied from an image
/// of `ImageList`.
class RYX_API TRYXButtonControl : public TRYXCustomPanel {
    RYX_CLASS(TRYXButtonControl, TRYXCustomPanel)
    static void Describe(TClassBuilder<TRYXButtonControl>&);

public:
    explicit TRYXButtonControl(const TInit& init);

    /// How glyph and caption are arranged.
    TRYXGlyphTextLayout& Alignment() { return alignment_; }
    const TRYXGlyphTextLayout& Alignment() const { return alignment_; }
    void SetAlignment(const TRYXGlyphTextLayout& layout) { alignment_.Assign(layout); }

    /// Whether the control takes the size that glyph and caption need. A new caption is measured at the next change of
    /// the other settings.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    /// Whether `GlyphTransparentColor` lets the background through the glyph.
    bool GlyphTransparent() const { return glyphTransparent_; }
    void SetGlyphTransparent(bool transparent);
    TColor GlyphTransparentColor() const { return glyphTransparentColor_; }
    void SetGlyphTransparentColor(TColor color);

    /// The look and the edge of a glyph built in code. An image of the list is used as it is.
    bool GlyphFlat() const { return glyphFlat_; }
    void SetGlyphFlat(bool flat);
    std::uint8_t GlyphSize() const { return glyphSize_; }
    void SetGlyphSize(std::uint8_t size);

    TRYX3DCaption& Font3D() { return font3D_; }
    const TRYX3DCaption& Font3D() const { return font3D_; }
    void SetFont3D(const TRYX3DCaption& effect) { font3D_.Assign(effect); }

    /// What the focus frame surrounds, and whether it is dotted in `FocusColor` rather than the system's.
    TRYXGlyphTextFocusStyle FocusStyle() const { return focusStyle_; }
    void SetFocusStyle(TRYXGlyphTextFocusStyle style);
    TColor FocusColor() const { return focusColor_; }
    void SetFocusColor(TColor color);
    bool UseFocusColor() const { return useFocusColor_; }
    void SetUseFocusColor(bool use);

    /// Whether painting goes through a bitmap of the control's size, which does not flicker.
    bool UseBitmap() const { return useBitmap_; }
    void SetUseBitmap(bool use) { useBitmap_ = use; }

    /// Whether the user is kept from changing the state.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

    /// Whether the control shows itself as checked.
    virtual bool GetChecked() const { return false; }
    virtual void SetChecked(bool /*checked*/) {}

    /// Whether the user may change the state now. A descendant may prepare for the change here (a bound control puts
    /// its record into edit mode), so it is asked only right before a change.
    virtual bool CanModify() { return !readOnly_; }

    /// Set by a group while it hands its settings to the button, through a `TScopedValue`: a change then only
    /// measures, and does not paint.
    bool& GroupUpdateFlag() { return groupUpdate_; }

    /// Measures or paints again after a change of a setting.
    void GetChange(TObject* sender) override;

    /// Fires when the user has changed the state; published by the check box.
    TNotifyEvent OnChange;

protected:
    /// Builds the strip of glyph cells in code.
    virtual void CreateStandardGlyph() {}

    /// With `AutoSize`, gives the control the width and height that glyph and caption need.
    virtual void CorrectBounds();

    /// Draws glyph, caption and focus frame on `canvas` and returns the focus rectangle; or, when `draw` is false,
    /// only measures them and returns the room they need. What `flag` means is the descendant's.
    virtual TRect DrawItem(TCanvas& canvas, bool draw, int flag) = 0;

    /// The part of `DrawItem` that the descendants share: the glyph cell `cell` and the caption, laid out in
    /// `textRect`.
    TRect DrawCell(TCanvas& canvas, bool draw, int cell, const TRect& textRect);

    /// Paints the whole control now, through a bitmap if `UseBitmap` says so.
    void PaintToControl(int flag);
    void DrawFocus(TCanvas& canvas, const TRect& rect);

    /// The strip in use, and the width of one of its cells.
    TBitmap& Glyph() { return glyph_; }
    int GlyphCellWidth() const { return glyphCellWidth_; }
    void SetGlyphCellWidth(int width) { glyphCellWidth_ = width; }

    /// While a press of the mouse gives the control the focus, before the press itself is handled.
    bool TakingFocusFromPress() const { return clicksDisabled_; }

    void WndProc(TMessage& message) override;
    void Dispatch(TMessage& message) override;
    void CreateParams(TCreateParams& params) const override;
    void Paint() override;
    void Loaded() override;
    void DoExit() override;
    HPALETTE GetPalette() override;
    void BeforeDestruction() override;

private:
    void TakeFocusFromPress();
    void StandardGlyphChanged();

    TRYXGlyphTextLayout alignment_;
    TRYX3DCaption font3D_;
    TBitmap glyph_;
    int glyphCellWidth_ = 0;
    TColor glyphTransparentColor_ = clOlive;
    TColor focusColor_ = clGray;
    TRYXGlyphTextFocusStyle focusStyle_ = TRYXGlyphTextFocusStyle::fcText;
    std::uint8_t glyphSize_ = 0;
    bool autoSize_ = false;
    bool glyphTransparent_ = false;
    bool glyphFlat_ = false;
    bool useBitmap_ = false;
    bool useFocusColor_ = false;
    bool readOnly_ = false;
    bool clicksDisabled_ = false;  ///< While a press is giving the control the focus.
    bool groupUpdate_ = false;
};

}  // namespace ryx
