#include <ryx/foundation/controls/back_panel.h>

#include <ryx/foundation/base/rectangles.h>
#include <ryx/foundation/drawing/blit.h>

namespace ryx {

void TRYXCustomParentPanel::Describe(TClassBuilder<TRYXCustomParentPanel>& panel) {
    panel.Declare("QuickDraw", &TRYXCustomParentPanel::QuickDraw, &TRYXCustomParentPanel::SetQuickDraw).Default(false);
}

void TRYXCustomParentPanel::CreateBack(bool force) {
    if (IMLEmpty() || Transparent()) return DropBack();
    if (!force && BackFits()) return;
    TBitmap& back = NewBack();
    ImageList()->ClipDraw(back.Canvas(), back.Rect(), {TRYXBlitFlag::bfTile, TRYXBlitFlag::bfPalette}, clBlack,
                          ListIndex(), ImageIndex());
}

void TRYXCustomParentPanel::DropBack() {
    back_.reset();
    SetRepaintOnChange(true);
}

bool TRYXCustomParentPanel::BackFits() const {
    return back_ && RYXRectinRect(ClientRect(), back_->Rect());
}

TBitmap& TRYXCustomParentPanel::NewBack() {
    // A new one, so that nothing of the old picture shows where the next leaves gaps.
    back_ = TBitmap(BoundsRect().Size());
    return *back_;
}

void TRYXCustomParentPanel::Loaded() {
    Inherited::Loaded();
    CreateBack(true);
}

void TRYXCustomParentPanel::Dispatch(TMessage& message) {
    // Before the inherited handling, which lays out and repaints the children on the background of the new size.
    if (message.Msg == WM_SIZE && !IsLoading()) CreateBack(false);
    Inherited::Dispatch(message);
}

void TRYXCustomParentPanel::GetIMLChange(TObject* sender) {
    CreateBack(true);
    GetChange(sender);
    NotifyControls(CM_RYXBACKCHANGED);
}

void TRYXCustomParentPanel::GetChange(TObject* sender) {
    if (IsLoading()) return;
    Inherited::GetChange(sender);
    Invalidate();
}

bool TRYXCustomParentPanel::GetEmpty() const {
    return Inherited::GetEmpty() && IMLEmpty();
}

HPALETTE TRYXCustomParentPanel::GetPalette() {
    return IMLEmpty() ? nullptr : ImageList()->Palette(ListIndex());
}

void TRYXCustomParentPanel::Paint() {
    if (IsLoading()) return;
    FillControl();
    if (!GetEmpty()) {
        Bevel().PaintBevel(Canvas(), ClientRect(), true);
    } else if (IsDesigning()) {
        DrawDashedFrame();
    }
}

bool TRYXCustomParentPanel::BackBitmapCheck() {
    return back_ || Inherited::BackBitmapCheck();
}

const TBitmap* TRYXCustomParentPanel::BackBitmap() {
    return back_ ? &*back_ : Inherited::BackBitmap();
}

TPoint TRYXCustomParentPanel::BackMapPoint(TPoint point) {
    return back_ ? point : Inherited::BackMapPoint(point);
}

bool TRYXCustomParentPanel::BackDrawArea(TCanvas& canvas, const TRect& rect, TPoint point) {
    const TSelectedPalette palette(canvas.Handle(), back_ && !quickDraw_ ? BackBitmapPalette() : nullptr);
    return Inherited::BackDrawArea(canvas, rect, point);
}

void TRYXBackPanel::Describe(TClassBuilder<TRYXBackPanel>& panel) {
    panel.Publish("About", "Align", "Bevel", "Color", "DragCursor", "DragMode", "Enabled", "Font", "ImageList",
                  "ImageIndex", "ListIndex", "Locked", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu",
                  "QuickDraw", "ShowHint", "TabOrder", "TabStop", "Transparent", "Visible");
    PublishPanelEvents(panel);
}

}  // namespace ryx
