#pragma once

#include <ryx/foundation/controls/back_panel.h>
#include <ryx/foundation/styles/caption_effects.h>

namespace ryx {

/// Where the caption of a group box stands: the edge first, then the place along it. On the left edge the text reads
/// upward, on the right edge downward.
RYX_ENUM(TRYXGroupCaptionAlign, gcaTopLeft, gcaTopCenter, gcaTopRight, gcaLeftBottom, gcaLeftCenter, gcaLeftTop,
         gcaBottomLeft, gcaBottomCenter, gcaBottomRight, gcaRightTop, gcaRightCenter, gcaRightBottom);

/// A container framed by its bevel, with a caption set into one of its edges. The children lie inside the frame and
/// below (or beside) the caption's band.
class RYX_API TRYXCustomGroupBox : public TRYXCustomParentPanel {
    RYX_CLASS(TRYXCustomGroupBox, TRYXCustomParentPanel)
    static void Describe(TClassBuilder<TRYXCustomGroupBox>&);

public:
    explicit TRYXCustomGroupBox(const TInit& init);

    TRYXGroupCaptionAlign Alignment() const { return alignment_; }
    void SetAlignment(TRYXGroupCaptionAlign alignment);

    /// The distance between the caption and the edge of the control that the position names; a centred caption has
    /// none.
    int CaptionOffset() const { return captionOffset_; }
    void SetCaptionOffset(int offset);

    /// Whether "&" underlines the next character of the caption, or shows as itself.
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool show);

    /// A change of the caption's font stops it from following the control's `Font`. On the left and right edges a
    /// font that cannot be turned becomes `RYX_DEFAULTFONT`.
    TFont& CaptionFont() { return captionFont_; }
    const TFont& CaptionFont() const { return captionFont_; }
    void SetCaptionFont(const TFont& font) { captionFont_.Assign(font); }

    /// Whether the caption's font is a copy of `Font`, taken each time the parent's font reaches the control.
    bool CaptionParentFont() const { return captionParentFont_; }
    void SetCaptionParentFont(bool follow);

    TRYX3DCaption& CaptionFont3D() { return captionFont3D_; }
    const TRYX3DCaption& CaptionFont3D() const { return captionFont3D_; }
    void SetCaptionFont3D(const TRYX3DCaption& effect) { captionFont3D_.Assign(effect); }

    /// The thickness of the caption's band: one line of `CaptionFont` with its 3D effect.
    int GetCaptionHeight() const { return captionHeight_; }

    void GetChange(TObject* sender) override;

protected:
    /// Turns the caption for its edge, and measures the band again.
    void SetCaptionHeight();

    void Paint() override;
    void AlignControls(TControl* control, TRect& rect) override;
    void Dispatch(TMessage& message) override;
    void BeforeDestruction() override;

private:
    void TakeParentFont(const TMessage& message);

    TFont captionFont_;
    TRYX3DCaption captionFont3D_;
    TRYXFxCaption captionFx_;  ///< What is drawn: `CaptionFont3D` with the angle of the edge.
    int captionOffset_ = 8;
    int captionHeight_ = 0;
    TRYXGroupCaptionAlign alignment_ = TRYXGroupCaptionAlign::gcaTopLeft;
    bool showAccelChar_ = true;
    bool captionParentFont_ = true;
    bool measuring_ = false;  ///< While `SetCaptionHeight` may change the font itself.
};

/// The group box of the palette.
class RYX_API TRYXGroupBox : public TRYXCustomGroupBox {
    RYX_CLASS(TRYXGroupBox, TRYXCustomGroupBox)
    static void Describe(TClassBuilder<TRYXGroupBox>&);

public:
    explicit TRYXGroupBox(const TInit& init) : TRYXCustomGroupBox(init) {}
};

}  // namespace ryx
