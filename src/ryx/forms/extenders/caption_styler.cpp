#include <ryx/forms/extenders/caption_styler.h>

#include <ryx/foundation/base/one_instance.h>
#include <ryx/foundation/drawing/blit.h>
#include <ryx/foundation/drawing/gradient.h>
#include <ryx/foundation/styles/text_drawing.h>
#include <ryx/foundation/system/caption_area.h>
#include <ryx/foundation/system/display.h>
#include <ryx/foundation/system/windows_version.h>
#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/screen.h>

#include <algorithm>
#include <cstring>

namespace ryx {
namespace {

using enum TRYXFormStyleOption;
using enum TRYXPaintMode;

/// The system draws a gradient of its own in more colours than this.
constexpr int kPaletteDepth = 8;
/// What the form's window answers for its text while the styler holds it.
constexpr char kBlankCaption[] = " ";
/// The text stands out on the black end of the gradient.
constexpr TColor kLightText{0xFFFFFF};

}  // namespace

void TRYXFormStyler::Describe(TClassBuilder<TRYXFormStyler>& styler) {
    using T = TRYXFormStyler;
    styler.Publish("About", "Enabled");
    styler.Property("Alignment", &T::Alignment, &T::SetAlignment).Default(TAlignment::taLeftJustify);
    styler.Property("Colors", &T::Colors, &T::SetColors)
        .As("TRYXColorCount")
        .Range(TRYXGradient::kMinColorCount, TRYXGradient::kMaxColorCount)
        .Default(32);
    styler.Property("Font", &T::Font, &T::SetFont);
    styler.Property("Font3D", &T::Font3D, &T::SetFont3D);
    styler.Property("PaintMode", &T::PaintMode, &T::SetPaintMode).Default(pcControl);
    styler.Property("Options", &T::Options, &T::SetOptions)
        .Default(TRYXFormStyleOptions{fsAdjustRect, fsUseDefaultFont, fsUseFormCaption, fsCheckSystemGradient});
    styler.Event("OnPaint", &T::OnPaint);
    styler.Event("OnCaptionPaint", &T::OnCaptionPaint);
}

TRYXFormStyler::TRYXFormStyler(const TInit& init) : TRYXWndProcComponent(init) {
    // An MDI frame's caption belongs to the frame, not to its client.
    SetUseFrame(true);
    Watch(font_, font3D_);
}

void TRYXFormStyler::AfterConstruction() {
    Inherited::AfterConstruction();
    if (!IsDesigning() || !Owner()) return;
    const auto isStyler = [](const TComponent* each) { return each->InheritsFrom(TRYXFormStyler::Class()); };
    if (std::ranges::count_if(Owner()->Components(), isStyler) > 1) {
        throw RYXEOneInstError(ClassName(), TRYXOneInstMode::PerProject);
    }
}

void TRYXFormStyler::BeforeDestruction() {
    font_.OnChange = nullptr;
    font3D_.OnChange = nullptr;
    // A styler that goes while the form stays gives the form its caption back.
    TForm* form = GetOwnerForm();
    if (holdsCaption_ && form && !form->IsDestroying()) form->SetCaption(caption_);
    holdsCaption_ = false;
    Inherited::BeforeDestruction();
}

bool TRYXFormStyler::IsWindows98Family() const {
    return RYXSIWindows98();
}

int TRYXFormStyler::ColorDepth() const {
    return RYXSIColorDepth();
}

// The settings.

void TRYXFormStyler::SetAlignment(TAlignment alignment) {
    if (SetField(alignment_, alignment) && Painting()) PaintTitleBar(false);
}

void TRYXFormStyler::SetCaption(const std::string& caption) {
    if (SetField(caption_, caption) && Painting()) PaintTitleBar(false);
}

void TRYXFormStyler::SetColors(TRYXColorCount colors) {
    colors = std::clamp(colors, TRYXGradient::kMinColorCount, TRYXGradient::kMaxColorCount);
    if (SetField(colors_, colors) && paintMode_ == pcControl) PaintTitleBar(false);
}

void TRYXFormStyler::SetPaintMode(TRYXPaintMode mode) {
    if (!SetField(paintMode_, mode)) return;
    if (Painting()) {
        RepaintFrame();
    } else {
        NCPaint();
    }
}

void TRYXFormStyler::SetOptions(TRYXFormStyleOptions options) {
    const bool formCaption = options_.Contains(fsUseFormCaption);
    if (!SetField(options_, options)) return;
    if (formCaption != options_.Contains(fsUseFormCaption) && Enabled() && IsHooked()) {
        if (formCaption) {
            TakeCaption();
        } else {
            GiveCaptionBack();
        }
    }
    if (Painting()) {
        RepaintFrame();
    } else {
        NCPaint();
    }
}

void TRYXFormStyler::GetChange(TObject*) {
    if (Painting() && !options_.Contains(fsUseDefaultFont)) PaintTitleBar(false);
}

// Hooking the form.

void TRYXFormStyler::Init() {
    if (!Enabled()) return;
    Inherited::Init();
    if (!options_.Contains(fsUseFormCaption)) TakeCaption();
    if (!IsLoading()) PaintTitleBar(true);
}

void TRYXFormStyler::RestoreState() {
    iconBitmap_.Assign(TBitmap());
    GiveCaptionBack();
    if (!IsDestroying()) NCPaint();
}

void TRYXFormStyler::TakeCaption() {
    TForm* form = GetOwnerForm();
    if (!form || holdsCaption_) return;
    caption_ = form->Caption();
    holdsCaption_ = true;
    form->SetCaption(kBlankCaption);
}

void TRYXFormStyler::GiveCaptionBack() {
    TForm* form = GetOwnerForm();
    if (!form || !holdsCaption_) return;
    holdsCaption_ = false;
    form->SetCaption(caption_);
}

void TRYXFormStyler::NCPaint() {
    if (!ValidOwner()) return;
    // In the state the form is in, so that an inactive form keeps its inactive caption.
    if (auto* owner = dynamic_cast<TWinControl*>(Owner())) owner->Perform(WM_NCACTIVATE, active_ ? 1 : 0, 0);
}

void TRYXFormStyler::ForceNCPaint() {
    if (ValidOwner()) PaintTitleBar(false);
}

void TRYXFormStyler::RepaintFrame() {
    // The icon is taken from the screen, which must then show the system's frame and not the last painting.
    if (!ValidOwner() || !Enabled() || !IsHooked()) return PaintTitleBar(true);
    HWND window = GetOwnerHandle();
    RECT frame{};
    POINT client{};
    GetWindowRect(window, &frame);
    ClientToScreen(window, &client);
    const TRect caption = RYXNCCalcDrawingArea(window, {TRYXCaptionFlag::ExcludeButtons}).Caption;
    // The caption bar in client coordinates, where it lies above the client area.
    const RECT area{caption.Left + frame.left - client.x, caption.Top + frame.top - client.y,
                    caption.Right + frame.left - client.x, caption.Bottom + frame.top - client.y};
    RedrawWindow(window, &area, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
}

void TRYXFormStyler::AnswerText(TMessage& message) const {
    if (message.Msg == WM_GETTEXTLENGTH) {
        message.Result = std::strlen(kBlankCaption);
        return;
    }
    // The buffer holds wParam characters, the closing zero among them.
    const auto room = static_cast<std::size_t>(message.WParam);
    auto* buffer = reinterpret_cast<char*>(message.LParam);
    message.Result = 0;
    if (room == 0 || !buffer) return;
    const std::size_t length = std::min(room - 1, std::strlen(kBlankCaption));
    std::memcpy(buffer, kBlankCaption, length);
    buffer[length] = '\0';
    message.Result = static_cast<LRESULT>(length);
}

void TRYXFormStyler::WndProc(TMessage& message) {
    if (!Enabled() || !Painting() || IsWindowDestroying()) return Inherited::WndProc(message);
    switch (message.Msg) {
        case WM_GETTEXT:
        case WM_GETTEXTLENGTH:
            if (options_.Contains(fsUseFormCaption)) break;
            return AnswerText(message);
        case WM_NCPAINT:
            Inherited::WndProc(message);
            if (PaintsOver()) PaintTitleBar(true);
            message.Result = 0;
            return;
        case WM_NCACTIVATE:
            active_ = message.WParam != 0;
            Inherited::WndProc(message);
            // The system has drawn its caption bar in the new state, so the icon is taken afresh: one taken from the
            // other state brings that state's colours along. With -1 the system draws nothing.
            if (PaintsOver()) PaintTitleBar(message.LParam != -1);
            message.Result = 1;
            return;
        case WM_SETTEXT:
            // The system draws its caption bar anew for the new text, without a WM_NCPAINT.
            Inherited::WndProc(message);
            if (PaintsOver()) PaintTitleBar(true);
            return;
        default: break;
    }
    Inherited::WndProc(message);
}

// Painting.

bool TRYXFormStyler::ShowsGradient() const {
    return active_ || options_.Contains(fsInactiveGradient);
}

bool TRYXFormStyler::PaintsOver() const {
    // The form's own text is a blank while the styler holds it: only the styler shows it, also while inactive.
    return ShowsGradient() || holdsCaption_;
}

TColor TRYXFormStyler::TextColor() const {
    if (!active_) return clInactiveCaptionText;
    if (options_.Contains(fsUseFontColor) && !options_.Contains(fsUseDefaultFont)) return font_.Color();
    return ColorToRGB(clCaptionText) == 0 ? kLightText : clCaptionText;
}

void TRYXFormStyler::SelectFont(bool smallCaption, const TRect& textArea) {
    TFont& font = canvas_.Font();
    if (!options_.Contains(fsUseDefaultFont)) {
        font.Assign(font_);
        return;
    }
    if (NewStyleControls()) {
        NONCLIENTMETRICSA metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        font.SetLogFont(smallCaption ? metrics.lfSmCaptionFont : metrics.lfCaptionFont);
    } else {
        LOGFONTA system{};
        GetObjectA(GetStockObject(SYSTEM_FONT), sizeof system, &system);
        font.SetLogFont(system);
        font.SetHeight(textArea.Height());
    }
    font.SetStyle(font.Style().With(TFontStyle::fsBold));
}

void TRYXFormStyler::PaintTitleBar(bool full) {
    if (IsDesigning() || !Enabled() || !Painting() || busy_) return;
    auto* owner = dynamic_cast<TWinControl*>(Owner());
    HWND window = owner ? owner->ExistingHandle() : nullptr;
    if (!window || !IsWindow(window) || !IsWindowVisible(window)) return;
    if (IsIconic(window) && !NewStyleControls()) return;
    if (options_.Contains(fsCheckSystemGradient) && IsWindows98Family() && ColorDepth() > kPaletteDepth) return;
    TForm* form = GetOwnerForm();
    if (options_.Contains(fsUseFormCaption) && form) caption_ = form->Caption();

    const TWindowDC dc(window);
    const TScopedValue busy(busy_, true);
    canvas_.SetHandle(dc);
    const TFinally release([this] { canvas_.SetHandle(nullptr); });

    using enum TRYXCaptionFlag;
    TRYXCaptionFlags flags{ExcludeButtons};
    if (paintMode_ == pcOwnerDraw && options_.Contains(fsAdjustRect)) flags.Include(ExcludeIcon);
    if (form && form->BorderStyle() == TFormBorderStyle::bsSingle) flags.Include(ThinFrame);
    const TRYXCaptionArea area = RYXNCCalcDrawingArea(window, flags);
    smallCaption_ = area.Flags.Contains(SmallCaption);
    const bool hasIcon = area.Flags.Contains(HasIcon);

    if (paintMode_ == pcOwnerDraw) {
        if (OnPaint) {
            const TClipScope clip(canvas_.Handle(), area.Caption);
            OnPaint(this, canvas_, area.Caption);
        }
    } else {
        const TRect iconArea(area.Caption.Left, area.Caption.Top, area.Text.Left, area.Caption.Bottom);
        if (hasIcon && full && !iconArea.Empty()) {
            iconBitmap_.SetSize({iconArea.Width(), iconArea.Height()});
            iconBitmap_.Canvas().CopyRect(TRect(0, 0, iconArea.Width(), iconArea.Height()), canvas_, iconArea);
        }
        if (ShowsGradient()) {
            RYXGradientPaint(canvas_, area.Caption, clBlack, active_ ? clActiveCaption : clInactiveCaption, colors_,
                             TRYXGradientStyle::gstHorizontal);
        }
        if (hasIcon && NewStyleControls() && !iconBitmap_.Empty()) {
            // Leaves out the system's caption colour round the icon, so that the gradient shows through.
            const TRect place(area.Caption.Left, area.Caption.Top, area.Caption.Left + iconBitmap_.Width(),
                              area.Caption.Top + iconBitmap_.Height());
            RYXBmpDraw(canvas_, place, iconBitmap_, {TRYXBlitFlag::bfTransparent}, iconBitmap_.TransparentColor());
        }
    }

    SelectFont(smallCaption_, area.Text);
    canvas_.Brush().SetStyle(TBrushStyle::bsClear);
    canvas_.Font().SetColor(TextColor());
    if (options_.Contains(fsDrawCaptionEvent) || paintMode_ == pcOwnerDraw) {
        if (OnCaptionPaint) {
            const TClipScope clip(canvas_.Handle(), area.Text);
            OnCaptionPaint(this, canvas_, area.Text);
        }
        return;
    }
    if (!active_ && options_.Contains(fsUseFormCaption) && !options_.Contains(fsInactiveGradient)) return;
    const UINT textFlags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | AlignmentFlag(alignment_);
    if (options_.Contains(fsUseDefaultFont)) {
        canvas_.DrawText(caption_, area.Text, textFlags);
    } else {
        using enum TRYXDrawTextStyle;
        RYXDrawTextExt(canvas_, caption_, &font3D_, area.Text, textFlags, {dtEnabled, dtClip});
    }
}

}  // namespace ryx
