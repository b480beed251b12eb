#include <ryx/controls/graphic/meters/progress_fill.h>

namespace ryx {

void TRYXCustomProgressFill::Describe(TClassBuilder<TRYXCustomProgressFill>& progress) {
    using T = TRYXCustomProgressFill;
    progress.Publish("About", "Align", "Alignment");
    progress.Property("Bar3D", &T::Bar3D, &T::SetBar3D).Default(TRYXBorderStyle::lsNone);
    progress.Publish("Bevel");
    progress.Property("BrushBackColor", &T::BrushBackColor, &T::SetBrushBackColor).Default(clBtnFace);
    progress.Publish("Caption", "Color", "Direction", "DragCursor", "DragMode", "Enabled", "Font", "ParentColor",
                     "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Visible");
    progress.Property("FillObject", &T::FillObject, &T::SetFillObject);
    progress.Publish("Font3D", "ImageList", "ImageIndex", "ListIndex", "MaxValue", "MinValue", "OptionsText",
                     "UseFontColor", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown",
                     "OnMouseEnter", "OnMouseExit", "OnMouseMove", "OnMouseUp", "OnStartDrag");
}

TRYXCustomProgressFill::TRYXCustomProgressFill(const TInit& init) : TRYXBaseMeter(init) {
    Watch(fillObject_);
}

void TRYXCustomProgressFill::SetBrushBackColor(TColor color) {
    if (SetField(brushBackColor_, color)) InvalidateControl();
}

void TRYXCustomProgressFill::SetBar3D(TRYXBorderStyle style) {
    if (SetField(bar3D_, style)) InvalidateControl();
}

void TRYXCustomProgressFill::GetIMLChange(TObject* sender) {
    fillObject_.SetListBitmap(ImageLink().Bitmap());
    Inherited::GetIMLChange(sender);
}

void TRYXCustomProgressFill::DrawBar(TCanvas& canvas, const TRect& filled, const TRect& rest, const TRect& whole) {
    if (!filled.Empty()) fillObject_.ClipFill(canvas, filled, brushBackColor_);
    TRect inside = filled;
    if (GetDrawValue() > 0) RYXDrawStdFrame(canvas, inside, bar3D_);
    DrawCaption(canvas, inside, rest, whole, fillObject_.Brush().Color());
}

void TRYXProgressFill::Describe(TClassBuilder<TRYXProgressFill>& progress) {
    progress.Publish("Step", "Position", "UserValue");
}

}  // namespace ryx
