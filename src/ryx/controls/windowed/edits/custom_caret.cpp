/*
 * Builds the system caret for an edit in one of six shapes and keeps the desktop's blink rate in
 * step with it. The setters only store values; `BuildCaret` turns them into a caret, on the first
 * `Enable` or when the owner asks again. `Enable` and `Disable` then show and hide what was built.
 * `shown_` records what was asked for, even when no system caret exists.
 */
#include <ryx/controls/windowed/edits/custom_caret.h>

#include <ryx/foundation/containers/custom_image_list.h>
#include <ryx/foundation/drawing/blit.h>
#include <ryx/platform/graphics/canvas.h>
#include <ryx/platform/ui/win_control.h>

namespace ryx {

using enum TRYXCaretStyles;
using enum TRYXCaretBitmap;

void TRYXCaret::Describe(TClassBuilder<TRYXCaret>& caret) {
    caret.Property("BlinkRate", &TRYXCaret::BlinkRate, &TRYXCaret::SetBlinkRate).NoDefault();
    caret.Property("Style", &TRYXCaret::Style, &TRYXCaret::SetStyle).Default(csDefault);
    caret.Property("Width", &TRYXCaret::Width, &TRYXCaret::SetWidth).Default(2);
    caret.Property("Height", &TRYXCaret::Height, &TRYXCaret::SetHeight).Default(10);
    caret.Property("ImageList", &TRYXCaret::ImageList, &TRYXCaret::SetImageList);
    caret.Property("ImageIndex", &TRYXCaret::ImageIndex, &TRYXCaret::SetImageIndex).Default(0);
    caret.Property("ListIndex", &TRYXCaret::ListIndex, &TRYXCaret::SetListIndex).Default(0);
    caret.Property("CaretBmpMode", &TRYXCaret::CaretBmpMode, &TRYXCaret::SetCaretBmpMode).Default(cbBmpSize);
    caret.Property("Bitmap", &TRYXCaret::Bitmap, &TRYXCaret::SetBitmap);
}

TRYXCaret::TRYXCaret(TWinControl& owner) : TRYXCaret(owner, owner) {}

TRYXCaret::TRYXCaret(TWinControl& owner, TWinControl& shownIn)
    : owner_(owner), caret_(owner, shownIn), blinkRate_(static_cast<std::uint16_t>(TCaret::BlinkTime())) {}

TRYXCaret::~TRYXCaret() {
    DestroyCaret();
}

// A source of another type is ignored. The copied shape stays unseen until `BuildCaret` runs.
void TRYXCaret::Assign(const TPersistent& source) {
    const auto* caret = dynamic_cast<const TRYXCaret*>(&source);
    if (!caret) return;
    blinkRate_ = caret->blinkRate_;
    width_ = caret->width_;
    height_ = caret->height_;
    style_ = caret->style_;
}

TRYXCustomImageList* TRYXCaret::ImageList() const {
    return imageList_.Get();
}

// Only the list is stored; the picture arrives in `bitmap_` when `GetIMLChange` runs.
void TRYXCaret::SetImageList(TRYXCustomImageList* list) {
    imageList_ = list;
}

void TRYXCaret::BuildCaret() {
    switch (style_) {
        // `Width` and `Height` play no part here: the line is one pixel wide.
        case csDefault: caret_.Create(TSize{1, defaultHeight_}); break;
        case csBlock:
        // Both blocks get the same size; they differ only in where the control places them.
        case csUnderBlock: caret_.Create(TSize{width_, height_}); break;
        case csUnder:
        case csOver: caret_.Create(TSize{width_, 1}); break;
        case csBitmap: MakeBitmapCaret(); break;
    }
    if (caret_.Exists()) TCaret::SetBlinkTime(blinkRate_);
}

/// The bitmap in its own size, or tiled or stretched over a bitmap of `Width` by `Height` that lives with the caret.
void TRYXCaret::MakeBitmapCaret() {
    if (bitmapMode_ == cbBmpSize) {
        caret_.Create(bitmap_.Handle());
        return;
    }
    working_ = TBitmap();
    working_.SetSize({width_, height_});
    const TRYXBlitMode mode =
        bitmapMode_ == cbTile ? TRYXBlitMode{TRYXBlitFlag::bfTile} : TRYXBlitMode{TRYXBlitFlag::bfStretch};
    // With an empty bitmap the caret is still made, from the working bitmap as `SetSize` left it.
    if (!bitmap_.Empty()) RYXBmpDraw(working_.Canvas(), TRect(TSize{width_, height_}), bitmap_, mode);
    caret_.Create(working_.Handle());
}

void TRYXCaret::Enable() {
    if (owner_.IsDesigning()) return;
    shown_ = true;
    if (!built_) {
        built_ = true;
        BuildCaret();
    }
    // The blink rate is the desktop's: only the caret that holds the system's sets it or gives it back.
    if (!caret_.Exists()) return;
    // Set again on each showing, because `Disable` gave the desktop its own rate back.
    TCaret::SetBlinkTime(blinkRate_);
    caret_.Show();
}

void TRYXCaret::Disable() {
    shown_ = false;
    if (!caret_.Exists()) return;
    caret_.Hide();
    TCaret::RestoreBlinkTime();
}

void TRYXCaret::DestroyCaret() {
    shown_ = false;
    // Asked before `Destroy`, while the caret can still tell that it held the system's.
    if (caret_.Exists()) TCaret::RestoreBlinkTime();
    caret_.Destroy();
}

void TRYXCaret::GetIMLChange(TObject*) {
    const TRYXCustomImageList* list = imageList_.Get();
    // An index outside the list keeps the bitmap of before.
    if (list && list->IsValidItem(listIndex_, imageIndex_)) bitmap_ = list->GetBitmapItem(listIndex_, imageIndex_);
}

}  // namespace ryx
