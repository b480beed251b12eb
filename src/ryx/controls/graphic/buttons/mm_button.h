#pragma once

#include <ryx/controls/graphic/buttons/button_face.h>
#include <ryx/controls/graphic/buttons/graphic_button.h>
#include <ryx/controls/graphic/images/bitmap_style.h>

#include <array>
#include <cstdint>
#include <optional>

namespace ryx {

/// The address of one picture in a button's `ButtonFaceImageList`.
struct TRYXButtonFaceIndex {
    std::int32_t ListIndex = 0;
    std::int32_t ImageIndex = 0;

    bool operator==(const TRYXButtonFaceIndex&) const = default;
};

constexpr TRYXButtonFaceIndex RYXFaceIndex(int listIndex, int imageIndex) {
    return {listIndex, imageIndex};
}

/// One address for each `TRYXButtonState`, in the order of the states.
using TRYXButtonFaceIndices = std::array<TRYXButtonFaceIndex, static_cast<int>(TRYXButtonState::bsDisabledDown) + 1>;

/// The multimedia button: its face is a picture from an image list, one for each state. A state without a picture
/// borrows that of `bsUp` or `bsDown`. With `AllowTransparency`, the picture's transparent pixels take no clicks.
class RYX_API TRYXCustomMMButton : public TRYXBaseGraphicButton {
    RYX_CLASS(TRYXCustomMMButton, TRYXBaseGraphicButton)
    static void Describe(TClassBuilder<TRYXCustomMMButton>&);

public:
    explicit TRYXCustomMMButton(const TInit& init);

    TRYXButtonFace& ButtonFace() { return buttonFace_; }

    /// Not owned, and dropped when it is freed.
    TRYXCustomImageList* ButtonFaceImageList() const { return faceLink_.List(); }
    void SetButtonFaceImageList(TRYXCustomImageList* list) { faceLink_.SetList(list); }
    bool HasButtonFaceIML() const { return ButtonFaceImageList() != nullptr; }

    /// All start as (0, 0). A form file does not hold the one of `bsDisabledDown`.
    TRYXButtonFaceIndex GetButtonFaceIndex(TRYXButtonState state) const;
    void SetButtonFaceIndex(TRYXButtonState state, TRYXButtonFaceIndex index);
    const TRYXButtonFaceIndices& GetButtonFaceIndices() const { return faces_; }
    void SetButtonFaceIndices(const TRYXButtonFaceIndices& indices);

    /// Whether the state has no picture of its own.
    bool ButtonFaceIMLEmpty(TRYXButtonState state) const { return !IsValid(GetButtonFaceIndex(state)); }

    /// The colour of the pixels that take no clicks. It is white until `SetTransCol` takes it from the `bsUp` picture.
    TColor TransCol() const { return transCol_; }
    void SetTransCol();

    TRYXBitmapStyle ButtonFaceStyle() const { return faceStyle_; }
    void SetButtonFaceStyle(TRYXBitmapStyle style) { ChangeTo(faceStyle_, style); }

    /// How many pixels caption and glyph move right and down while the button is pressed.
    int CaptionDown() const { return captionDown_; }
    void SetCaptionDown(int shift) { captionDown_ = shift; }

    /// Leaves out the picture's transparent pixels even when the button is not `Transparent`.
    bool ForceTransparent() const { return forceTransparent_; }
    void SetForceTransparent(bool force) { ChangeTo(forceTransparent_, force); }

    /// Draws without realizing the picture's palette first.
    bool QuickDraw() const { return quickDraw_; }
    void SetQuickDraw(bool quick) { ChangeTo(quickDraw_, quick); }

    bool GetEmpty() const override { return !HasButtonFaceIML(); }

protected:
    /// Hears that `ButtonFaceImageList` or its items have changed. Here it calls `GetChange`.
    virtual void GetButtonFaceIMLChange(TObject* sender) { GetChange(sender); }

    void Paint() override;
    bool VerifyTransparency(int x, int y) override;
    bool HasHotFace() const override { return true; }
    HPALETTE GetPalette() override;
    void DefineProperties(TFiler& filer) override;

private:
    /// A picture, and where it was put.
    struct TDrawnFace {
        TRYXButtonFaceIndex Index;
        TRect Place;
        bool Tiled = false;
    };

    bool IsValid(TRYXButtonFaceIndex index) const;
    TRYXButtonState FaceState() const;
    bool FitToFace();
    void DrawFace(TRYXButtonFaceIndex index);
    void ReadIndices(TStream& stream);
    void WriteIndices(TStream& stream) const;

    TRYXButtonFace buttonFace_;
    TRYXImageLink faceLink_{*this, {this, &TRYXCustomMMButton::GetButtonFaceIMLChange}, "ButtonFace"};
    TRYXButtonFaceIndices faces_;
    std::optional<TDrawnFace> drawn_;  ///< It outlasts a pressed state without a picture, so that the click can end.
    TColor transCol_ = clWhite;
    int captionDown_ = 1;
    TRYXBitmapStyle faceStyle_ = TRYXBitmapStyle::sbNone;
    bool forceTransparent_ = true;
    bool quickDraw_ = false;
};

/// The multimedia button as it is put on forms.
class RYX_API TRYXMMButton : public TRYXCustomMMButton {
    RYX_CLASS(TRYXMMButton, TRYXCustomMMButton)
    static void Describe(TClassBuilder<TRYXMMButton>&);

public:
    using TRYXCustomMMButton::TRYXCustomMMButton;
};

}  // namespace ryx
