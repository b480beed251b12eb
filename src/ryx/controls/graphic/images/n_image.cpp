/*
 * Draws a bitmap that belongs either to this control or to the one set as `Control`. Sizing,
 * palette, the test for emptiness and painting all get it from `GetBitmap`, so an override of that
 * method changes them together. `Paint` prepares the ground and the bevel, and `DrawBitmap`
 * translates the transparency style into blit flags and a colour.
 */
#include <ryx/controls/graphic/images/n_image.h>

#include <ryx/platform/runtime/exception.h>

namespace ryx {

using enum TRYXBlitFlag;
using enum TRYXTransparentMode;

void TRYXCustomNImage::Describe(TClassBuilder<TRYXCustomNImage>& image) {
    using T = TRYXCustomNImage;
    image.Declare("Bitmap", &T::Bitmap, &T::SetBitmap);
    image.Declare("Control", &T::Control, &T::SetControl);
    image.Declare("TransparentStyle", &T::TransparentStyle, &T::SetTransparentStyle);
    image.Publish("Align", "Bevel", "Color", "DragCursor", "DragMode", "ParentColor", "ParentShowHint", "PopupMenu",
                  "QuickDraw", "ShowHint", "Style", "TransparentStyle", "Transparent", "Visible");
    PublishMouseEvents(image);
}

TRYXCustomNImage::TRYXCustomNImage(const TInit& init) : TRYXBaseImage(init) {
    Watch(bitmap_, transparentStyle_);
}

void TRYXCustomNImage::SetBitmap(const TBitmap& bitmap) {
    bitmap_.Assign(bitmap);
    PaletteChanged(false);
}

void TRYXCustomNImage::SetControl(TRYXCustomNImage* control) {
    if (control == this || !SetField(control_, control)) return;
    // `control_` does not own its target. This request brings the call to `Notification` that
    // clears the pointer when the other control goes away; without it the pointer would dangle.
    if (control) control->FreeNotification(*this);
    if (!IsDestroying()) InvalidateControl();
}

void TRYXCustomNImage::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    if (operation == TOperation::opRemove && component == control_) SetControl(nullptr);
}

const TBitmap& TRYXCustomNImage::GetBitmap(TBitmap*) const {
    // It reads the other control's own `bitmap_`, not its `GetBitmap`, so the link is followed for
    // one step. Two controls that name each other therefore cannot recurse.
    return control_ ? control_->bitmap_ : bitmap_;
}

std::optional<TSize> TRYXCustomNImage::WantedSize() {
    return FittedSize(GetBitmap(nullptr).Size());
}

bool TRYXCustomNImage::GetEmpty() const {
    // A control that paints a copy counts as filled even without a bitmap, since an override of
    // `GetBitmap` may supply one through `spare`.
    return GetBitmap(nullptr).Empty() && !IsPaintingCopy();
}

HPALETTE TRYXCustomNImage::GetPalette() {
    const TBitmap& bitmap = GetBitmap(nullptr);
    return bitmap.Empty() ? nullptr : bitmap.Palette();
}

void TRYXCustomNImage::Paint() {
    if (IsLoading() || CorrectBounds()) return;
    if (Transparent() && GetEmpty() && BevelExt() == 0) return Inherited::Paint();
    if (!Transparent()) FillControl();

    const TRect area = Bevel().PaintBevel(Canvas(), ClientRect(), Transparent());
    if (GetEmpty()) return;
    // It has to outlive the drawing, because `GetBitmap` may return a reference to it.
    TBitmap spare;
    const TBitmap& bitmap = GetBitmap(IsPaintingCopy() ? &spare : nullptr);
    try {
        DrawBitmap(area, bitmap);
    } catch (const Exception&) {
        // Reporting it would uncover the control, and bring the same error with the next paint.
    }
}

void TRYXCustomNImage::DrawBitmap(const TRect& area, const TBitmap& bitmap) {
    const TRYXTransparentMode transparency = transparentStyle_.Mode();
    TRYXBlitMode mode;
    mode.Set(bfTransparent, transparentStyle_.GetTransparent());
    mode.Set(bfBrushCopy, transparency == tpTransparentColor);
    const TColor color = transparency == tpRestoreBack ? bitmap.TransparentColor() : transparentStyle_.Color();
    // The palette needs a name to stay selected until the blit is done; a temporary would be gone
    // at the end of this statement.
    const TSelectedPalette palette = UsePalette(bitmap.Palette());
    RYXBmpClipDraw(Canvas(), area, bitmap, AddStyleFlags(mode), color);
}

void TRYXNImage::Describe(TClassBuilder<TRYXNImage>& image) {
    image.Publish("Bitmap", "Control");
}

}  // namespace ryx
