#pragma once

#include <ryx/foundation/controls/back_panel.h>
#include <ryx/foundation/styles/caption_effects.h>
#include <ryx/foundation/styles/fill_object.h>

namespace ryx {

/// A panel whose background is a brush, a bitmap or a gradient, with a caption that may be 3D or turned.
class RYX_API TRYXCustomPanelFill : public TRYXCustomParentPanel {
    RYX_CLASS(TRYXCustomPanelFill, TRYXCustomParentPanel)
    static void Describe(TClassBuilder<TRYXCustomPanelFill>&);

public:
    explicit TRYXCustomPanelFill(const TInit& init);

    /// Where the caption stands.
    TRYXAlignment Alignment() const { return alignment_; }
    void SetAlignment(TRYXAlignment alignment);

    /// An angle changes a font that is not TrueType to `RYX_DEFAULTFONT`.
    TRYXFxCaption& FontFx() { return fontFx_; }
    const TRYXFxCaption& FontFx() const { return fontFx_; }
    void SetFontFx(const TRYXFxCaption& effects) { fontFx_.Assign(effects); }

    /// Its list bitmap is the panel's image.
    TRYXFillObject& FillObject() { return fillObject_; }
    const TRYXFillObject& FillObject() const { return fillObject_; }
    void SetFillObject(const TRYXFillObject& fill) { fillObject_.Assign(fill); }

    /// Whether the fill shows in the gaps of the bevel.
    bool TransparentBorder() const { return transparentBorder_; }
    void SetTransparentBorder(bool transparent);

    void GetChange(TObject* sender) override;
    bool GetEmpty() const override;

protected:
    virtual void DrawCaption(const TRect& rect, TRYXAlignment alignment);

    void CreateBack(bool force) override;
    void GetIMLChange(TObject* sender) override;
    HPALETTE GetPalette() override { return fillObject_.GetPalette(); }
    void Resize() override;
    void Paint() override;
    void Dispatch(TMessage& message) override;

private:
    void CaptionEffectsChanged();
    bool HasGradient() const { return fillObject_.Style() == TRYXFillStyle::sfGradient; }

    TRYXFxCaption fontFx_;
    TRYXFillObject fillObject_;
    TRYXAlignment alignment_ = TRYXAlignment::agCenter;
    bool transparentBorder_ = false;
};

/// A filled panel with a caption.
class RYX_API TRYXPanelFill : public TRYXCustomPanelFill {
    RYX_CLASS(TRYXPanelFill, TRYXCustomPanelFill)
    static void Describe(TClassBuilder<TRYXPanelFill>&);

public:
    explicit TRYXPanelFill(const TInit& init) : TRYXCustomPanelFill(init) {}

protected:
    void Dispatch(TMessage& message) override;
};

}  // namespace ryx
