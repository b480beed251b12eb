#pragma once

#include <ryx/platform/graphics/picture.h>
#include <ryx/platform/ui/graphic_control.h>

namespace ryx {

/// Shows a picture: at its own size in the top left corner or the middle, or stretched over the whole control.
class RYX_API TImage : public TGraphicControl {
    RYX_CLASS(TImage, TGraphicControl)
    static void Describe(TClassBuilder<TImage>&);

public:
    explicit TImage(const TInit& init);

    TPicture& Picture() { return picture_; }
    void SetPicture(const TPicture& picture) { picture_.Assign(picture); }

    /// Whether the control takes the size of its picture whenever that changes.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    /// Whether a picture that is not stretched sits in the middle.
    bool Center() const { return center_; }
    void SetCenter(bool center);

    /// Whether the picture fills the whole control, whatever its proportions.
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);

    /// Where the picture is drawn, in the control's coordinates.
    TRect DestRect() const;

protected:
    void Paint() override;
    void Loaded() override;

private:
    void PictureChanged();

    TPicture picture_;
    bool autoSize_ = false;
    bool center_ = false;
    bool stretch_ = false;
};

}  // namespace ryx
