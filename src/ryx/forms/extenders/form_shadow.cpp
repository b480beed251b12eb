#include <ryx/forms/extenders/form_shadow.h>

#include <ryx/foundation/base/one_instance.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/foundation/drawing/bitmap_fill.h>
#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/resource_stream.h>
#include <ryx/platform/ui/cursor.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/screen.h>

#include <cstdint>

namespace ryx {
namespace {

/// Where a shadow window keeps its look.
constexpr int kStyleOffset = 0;
constexpr int kColorOffset = 4;
constexpr int kExtraBytes = 20;

LRESULT CALLBACK ShadowWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_SETFOCUS) return 0;
    if (msg != WM_ERASEBKGND) return DefWindowProcA(window, msg, wParam, lParam);
    const auto style = static_cast<TRYXShadowStyle>(GetWindowLongA(window, kStyleOffset));
    const TColor color{static_cast<std::uint32_t>(GetWindowLongA(window, kColorOffset))};
    const auto dc = reinterpret_cast<HDC>(wParam);
    RECT client{};
    GetClientRect(window, &client);
    switch (style) {
        case TRYXShadowStyle::hssSolid: {
            const TOwnedBrush brush(CreateSolidBrush(ColorToRGB(color)));
            FillRect(dc, &client, brush);
            return 1;
        }
        case TRYXShadowStyle::hssTracing:
            try {
                RYXFillPattern(dc, TRect(client), RYXApplication().GetBrushBitmap(color));
            } catch (...) {
                // A window procedure lets nothing pass; the shadow then stays unpainted.
            }
            return 1;
        case TRYXShadowStyle::hssNone: break;
    }
    return DefWindowProcA(window, msg, wParam, lParam);
}

void RegisterShadowClass() {
    WNDCLASSA type{};
    type.style = CS_PARENTDC;
    type.lpfnWndProc = ShadowWindowProc;
    type.cbWndExtra = kExtraBytes;
    type.hInstance = LibraryModule();
    type.hCursor = StandardCursor(crArrow);
    type.lpszClassName = kShadowClass;
    RegisterClassA(&type);  // fails harmlessly while another form's shadow has it
}

TRect WindowRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return TRect(rect);
}

TRect RightPlace(const TRect& form, int depth) {
    return {form.Right, form.Top + depth, form.Right + depth, form.Bottom};
}

TRect BottomPlace(const TRect& form, int depth) {
    return {form.Left + depth, form.Bottom, form.Right + depth, form.Bottom + depth};
}

}  // namespace

void TRYXFormShadow::TWindowCloser::operator()(HWND window) const {
    // The system destroys a form's owned windows before the form itself.
    if (IsWindow(window)) DestroyWindow(window);
}

void TRYXFormShadow::Describe(TClassBuilder<TRYXFormShadow>& shadow) {
    using T = TRYXFormShadow;
    shadow.Publish("About", "Enabled");
    shadow.Property("Shadow", &T::Shadow, &T::SetShadow);
    shadow.Property("ShowInActive", &T::ShowInActive, &T::SetShowInActive).Default(true);
}

TRYXFormShadow::TRYXFormShadow(const TInit& init) : TRYXWndProcComponent(init) {
    SetUseFrame(true);
    Watch(shadow_);
}

void TRYXFormShadow::AfterConstruction() {
    Inherited::AfterConstruction();
    const TForm* form = GetOwnerForm();
    const bool refused = !form || form->FormStyle() == TFormStyle::fsMDIChild ||
                         (GetWindowLongA(GetOwnerHandle(), GWL_STYLE) & WS_CHILD) != 0 ||
                         RYXCheckForSameClass(Owner(), &TRYXFormShadow::Class(), false);
    if (refused) throw RYXEOneInstError(ClassName(), TRYXOneInstMode::PerProject);
}

void TRYXFormShadow::Init() {
    Inherited::Init();
    if (!Enabled() || IsDesigning()) return;
    HWND form = GetOwnerHandle();
    if (!form) return;
    DestroyShadow();
    // A form that shows inside another window, as in a form display, has no frame to shade.
    if ((GetWindowLongA(form, GWL_STYLE) & WS_CHILD) != 0) return;
    RegisterShadowClass();
    const TRect bounds = WindowRectOf(form);
    const int depth = shadow_.Depth();
    const auto make = [&](const TRect& place) {
        HWND window = CreateWindowA(kShadowClass, "", WS_POPUP, place.Left, place.Top, place.Width(), place.Height(),
                                    form, nullptr, LibraryModule(), nullptr);
        SetShadowParams(window);
        return TOwnedWindow(window);
    };
    right_ = make(RightPlace(bounds, depth));
    bottom_ = make(BottomPlace(bounds, depth));
    // One that is made in code, or enabled again, on a form that shows already.
    ShowUnlessNoShadow();
}

void TRYXFormShadow::RestoreState() {
    if (IsDesigning()) return;
    DestroyShadow();
    UnregisterClassA(kShadowClass, LibraryModule());  // fails harmlessly while another form's shadow has it
}

void TRYXFormShadow::SetShadowParams(HWND window) const {
    if (!window) return;
    SetWindowLongA(window, kStyleOffset, static_cast<LONG>(shadow_.Style()));
    SetWindowLongA(window, kColorOffset, static_cast<LONG>(shadow_.Color()));
}

void TRYXFormShadow::ShowShadow(int command) const {
    for (HWND window : {right_.get(), bottom_.get()}) {
        if (window) ShowWindow(window, command);
    }
}

void TRYXFormShadow::MoveShadow() const {
    HWND form = GetOwnerHandle();
    if (!form || !right_ || !bottom_) return;
    const TRect bounds = WindowRectOf(form);
    const int depth = shadow_.Depth();
    InvalidateRect(right_.get(), nullptr, TRUE);
    InvalidateRect(bottom_.get(), nullptr, TRUE);
    for (const auto& [window, place] :
         {std::pair{right_.get(), RightPlace(bounds, depth)}, std::pair{bottom_.get(), BottomPlace(bounds, depth)}}) {
        MoveWindow(window, place.Left, place.Top, place.Width(), place.Height(), TRUE);
    }
    if (!IsNoShadow()) ShowShadow(SW_SHOWNOACTIVATE);
}

bool TRYXFormShadow::IsNoShadow() const {
    TForm* form = GetOwnerForm();
    HWND window = GetOwnerHandle();
    if (!form || !window || IsIconic(window) || IsZoomed(window) || !form->Visible()) return true;
    return form->FormStyle() != TFormStyle::fsMDIForm && Screen().ActiveForm() != form;
}

void TRYXFormShadow::DestroyShadow() {
    right_.reset();
    bottom_.reset();
}

void TRYXFormShadow::SetStyleQuietly(TRYXShadowStyle style) {
    shadow_.OnChange = nullptr;
    shadow_.SetStyle(style);
    Watch(shadow_);
}

void TRYXFormShadow::GetChange(TObject* sender) {
    if (sender != &shadow_) return Inherited::GetChange(sender);
    if (IsDesigning()) return;
    SetShadowParams(right_.get());
    SetShadowParams(bottom_.get());
    MoveShadow();
    for (HWND window : {right_.get(), bottom_.get()}) {
        if (window) RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    }
}

void TRYXFormShadow::WndProc(TMessage& message) {
    if (!Enabled()) return Inherited::WndProc(message);
    switch (message.Msg) {
        case WM_NCLBUTTONDOWN:
            // The system's move loop runs inside this message; the shadow would lag behind it.
            ShowShadow(SW_HIDE);
            // A second press before the move's first message would otherwise keep the drag's empty style for good.
            if (!dragging_) styleWhileDragging_ = shadow_.Style();
            SetStyleQuietly(TRYXShadowStyle::hssNone);
            dragging_ = true;
            Inherited::WndProc(message);
            break;
        case WM_NCHITTEST:
        case WM_NCMOUSEMOVE:
        case WM_NCLBUTTONUP:
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
            Inherited::WndProc(message);
            if (dragging_) {
                dragging_ = false;
                SetStyleQuietly(styleWhileDragging_);
                ShowUnlessNoShadow();
            }
            break;
        default: Inherited::WndProc(message); break;
    }
    HandleAfter(message);
}

void TRYXFormShadow::HandleAfter(const TMessage& message) {
    switch (message.Msg) {
        case WM_DESTROY: DestroyShadow(); break;
        case WM_MOVE:
            ShowShadow(SW_HIDE);
            MoveShadow();
            break;
        case WM_SIZE:
            if (message.WParam == SIZE_RESTORED) {
                MoveShadow();
                ShowShadow(SW_SHOWNOACTIVATE);
            } else if (message.WParam <= SIZE_MAXHIDE) {
                ShowShadow(SW_HIDE);
            } else {
                ShowShadow(SW_HIDE);
                MoveShadow();
            }
            break;
        case WM_ACTIVATE:
            if (HIWORD(message.WParam) != 0) {
                ShowShadow(SW_HIDE);
            } else if (LOWORD(message.WParam) == WA_INACTIVE) {
                if (!showInActive_) ShowShadow(SW_HIDE);
            } else {
                ShowUnlessNoShadow();
            }
            break;
        case WM_CLOSE: ShowShadow(SW_HIDE); break;
        case WM_SHOWWINDOW:
            if (message.WParam != 0) {
                ShowUnlessNoShadow();
            } else {
                ShowShadow(SW_HIDE);
            }
            break;
        case WM_WINDOWPOSCHANGED:
            if (IsNoShadow()) ShowShadow(SW_HIDE);
            break;
        default: break;
    }
}

}  // namespace ryx
