/*
 * Shapes a form's window and keeps the picture that lies behind its client area. A change of the
 * region, the fill or the image list reaches GetChange, which drops the cached fill, rebuilds the
 * window region and then tells the form's controls to copy afresh. The fill is drawn again only
 * when RenderedFill is next asked for it. The form's messages come through WndProc, where a resize
 * repeats the rebuilding, and erasing and hit tests get their own handling.
 */
#include <ryx/foundation/controls/form_shape.h>

#include <ryx/foundation/base/one_instance.h>

namespace ryx {
namespace {

using enum TFormBorderStyle;

int CaptionHeight(const TForm& form) {
    if (form.BorderStyle() == bsNone) return 0;
    return GetSystemMetrics(IsOneOf(form.BorderStyle(), bsToolWindow, bsSizeToolWin) ? SM_CYSMCAPTION : SM_CYCAPTION);
}

/// Where the client area starts in the window. A designer gives even a form without a border a frame.
TPoint ClientOffset(const TForm& form, bool designing) {
    if (form.BorderStyle() == bsNone && !designing) return {};
    const bool sizeable = IsOneOf(form.BorderStyle(), bsSizeable, bsSizeToolWin);
    // With a frame of 4 by 4 and a caption of 23, the client area starts at (4, 27).
    return {GetSystemMetrics(sizeable ? SM_CXFRAME : SM_CXDLGFRAME),
            GetSystemMetrics(sizeable ? SM_CYFRAME : SM_CYDLGFRAME) + CaptionHeight(form)};
}

bool IsMinimized(const TForm& form) {
    return form.HandleAllocated() && IsIconic(form.ExistingHandle());
}

}  // namespace

void TRYXFormShape::Describe(TClassBuilder<TRYXFormShape>& shape) {
    using T = TRYXFormShape;
    shape.Property("Region", &T::Region, &T::SetRegion);
    shape.Property("UseRgnBitmap", &T::UseRgnBitmap, &T::SetUseRgnBitmap).Default(true);
    shape.Property("FormDragable", &T::FormDragable, &T::SetFormDragable).Default(true);
    shape.Property("ShowFormCaption", &T::ShowFormCaption, &T::SetShowFormCaption).Default(true);
    shape.Property("FillObject", &T::FillObject, &T::SetFillObject);
    DeclareImage(shape);
    shape.Publish("ListIndex", "ImageIndex", "ImageList", "About", "Enabled");
}

TRYXFormShape::TRYXFormShape(const TInit& init)
    : TRYXWndProcComponent(init), TRYXImagePart(static_cast<TComponent&>(*this)) {
    region_.SetControl(GetOwnerForm());
    Watch(region_, fill_);
}

void TRYXFormShape::AfterConstruction() {
    Inherited::AfterConstruction();
    if (IsDesigning() && RYXCheckForSameClass(Owner(), &Class(), false)) throw RYXEOneInstError(ClassName());
}

void TRYXFormShape::Loaded() {
    Inherited::Loaded();
    if (Enabled()) ReRegion();
}

void TRYXFormShape::SetUseRgnBitmap(bool use) {
    if (SetField(useRgnBitmap_, use)) GetChange(nullptr);
}

void TRYXFormShape::SetShowFormCaption(bool show) {
    // The caption affects only the window's region, so the cached fill can stay.
    if (SetField(showFormCaption_, show)) ReRegion();
}

void TRYXFormShape::SetPolygonShape(std::span<const TPoint> points) {
    region_.SetUserPolygonRgn(points);
    ReRegion();
}

void TRYXFormShape::SetRegionShape(HRGN region) {
    region_.SetUserRgn(region);
    ReRegion();
}

void TRYXFormShape::GetChange(TObject* sender) {
    background_ = TBitmap();
    Inherited::GetChange(sender);
    ReRegion();
    BackgroundChanged();
}

TForm* TRYXFormShape::LiveForm() const {
    return IsDestroying() ? nullptr : GetOwnerForm();
}

void TRYXFormShape::ReRegion() {
    TForm* form = LiveForm();
    if (!form) return;
    BuildWindowRegion(*form);
    if (!IsDesigning()) ApplyWindowRegion(*form);
    if (HasBitmapShape()) FitToBitmap(*form);
}

void TRYXFormShape::BuildWindowRegion(const TForm& form) {
    const TPoint offset = ClientOffset(form, IsDesigning());
    const TRect caption(0, 0, form.Width(), offset.Y);
    if (IsMinimized(form)) return region_.CreateSpecialRectRgn(caption);

    region_.CreateRegion(form.ClientRect().Inflated(1, 1));
    HRGN shape = region_.Handle();
    if (!shape) return;
    // A window region counts from the window's top left corner, but the shape was built from the
    // client area's. With an offset of (4, 27), client point (0, 0) moves to (4, 27), and only
    // then does the shape line up with the caption, which is joined to it or cut out below.
    OffsetRgn(shape, offset.X, offset.Y);
    const bool keepsCaption = (showFormCaption_ && form.BorderStyle() != bsNone) || IsDesigning();
    CombineRgn(shape, shape, RectRegion(caption), keepsCaption ? RGN_OR : RGN_DIFF);
}

void TRYXFormShape::ApplyWindowRegion(TForm& form) {
    form.HandleNeeded();
    if (region_.Handle()) return region_.SetRegion();
    // A null region gives the window back its full rectangle, which also removes a shape set
    // earlier.
    SetWindowRgn(form.Handle(), nullptr, TRUE);
}

void TRYXFormShape::FitToBitmap(TForm& form) const {
    const TBitmap& bitmap = region_.Mask().BorderBmp();
    // A bitmap of 300 by 200 under a caption of 23 makes the window 300 by 223.
    if (!bitmap.Empty()) form.SetSize(bitmap.Width(), bitmap.Height() + CaptionHeight(form));
}

bool TRYXFormShape::BackBitmapCheck() {
    return ShowsRegionBitmap() || (HasFill() && !IsDesigning());
}

const TBitmap* TRYXFormShape::BackBitmap() {
    if (ShowsRegionBitmap()) return &region_.Mask().BorderBmp();
    return HasFill() ? &RenderedFill() : nullptr;
}

bool TRYXFormShape::BackDrawArea(TCanvas& canvas, const TRect& rect, TPoint point) {
    const TBitmap* bitmap = BackBitmapCheck() ? BackBitmap() : nullptr;
    if (!bitmap || bitmap->Empty()) return false;
    // Both rectangles have one size, so nothing is scaled: a piece of 50 by 30 from (100, 40) ends
    // at (150, 70).
    canvas.CopyRect(rect, bitmap->Canvas(), TRect(point, rect.Size()));
    return true;
}

const TBitmap& TRYXFormShape::RenderedFill() {
    const TForm* form = LiveForm();
    // An emptied cache cannot match a client area that has a size, so GetChange need only clear
    // it. With no form or no client area the result may be empty, which BackDrawArea tests for.
    if (!form || form->ClientRect().Empty() || background_.Size() == form->ClientRect().Size()) return background_;

    if (HasListFill() && ListIndex() >= 0 && !IMLEmpty()) fill_.SetListBitmap(ImageLink().Bitmap());
    background_ = TBitmap(form->ClientRect().Size());
    fill_.FillCanvas(background_.Canvas(), form->ClientRect(), clWhite);
    return background_;
}

void TRYXFormShape::BackgroundChanged() {
    TForm* form = LiveForm();
    if (!form) return;
    form->Invalidate();
    form->NotifyControls(CM_RYXBACKCHANGED);
}

void TRYXFormShape::PaintBorder(HDC dc) {
    TForm* form = LiveForm();
    if (!form) return;
    // Neither a new index nor a change within one of the list's items is announced.
    if (HasListFill()) background_ = TBitmap();

    HDC target = dc ? dc : form->Canvas().Handle();
    // The DC may be the caller's, so its state is saved before the canvas changes it.
    const TSavedDC saved(target);
    TCanvas canvas(target);
    Paint(canvas, form->ClientRect());
}

void TRYXFormShape::Paint(TCanvas& canvas, const TRect& client) {
    if (IsDesigning()) {
        if (ShowsRegionBitmap()) OutlineMask(canvas);
    } else if (const TBitmap* background = BackBitmap()) {
        canvas.Draw(0, 0, *background);
    }
    // The border comes last, or the background would cover it.
    region_.PaintRegionShape(canvas, client);
}

void TRYXFormShape::OutlineMask(TCanvas& canvas) const {
    const TOwnedRegion outline = region_.Mask().CreateRegion();
    if (outline) FrameRgn(canvas.Handle(), outline, canvas.Brush().Handle(), 1, 1);
}

void TRYXFormShape::WndProc(TMessage& message) {
    switch (message.Msg) {
        case WM_NCHITTEST: return HitTest(message);
        case WM_ERASEBKGND: return EraseBackground(message);
        case WM_NCRBUTTONDOWN:
        case WM_NCRBUTTONUP:
        case WM_CAPTURECHANGED:
            Inherited::WndProc(message);
            // From the press until the release or the loss of capture, HitTest leaves the client
            // area as it is.
            rightButtonDown_ = message.Msg == WM_NCRBUTTONDOWN;
            return;
        case WM_SIZE:
            Inherited::WndProc(message);
            // The old fill need not be dropped, because RenderedFill notices the new size.
            ReRegion();
            return BackgroundChanged();
        case WM_SYSCOLORCHANGE:
            // The size is the same, so only clearing the cache gets a fill that uses system
            // colours drawn anew.
            background_ = TBitmap();
            Inherited::WndProc(message);
            return BackgroundChanged();
        default: return Inherited::WndProc(message);
    }
}

void TRYXFormShape::HitTest(TMessage& message) {
    Inherited::WndProc(message);
    TForm* form = LiveForm();
    if (!form || !formDragable_ || rightButtonDown_ || message.Result != HTCLIENT) return;
    // Windows drags a form by whatever reports itself as the caption, so the bare client area
    // does.
    if (!form->ControlAtPos(form->ScreenToClient(message.Point()), false)) message.Result = HTCAPTION;
}

void TRYXFormShape::EraseBackground(TMessage& message) {
    const TForm* form = LiveForm();
    if (!form || (!HasFill() && !HasBitmapShape())) return Inherited::WndProc(message);

    // What the bitmap of a region leaves open would show whatever was last painted off screen.
    if (ShowsRegionBitmap() || !HasFill()) Inherited::WndProc(message);
    PaintBorder(FromParam<HDC>(message.WParam));
    // A nonzero result tells Windows that the background is done.
    message.Result = 1;
}

}  // namespace ryx
