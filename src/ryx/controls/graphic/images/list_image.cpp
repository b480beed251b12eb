/*
 * Shows one image of an image list, found by `ListIndex` and `ImageIndex`. The list may be
 * lacking, so sizing, palette and painting each ask `GetEmpty` before they touch `ImageList()`.
 * `Paint` settles the size first, then lays down the fill or the parent's background, the bevel
 * and at last the image through `DrawImage`.
 */
#include <ryx/controls/graphic/images/list_image.h>

#include <ryx/foundation/controls/ryx_custom_control.h>

namespace ryx {

void TRYXCustomLImage::Describe(TClassBuilder<TRYXCustomLImage>& image) {
    using T = TRYXCustomLImage;
    image.Declare("ForceTransparent", &T::ForceTransparent, &T::SetForceTransparent).Default(false);
    image.Declare("SilentMove", &T::SilentMove, &T::SetSilentMove).Default(false);
    image.Publish("Align", "Bevel", "Color", "DragCursor", "DragMode", "ParentColor", "ParentShowHint", "PopupMenu",
                  "QuickDraw", "ShowHint", "Visible");
    PublishMouseEvents(image);
}

void TRYXCustomLImage::SetForceTransparent(bool force) {
    if (SetField(forceTransparent_, force)) InvalidateControl();
}

void TRYXCustomLImage::SetSilentMove(bool silent) {
    if (SetField(silentMove_, silent)) InvalidateControl();
}

std::optional<TSize> TRYXCustomLImage::WantedSize() {
    // The zero size is only a placeholder, because `FittedSize` puts its own size in its place
    // when the control is empty.
    return FittedSize(GetEmpty() ? TSize() : ImageList()->Dimensions(ListIndex()));
}

HPALETTE TRYXCustomLImage::GetPalette() {
    return GetEmpty() ? nullptr : ImageList()->Palette(ListIndex());
}

bool TRYXCustomLImage::CanMoveSilently() const {
    // The cast yields null for a parent of another kind and for no parent at all, so both answer
    // false before the background is looked up.
    return silentMove_ && dynamic_cast<const TRYXCustomControl*>(Parent()) && RYXBackgroundBehind(*this);
}

void TRYXCustomLImage::DrawImage(const TRect& area) {
    const TRYXBlitMode mode = AddStyleFlags(TRYXBlitMode().With(TRYXBlitFlag::bfTransparent, forceTransparent_));
    const TColor transparentColor = ImageList()->TransparentColor(ListIndex(), ImageIndex());
    const TSelectedPalette palette = UsePalette(GetPalette());
    ImageList()->ClipDraw(Canvas(), area, mode, transparentColor, ListIndex(), ImageIndex());
}

void TRYXLImage::Describe(TClassBuilder<TRYXLImage>& image) {
    image.Publish("ForceTransparent", "ImageList", "ImageIndex", "ListIndex", "SilentMove", "Style", "Transparent");
}

bool TRYXLImage::CheckOptimized() {
    return Inherited::CheckOptimized() || CanMoveSilently();
}

void TRYXLImage::Paint() {
    if (IsLoading() || CorrectBounds()) return;
    const bool onBackground = SilentMove() && CheckOptimized() && !GetEmpty();
    // The fill is left out when the parent's background is going to cover the area inside the
    // bevel.
    if (!Transparent() && !onBackground) FillControl();
    if (Transparent() && GetEmpty() && BevelExt() == 0) return Inherited::Paint();

    const TRect area = Bevel().PaintBevel(Canvas(), ClientRect(), Transparent());
    if (GetEmpty() || area.Empty()) return;
    // This must come before the image, whose transparent pixels let it show through.
    if (onBackground) DrawBackground(Canvas(), area);
    DrawImage(area);
}

}  // namespace ryx
