#pragma once

#include <ryx/controls/graphic/images/base_image.h>

namespace ryx {

/// The base of the controls that show an image of an image list.
class RYX_API TRYXCustomLImage : public TRYXBaseImage {
    RYX_CLASS(TRYXCustomLImage, TRYXBaseImage)
    static void Describe(TClassBuilder<TRYXCustomLImage>&);

public:
    explicit TRYXCustomLImage(const TInit& init) : TRYXBaseImage(init) {}

    /// Leaves out the pixels of the image's transparent colour, although it has no mask.
    bool ForceTransparent() const { return forceTransparent_; }
    void SetForceTransparent(bool force);

    /// Lays the image on the background that the parent panel keeps, even when the control is opaque.
    bool SilentMove() const { return silentMove_; }
    void SetSilentMove(bool silent);

    bool GetEmpty() const override { return IMLEmpty(); }

protected:
    std::optional<TSize> WantedSize() override;
    HPALETTE GetPalette() override;

    /// Whether `SilentMove` is on and the parent is a panel with a background to hand out.
    bool CanMoveSilently() const;

    /// The control must not be empty.
    void DrawImage(const TRect& area);

private:
    bool forceTransparent_ = false;
    bool silentMove_ = false;
};

/// Shows one image of an image list.
class RYX_API TRYXLImage : public TRYXCustomLImage {
    RYX_CLASS(TRYXLImage, TRYXCustomLImage)
    static void Describe(TClassBuilder<TRYXLImage>&);

public:
    explicit TRYXLImage(const TInit& init) : TRYXCustomLImage(init) {}

    bool CheckOptimized() override;

protected:
    void Paint() override;
};

}  // namespace ryx
