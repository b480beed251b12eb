/*
 * Paints a bevel, a fill inside it and a caption on top, in that order, since the fill would
 * otherwise cover the caption. Changes of the caption and the fill are watched and handled in
 * `GetChange`, while a new list image reaches the fill through `GetIMLChange`.
 */
#include <ryx/controls/graphic/labels/fill.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/scope.h>

namespace ryx {

void TRYXFill::Describe(TClassBuilder<TRYXFill>& fill) {
    fill.Publish("About", "Align", "Bevel");
    fill.Property("Caption", &TRYXFill::Caption, &TRYXFill::SetCaption);
    fill.Publish("Color", "DragCursor", "DragMode", "Enabled");
    fill.Property("FillObject", &TRYXFill::FillObject, &TRYXFill::SetFillObject);
    fill.Publish("ImageList", "ImageIndex", "ListIndex", "ParentColor", "ParentShowHint", "PopupMenu", "ShowHint",
                 "Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown",
                 "OnMouseMove", "OnMouseUp", "OnStartDrag");
}

TRYXFill::TRYXFill(const TInit& init) : TRYXGraphicControl(init) {
    Watch(caption_, fill_);
}

void TRYXFill::GetChange(TObject* sender) {
    // Only the fill decides about transparency; for any other sender a repaint is enough.
    if (sender == &fill_) SetTransparent(fill_.GetTransparent());
    InvalidateControl();
}

bool TRYXFill::GetEmpty() const {
    return fill_.GetEmpty() && BevelExt() == 0 && caption_.Caption().empty();
}

void TRYXFill::GetIMLChange(TObject* sender) {
    // The fill gets the new image first, so whatever the inherited handling sets off already finds
    // it there.
    fill_.SetListBitmap(ImageLink().Bitmap());
    Inherited::GetIMLChange(sender);
}

void TRYXFill::Paint() {
    if (IsLoading()) return;
    if (GetEmpty()) return Inherited::Paint();
    const TScopedValue painting(PaintingFlag(), true);
    TRYXDrawTextStyles styles = RYXEnabledStyle(Enabled());
    // Keeps a caption that is larger than the inner rectangle from running over the bevel.
    styles.Include(TRYXDrawTextStyle::dtClip);
    try {
        const TRect inner = Bevel().PaintBevel(Canvas(), ClientRect(), Transparent());
        Canvas().Brush().SetColor(Color());
        fill_.ClipFill(Canvas(), inner, Color());
        caption_.DrawCaption(Canvas(), caption_.Caption(), inner, styles, Canvas().Brush().Color());
    } catch (const Exception&) {
        return;  // A fill that cannot be drawn would be reported again at every paint.
    }
}

}  // namespace ryx
