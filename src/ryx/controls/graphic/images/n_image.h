#pragma once

#include <ryx/controls/graphic/images/base_image.h>
#include <ryx/foundation/styles/transparent.h>

namespace ryx {

/// The base of the controls that show a bitmap: their own, or that of another such control.
class RYX_API TRYXCustomNImage : public TRYXBaseImage {
    RYX_CLASS(TRYXCustomNImage, TRYXBaseImage)
    static void Describe(TClassBuilder<TRYXCustomNImage>&);

public:
    explicit TRYXCustomNImage(const TInit& init);

    TBitmap& Bitmap() { return bitmap_; }
    const TBitmap& Bitmap() const { return bitmap_; }
    void SetBitmap(const TBitmap& bitmap);

    /// The image whose `Bitmap` is shown in place of this one's. Setting the image itself is ignored.
    TRYXCustomNImage* Control() const { return control_; }
    void SetControl(TRYXCustomNImage* control);
    bool HasControl() const { return control_ != nullptr; }

    TRYXTransparent& TransparentStyle() { return transparentStyle_; }
    const TRYXTransparent& TransparentStyle() const { return transparentStyle_; }
    void SetTransparentStyle(const TRYXTransparent& style) { transparentStyle_.Assign(style); }

    /// The bitmap to draw. While the control paints a copy of itself, an override may fill `spare` and return that;
    /// at other times `spare` is null.
    virtual const TBitmap& GetBitmap(TBitmap* spare) const;

    bool GetEmpty() const override;

protected:
    std::optional<TSize> WantedSize() override;
    HPALETTE GetPalette() override;
    void Notification(TComponent* component, TOperation operation) override;
    void Paint() override;

private:
    bool IsPaintingCopy() const { return ControlState().Contains(TControlStateFlag::csPaintCopy); }
    void DrawBitmap(const TRect& area, const TBitmap& bitmap);

    TBitmap bitmap_;
    TRYXTransparent transparentStyle_;
    TRYXCustomNImage* control_ = nullptr;
};

/// Shows a bitmap that is stored with the form.
class RYX_API TRYXNImage : public TRYXCustomNImage {
    RYX_CLASS(TRYXNImage, TRYXCustomNImage)
    static void Describe(TClassBuilder<TRYXNImage>&);

public:
    explicit TRYXNImage(const TInit& init) : TRYXCustomNImage(init) {}
};

}  // namespace ryx
