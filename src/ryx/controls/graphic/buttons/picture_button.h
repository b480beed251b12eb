#pragma once

#include <ryx/controls/graphic/buttons/button_face.h>
#include <ryx/controls/graphic/buttons/clip.h>
#include <ryx/controls/graphic/buttons/graphic_button.h>
#include <ryx/foundation/storage/save_pixel_format.h>

#include <array>
#include <cstdint>

namespace ryx {

/// A button of any outline, whose face is one of three masked pictures that it stores itself. With
/// `AllowTransparency`, only the black of the up picture's mask takes clicks.
class RYX_API TRYXCustom3DButton : public TRYXBaseGraphicButton {
    RYX_CLASS(TRYXCustom3DButton, TRYXBaseGraphicButton)
    static void Describe(TClassBuilder<TRYXCustom3DButton>&);

public:
    explicit TRYXCustom3DButton(const TInit& init);

    /// All six have one size. A mask is black on the button and white round it, where its picture must be black. It
    /// does nothing when `up` is empty.
    void Set3DPics(const TBitmap& up, const TBitmap& down, const TBitmap& disabled, const TBitmap& upMask,
                   const TBitmap& downMask, const TBitmap& disabledMask);

    /// Those six, in that order.
    const TRYXClip& Pictures() const { return pictures_; }

    TRYXButtonFace& ButtonFace() { return buttonFace_; }

    /// How a form file holds the pictures.
    bool Compressed() const { return compressed_; }
    void SetCompressed(bool compressed) { compressed_ = compressed; }
    TRYXSavePixelFormat PixelFormat() const { return pixelFormat_; }
    void SetPixelFormat(TRYXSavePixelFormat format) { pixelFormat_ = format; }

    /// Draws without realizing the pictures' palette first.
    bool QuickDraw() const { return quickDraw_; }
    void SetQuickDraw(bool quick) { ChangeTo(quickDraw_, quick); }

    /// Settings for a designer that generates the pictures; the button itself does not read them. The four colours
    /// start as the highlight, the shadow, black and white.
    std::int8_t BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(std::int8_t width) { bevelWidth_ = width; }
    TColor GeneratorColor(int index) const { return generatorColors_.at(index); }
    void SetGeneratorColor(int index, TColor color) { generatorColors_.at(index) = color; }

    void GetChange(TObject*) override { Invalidate(); }

protected:
    void Paint() override;
    bool VerifyTransparency(int x, int y) override;
    HPALETTE GetPalette() override { return pictures_.Palette(); }
    void DefineProperties(TFiler& filer) override;

private:
    void PaintWithoutPictures();
    void DrawPicture(int cell);
    void ReadStrip(TStream& stream);
    void WriteStrip(TStream& stream) const;

    TRYXButtonFace buttonFace_;
    TRYXClip pictures_;
    std::array<TColor, 4> generatorColors_{clBtnHighlight, clBtnShadow, clBlack, clWhite};
    std::int8_t bevelWidth_ = 2;
    TRYXSavePixelFormat pixelFormat_ = TRYXSavePixelFormat::spfDefault;
    bool compressed_ = false;
    bool quickDraw_ = true;
};

/// A picture button that publishes `QuickDraw`, and starts with it off.
class RYX_API TRYX3DEffectButton : public TRYXCustom3DButton {
    RYX_CLASS(TRYX3DEffectButton, TRYXCustom3DButton)
    static void Describe(TClassBuilder<TRYX3DEffectButton>&);

public:
    explicit TRYX3DEffectButton(const TInit& init) : TRYXCustom3DButton(init) { SetQuickDraw(false); }
};

/// A picture button that keeps `QuickDraw` on.
class RYX_API TRYX3DCaptionButton : public TRYXCustom3DButton {
    RYX_CLASS(TRYX3DCaptionButton, TRYXCustom3DButton)
    static void Describe(TClassBuilder<TRYX3DCaptionButton>&);

public:
    using TRYXCustom3DButton::TRYXCustom3DButton;
};

}  // namespace ryx
