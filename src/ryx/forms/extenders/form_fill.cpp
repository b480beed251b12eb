#include <ryx/forms/extenders/form_fill.h>

#include <ryx/foundation/base/one_instance.h>
#include <ryx/foundation/containers/custom_image_list.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/foundation/system/display.h>
#include <ryx/platform/ui/form.h>

#include <algorithm>

namespace ryx {
namespace {

using enum TRYXPaintMode;

/// Up to this many bits per pixel, a display has a palette.
constexpr int kPaletteDepth = 8;

}  // namespace

void TRYXCustomFormFill::Describe(TClassBuilder<TRYXCustomFormFill>& fill) {
    using T = TRYXCustomFormFill;
    DeclareImage(fill);
    fill.Declare("DefaultFill", &T::DefaultFill, &T::SetDefaultFill).Default(true);
    fill.Declare("PaintMode", &T::PaintMode, &T::SetPaintMode).Default(pcControl);
    fill.DeclareEvent("OnPaint", &T::OnPaint);
}

TRYXCustomFormFill::TRYXCustomFormFill(const TInit& init)
    : TRYXWndProcComponent(init), TRYXImagePart(static_cast<TComponent&>(*this)) {}

void TRYXCustomFormFill::SetPaintMode(TRYXPaintMode mode) {
    if (SetField(paintMode_, mode)) GetChange(nullptr);
}

TRect TRYXCustomFormFill::ClientArea() const {
    const auto* owner = dynamic_cast<const TControl*>(Owner());
    return owner ? TRect(0, 0, owner->ClientWidth(), owner->ClientHeight()) : TRect();
}

void TRYXCustomFormFill::Invalidate() {
    // The window hooked, which for an MDI frame is its client; a window is never made for this.
    const auto* owner = dynamic_cast<const TWinControl*>(Owner());
    if (!owner || !owner->HandleAllocated()) return;
    if (HWND window = GetOwnerHandle()) InvalidateRect(window, nullptr, TRUE);
}

void TRYXCustomFormFill::Init() {
    Inherited::Init();
    if (Enabled() && !IsLoading()) Invalidate();
}

void TRYXCustomFormFill::RestoreState() {
    if (!IsDestroying()) Invalidate();
}

void TRYXCustomFormFill::GetIMLChange(TObject*) {
    Invalidate();
}

void TRYXCustomFormFill::GetChange(TObject*) {
    if (!Enabled() || IsDesigning()) return;
    changed_ = true;
    Invalidate();
}

bool TRYXCustomFormFill::PaintClientArea(HDC dc) {
    const TForm* form = GetOwnerForm();
    if (IsLoading() || paintMode_ != pcOwnerDraw || !OnPaint || !form) return false;
    TCanvas canvas(dc);
    const TRect area = ClientArea();
    if (defaultFill_) {
        canvas.Brush().SetColor(form->Color());
        canvas.FillRect(area);
    }
    OnPaint(this, canvas, area);
    return true;
}

void TRYXCustomFormFill::WndProc(TMessage& message) {
    if (!Enabled()) return Inherited::WndProc(message);
    HWND window = GetOwnerHandle();
    switch (message.Msg) {
        case WM_ERASEBKGND:
            if (PaintClientArea(reinterpret_cast<HDC>(message.WParam))) {
                message.Result = 1;
                return;
            }
            break;
        case WM_SIZE:
            changed_ = true;
            InvalidateRect(window, nullptr, eraseOnSize_);
            break;
        case WM_HSCROLL:
        case WM_VSCROLL: InvalidateRect(window, nullptr, FALSE); break;
        case WM_PALETTECHANGED: Invalidate(); break;
        default: break;
    }
    Inherited::WndProc(message);
}

// The tiled image.

void TRYXBack::Describe(TClassBuilder<TRYXBack>& back) {
    back.Publish("About", "Enabled", "ImageList", "ImageIndex", "ListIndex", "DefaultFill", "PaintMode", "OnPaint");
}

bool TRYXBack::PaintClientArea(HDC dc) {
    if (PaintMode() != pcControl || IMLEmpty()) return Inherited::PaintClientArea(dc);
    TCanvas canvas(dc);
    TRYXBlitMode mode{TRYXBlitFlag::bfTile};
    const bool paletteLeftAlone = RYXApplication().Options().Contains(TRYXApplicationOption::aoAutoRealizePalette) &&
                                  RYXSIColorDepth() <= kPaletteDepth;
    if (!paletteLeftAlone) mode.Include(TRYXBlitFlag::bfPalette);
    ImageList()->ClipDraw(canvas, ClientArea(), mode, clBlack, ListIndex(), ImageIndex());
    return true;
}

// The fill.

void TRYXFormFill::Describe(TClassBuilder<TRYXFormFill>& fill) {
    using T = TRYXFormFill;
    fill.Publish("About", "Enabled", "ImageList", "ImageIndex", "ListIndex", "DefaultFill", "PaintMode", "OnPaint");
    fill.Property("FillObject", &T::FillObject, &T::SetFillObject);
}

TRYXFormFill::TRYXFormFill(const TInit& init) : TRYXCustomFormFill(init) {
    Watch(fillObject_);
}

void TRYXFormFill::AfterConstruction() {
    Inherited::AfterConstruction();
    if (!IsDesigning() || !Owner()) return;
    const auto isFill = [](const TComponent* each) { return each->InheritsFrom(TRYXFormFill::Class()); };
    if (std::ranges::count_if(Owner()->Components(), isFill) > 1) {
        throw RYXEOneInstError(ClassName(), TRYXOneInstMode::PerProject);
    }
}

void TRYXFormFill::Loaded() {
    Inherited::Loaded();
    SetEraseMode();
}

void TRYXFormFill::BeforeDestruction() {
    fillObject_.OnChange = nullptr;
    Inherited::BeforeDestruction();
}

void TRYXFormFill::SetEraseMode() {
    switch (PaintMode()) {
        case pcOwnerDraw: eraseOnSize_ = true; break;
        case pcControl: eraseOnSize_ = fillObject_.GetMustRedraw(); break;
        case pcNone: break;
    }
}

void TRYXFormFill::GetChange(TObject* sender) {
    if (PaintMode() == pcControl && !HasGradient() && !gradient_.Empty()) gradient_.Assign(TBitmap());
    SetEraseMode();
    Inherited::GetChange(sender);
}

void TRYXFormFill::GetIMLChange(TObject* sender) {
    fillObject_.SetListBitmap(IMLEmpty() ? TBitmap() : ImageList()->GetBitmapItem(ListIndex(), ImageIndex()));
    GetChange(sender);
}

bool TRYXFormFill::PaintClientArea(HDC dc) {
    const TForm* form = GetOwnerForm();
    if (PaintMode() != pcControl || fillObject_.GetEmpty() || !form) return Inherited::PaintClientArea(dc);
    TCanvas canvas(dc);
    const TRect area = ClientArea();
    if (!HasGradient()) {
        return fillObject_.FillCanvas(canvas, TRect(0, 0, area.Right + 1, area.Bottom + 1), form->Color());
    }
    if (changed_ || gradient_.Width() != area.Width() || gradient_.Height() != area.Height()) {
        gradient_.Assign(TBitmap());
        gradient_.SetSize(area.Size());
        fillObject_.FillCanvas(gradient_.Canvas(), area, clBlack);
        changed_ = false;
    }
    const TSelectedPalette palette = fillObject_.Gradient().SetRealPalette(canvas);
    canvas.Draw(0, 0, gradient_);
    return true;
}

}  // namespace ryx
