#include <ryx/controls/windowed/regions/panel_shape.h>

#include <ryx/platform/graphics/gdi.h>

namespace ryx {
namespace {

using enum TRYXRegionShape;

/// The border is painted this far inside the client area, so that its pen stays inside the window's region.
constexpr int kBorderInset = 2;

}  // namespace

void TRYXPanelShape::Describe(TClassBuilder<TRYXPanelShape>& panel) {
    using T = TRYXPanelShape;
    panel.Property("Region", &T::Region, &T::SetRegion);
    panel.Property("UseRgnBitmap", &T::UseRgnBitmap, &T::SetUseRgnBitmap).Default(true);
    panel.Publish("About", "Align", "Caption", "Color", "Cursor", "DragCursor", "DragMode", "FillObject", "Font",
                  "FontFx", "Hint", "ImageList", "ImageIndex", "ListIndex", "Locked", "ParentColor", "ParentFont",
                  "ParentShowHint", "PopupMenu", "QuickDraw", "ShowHint", "TabOrder", "TabStop", "Transparent",
                  "Visible");
    panel.Publish("OnMouseMove", "OnMouseDown", "OnMouseUp", "OnMouseExit", "OnMouseEnter", "OnKeyDown", "OnKeyUp",
                  "OnStartDrag", "OnEndDrag", "OnDragOver", "OnClick", "OnDblClick", "OnResize", "OnEnter", "OnExit",
                  "OnDragDrop");
}

TRYXPanelShape::TRYXPanelShape(const TInit& init) : TRYXCustomPanelFill(init) {
    region_.SetControl(this);
    Watch(region_);
}

void TRYXPanelShape::BeforeDestruction() {
    region_.OnChange = {};
    Inherited::BeforeDestruction();
}

void TRYXPanelShape::SetUseRgnBitmap(bool use) {
    if (!SetField(useRgnBitmap_, use)) return;
    if (use) FillObject().SetStyle(TRYXFillStyle::sfNone);
    RenewBack();
    GetChange(nullptr);
}

/// The face of a bitmap shape is its mask's picture, so a change of the shape or of the choice changes the face.
void TRYXPanelShape::RenewBack() {
    if (IsLoading()) return;
    CreateBack(true);
    NotifyControls(CM_RYXBACKCHANGED);
}

void TRYXPanelShape::ApplyRegion() {
    region_.CreateRegion(ClientRect());
    region_.SetRegion();
}

void TRYXPanelShape::GetChange(TObject* sender) {
    const bool shape = dynamic_cast<TRYXBorderRegion*>(sender) != nullptr;
    if (shape) RenewBack();
    Inherited::GetChange(sender);
    if (shape) ApplyRegion();
}

void TRYXPanelShape::Dispatch(TMessage& message) {
    Inherited::Dispatch(message);
    if (message.Msg == WM_SIZE) ApplyRegion();
}

void TRYXPanelShape::Loaded() {
    Inherited::Loaded();
    GetChange(&region_);
}

bool TRYXPanelShape::GetEmpty() const {
    return region_.Border().Style() == TRYXRegionBorderStyle::rbNone;
}

void TRYXPanelShape::CreateBack(bool force) {
    if (IsLoading()) return;
    if (region_.Shape() != rsBitmap || !useRgnBitmap_) return Inherited::CreateBack(force);
    TBitmap& back = NewBack();
    back.Assign(region_.Mask().BorderBmp());
    FillObject().FillCanvas(back.Canvas(), back.Rect(), Color());
}

void TRYXPanelShape::Paint() {
    if (IsLoading() || IsDestroying() || !HandleAllocated()) return;
    Inherited::Paint();
    region_.PaintRegionShape(Canvas(), ClientRect().Inflated(-kBorderInset, -kBorderInset));
}

void TRYXRegionForm::Describe(TClassBuilder<TRYXRegionForm>& form) {
    form.Property("Region", &TRYXRegionForm::Region, &TRYXRegionForm::SetRegion);
}

TRYXRegionForm::TRYXRegionForm(const TInit& init) : TForm(init) {
    region_.SetControl(this);
}

void TRYXRegionForm::ApplyRegion() {
    region_.CreateRegion(ClientRect());
    if (!region_.Handle() || !HandleAllocated()) return;
    TOwnedRegion applied = RectRegion();
    TOwnedRegion difference = RectRegion();
    // Compared by their pixels: the window may keep its region cut into other rectangles.
    const bool same = GetWindowRgn(Handle(), applied) != ERROR &&
                      CombineRgn(difference, applied, region_.Handle(), RGN_XOR) == NULLREGION;
    if (!same) region_.SetRegion();
}

void TRYXRegionForm::Paint() {
    ApplyRegion();
    Inherited::Paint();
    if (IsDestroying()) return;
    region_.PaintRegionShape(Canvas(), ClientRect().Inflated(-kBorderInset, -kBorderInset));
}

}  // namespace ryx
