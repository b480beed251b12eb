#include <ryx/platform/ui/image.h>

namespace ryx {

using enum TControlStyleFlag;

void TImage::Describe(TClassBuilder<TImage>& image) {
    image.Publish("Align");
    image.Property("AutoSize", &TImage::AutoSize, &TImage::SetAutoSize).Default(false);
    image.Property("Center", &TImage::Center, &TImage::SetCenter).Default(false);
    image.Publish("DragCursor", "DragMode", "Enabled", "ParentShowHint");
    image.Property("Picture", &TImage::Picture, &TImage::SetPicture);
    image.Publish("PopupMenu", "ShowHint");
    image.Property("Stretch", &TImage::Stretch, &TImage::SetStretch).Default(false);
    image.Publish("Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown",
                  "OnMouseMove", "OnMouseUp", "OnStartDrag");
}

TImage::TImage(const TInit& init) : TGraphicControl(init) {
    SetControlStyle(ControlStyle() | TControlStyle{csReplicatable});
    SetSize(105, 105);
    picture_.OnChange = [this](TObject*) { PictureChanged(); };
}

void TImage::SetAutoSize(bool autoSize) {
    if (SetField(autoSize_, autoSize)) PictureChanged();
}

void TImage::SetCenter(bool center) {
    if (SetField(center_, center)) Invalidate();
}

void TImage::SetStretch(bool stretch) {
    if (SetField(stretch_, stretch)) Invalidate();
}

void TImage::Loaded() {
    Inherited::Loaded();
    PictureChanged();
}

void TImage::PictureChanged() {
    Invalidate();
    if (!autoSize_ || IsLoading() || picture_.Width() <= 0 || picture_.Height() <= 0) return;
    SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
}

TRect TImage::DestRect() const {
    const TRect client = ClientRect();
    if (stretch_) return client;
    const TSize size{picture_.Width(), picture_.Height()};
    if (!center_) return TRect(size);
    return TRect({(client.Width() - size.Width) / 2, (client.Height() - size.Height) / 2}, size);
}

void TImage::Paint() {
    if (const TGraphic* graphic = picture_.Graphic(); graphic && !graphic->Empty()) {
        Canvas().StretchDraw(DestRect(), *graphic);
    }
}

}  // namespace ryx
