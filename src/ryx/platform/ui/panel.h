#pragma once

#include <ryx/platform/ui/custom_control.h>

namespace ryx {

RYX_ENUM(TPanelBevel, bvNone, bvLowered, bvRaised);

/// A container with a caption and up to two bevels, inside which its children align.
class RYX_API TPanel : public TCustomControl {
    RYX_CLASS(TPanel, TCustomControl)
    static void Describe(TClassBuilder<TPanel>&);

public:
    explicit TPanel(const TInit& init);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    TPanelBevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TPanelBevel bevel);
    TPanelBevel BevelInner() const { return bevelInner_; }
    void SetBevelInner(TPanelBevel bevel);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);

    /// The gap between the two bevels.
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);

    /// The window's own frame, round the bevels.
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

    TNotifyEvent OnResize;

protected:
    /// Fires `OnResize`.
    virtual void Resize();

    void Paint() override;
    void Dispatch(TMessage& message) override;
    void CreateParams(TCreateParams& params) const override;
    void AlignControls(TControl* control, TRect& rect) override;

private:
    int ExtentOf(TPanelBevel bevel) const { return bevel == TPanelBevel::bvNone ? 0 : bevelWidth_; }
    void BevelsChanged();

    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    TAlignment alignment_ = TAlignment::taCenter;
    TPanelBevel bevelOuter_ = TPanelBevel::bvRaised;
    TPanelBevel bevelInner_ = TPanelBevel::bvNone;
    TBorderStyle borderStyle_ = TBorderStyle::bsNone;
};

}  // namespace ryx
