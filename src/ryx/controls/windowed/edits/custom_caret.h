#pragma once

#include <ryx/foundation/base/ryx_object.h>
#include <ryx/platform/components/component.h>
#include <ryx/platform/graphics/bitmap.h>
#include <ryx/platform/ui/caret.h>

#include <cstdint>

namespace ryx {

class TRYXCustomImageList;
class TWinControl;

/// The shape of a caret: a thin line of the text's height, a block, a line under or over the text, a bitmap, or a
/// block at the bottom of the row.
RYX_ENUM(TRYXCaretStyles, csDefault, csBlock, csUnder, csOver, csBitmap, csUnderBlock);

/// How a bitmap caret takes its bitmap: at the bitmap's own size, or tiled or stretched over `Width` by `Height`.
RYX_ENUM(TRYXCaretBitmap, cbBmpSize, cbTile, cbStretch);

/// The caret of a control of the kit: its shape and its blink rate. It makes, shows, hides and destroys the system
/// caret; where the caret stands is for the control to say, through `Caret()`. A change of a setting shows at the
/// next `BuildCaret`.
class RYX_API TRYXCaret : public TRYXObject {
    RYX_CLASS(TRYXCaret, TRYXObject)
    static void Describe(TClassBuilder<TRYXCaret>&);

public:
    /// The caret shows in `owner`'s window while `owner` has the focus.
    explicit TRYXCaret(TWinControl& owner);
    /// The caret shows in `shownIn`'s window, a child of `owner`, while `owner` has the focus.
    TRYXCaret(TWinControl& owner, TWinControl& shownIn);
    ~TRYXCaret() override;

    /// Copies the blink rate, the size and the style; not the bitmap, the image list or the bitmap mode.
    void Assign(const TPersistent& source) override;

    /// Makes the system caret of `Style`, and has every caret blink at `BlinkRate`. Nothing happens unless the owner
    /// has the focus.
    void BuildCaret();
    /// Shows the caret, building it the first time; never while the owner is being designed.
    void Enable();
    /// Hides it, and gives the desktop its own blink rate back.
    void Disable();
    /// Destroys the system caret and gives the desktop its blink rate back. The next `Enable` shows no caret until
    /// `BuildCaret` has run again.
    void DestroyCaret();
    /// Between `Enable` and `Disable`.
    bool Shown() const { return shown_; }

    /// The system caret, for the control to place it.
    TCaret& Caret() { return caret_; }

    /// Milliseconds between blinks; at first the desktop's own.
    std::uint16_t BlinkRate() const { return blinkRate_; }
    void SetBlinkRate(std::uint16_t rate) { blinkRate_ = rate; }

    TRYXCaretStyles Style() const { return style_; }
    void SetStyle(TRYXCaretStyles style) { style_ = style; }

    /// The size of a block, and the width of a line under or over the text, of a bitmap tiled or stretched.
    std::uint16_t Width() const { return width_; }
    void SetWidth(std::uint16_t width) { width_ = width; }
    std::uint16_t Height() const { return height_; }
    void SetHeight(std::uint16_t height) { height_ = height; }

    /// The height of a `csDefault` caret, which the owner sets to that of its rows.
    std::uint16_t DefaultHeight() const { return defaultHeight_; }
    void SetDefaultHeight(std::uint16_t height) { defaultHeight_ = height; }

    /// An image that `GetIMLChange` copies into `Bitmap`. Not owned, and dropped when it is freed.
    TRYXCustomImageList* ImageList() const;
    void SetImageList(TRYXCustomImageList* list);
    std::uint16_t ImageIndex() const { return imageIndex_; }
    void SetImageIndex(std::uint16_t index) { imageIndex_ = index; }
    std::uint16_t ListIndex() const { return listIndex_; }
    void SetListIndex(std::uint16_t index) { listIndex_ = index; }

    TRYXCaretBitmap CaretBmpMode() const { return bitmapMode_; }
    void SetCaretBmpMode(TRYXCaretBitmap mode) { bitmapMode_ = mode; }

    /// The picture of a `csBitmap` caret.
    TBitmap& Bitmap() { return bitmap_; }
    const TBitmap& Bitmap() const { return bitmap_; }
    void SetBitmap(const TBitmap& bitmap) { bitmap_ = bitmap; }

    /// Copies the image at (`ListIndex`, `ImageIndex`) of `ImageList` into `Bitmap`.
    void GetIMLChange(TObject* sender);

private:
    void MakeBitmapCaret();

    TWinControl& owner_;
    TCaret caret_;
    TBitmap bitmap_;
    TBitmap working_;  ///< `Bitmap` tiled or stretched, while the caret shows it.
    TWeakPtr<TRYXCustomImageList> imageList_;
    std::uint16_t defaultHeight_ = 0;
    std::uint16_t width_ = 2;
    std::uint16_t height_ = 10;
    std::uint16_t imageIndex_ = 0;
    std::uint16_t listIndex_ = 0;
    std::uint16_t blinkRate_ = 0;
    TRYXCaretStyles style_ = TRYXCaretStyles::csDefault;
    TRYXCaretBitmap bitmapMode_ = TRYXCaretBitmap::cbBmpSize;
    bool built_ = false;
    bool shown_ = false;
};

}  // namespace ryx
