#include <ryx/forms/hints/shape_hint_window.h>

#include <ryx/forms/hints/shape_hint.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/foundation/styles/text_drawing.h>
#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/numbers.h>
#include <ryx/platform/ui/control_messages.h>
#include <ryx/platform/ui/mouse.h>
#include <ryx/platform/ui/screen.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ryx {
namespace {

using enum TRYXHintPosition;
using enum TRYXHintStyle;

/// The margin of the text inside its rectangle, beyond the one pixel that measuring adds.
constexpr int kTextBorder = 2;
/// Of the corner ellipse of rounded shapes.
constexpr int kCornerSize = 16;
/// The room that a nose takes beside the body, and the width of its base.
constexpr int kNoseRoom = 15;
constexpr int kNoseBase = 30;
/// The narrowest text rectangle that a bubble with a straight nose is made for.
constexpr int kLeastNoseText = 46;
/// How many degrees of an ellipse a nose stands on.
constexpr int kNoseAngle = 25;

bool IsSpot(const TRect& rect) {
    return rect.Right == -1 && rect.Bottom == -1;
}

TRYXHintPosition Following(TRYXHintPosition position) {
    return static_cast<TRYXHintPosition>((static_cast<int>(position) + 1) % 4);
}

/// The top left corner of a bubble of `size` that stands at `position` beside `spot`.
TPoint CornerAt(TRYXHintPosition position, TPoint spot, TSize size) {
    switch (position) {
        case hpAboveLeft: return {spot.X - 1 - size.Width, spot.Y - 1 - size.Height};
        case hpAboveRight: return {spot.X + 1, spot.Y - 1 - size.Height};
        case hpBelowLeft: return {spot.X - 3 - size.Width, spot.Y + 1};
        case hpBelowRight: return {spot.X + 6, spot.Y + 1};
    }
    return spot;
}

bool OnScreen(TPoint point) {
    return point.X >= 0 && point.Y >= 0 && point.X < Screen().Width() && point.Y < Screen().Height();
}

/// A body with a straight nose from `Base` to `Base` + (30, 0) and the tip at `Tip`.
struct TNoseOutline {
    TRect Body;
    TPoint Base;
    TPoint Tip;
    bool HasNose = true;
};

/// The nose points at the corner of the bubble nearest the spot. `d` is the shadow's depth.
TNoseOutline NoseOutline(TRYXHintPosition position, int w, int h, int d, bool shadow) {
    if (shadow) {
        switch (position) {
            case hpAboveLeft: return {{d, d, w - 15, h - 15}, {w - 55, h - 16}, {w, h}};
            case hpAboveRight: return {{d + 15, d, w, h - 15}, {d + 25, h - 16}, {0, h}};
            case hpBelowLeft: return {{d, d + 15, w - 15, h}, {w - 55, d + 16}, {w, d}};
            case hpBelowRight: return {{d + 15, d + 15, w, h}, {}, {}, false};
        }
    }
    switch (position) {
        case hpAboveLeft: return {{0, 0, w - d - 15, h - d - 15}, {w - d - 55, h - d - 16}, {w - d, h - d}};
        case hpAboveRight: return {{15, 0, w - d, h - d - 15}, {25, h - d - 16}, {0, h - d}};
        case hpBelowLeft: return {{0, 15, w - d - 15, h - d}, {w - d - 55, 16}, {w, 0}};
        case hpBelowRight: return {{15, 15, w - d, h - d}, {25, 16}, {0, 0}};
    }
    return {};
}

/// An ellipse with a nose that stands on the arc from `Angle` to `Angle` + 25 degrees.
struct TEllipseOutline {
    int Angle = 0;
    TRect Bounds;
    TPoint Tip;
};

TEllipseOutline EllipseOutline(TRYXHintPosition position, int w, int h, int d, bool shadow) {
    if (shadow) {
        switch (position) {
            case hpAboveLeft: return {125, {d, d, w - 15, h - 15}, {w, h}};
            case hpAboveRight: return {205, {d + 15, d, w, h - 15}, {0, h}};
            case hpBelowLeft: return {25, {d, d + 15, w - 15, h}, {w, d}};
            case hpBelowRight: return {295, {d + 15, d + 15, w, h}, {d, d}};
        }
    }
    switch (position) {
        case hpAboveLeft: return {125, {0, 0, w - d - 15, h - d - 15}, {w - d, h - d}};
        case hpAboveRight: return {205, {15, 0, w - d, h - d - 15}, {0, h - d}};
        case hpBelowLeft: return {25, {0, 15, w - d - 15, h - d}, {w, 0}};
        case hpBelowRight: return {295, {15, 15, w - d, h - d}, {0, 0}};
    }
    return {};
}

/// The point of the ellipse in `bounds` at `degrees` clockwise from its top.
TPoint EllipsePoint(const TRect& bounds, int degrees) {
    const int cx = (bounds.Left + bounds.Right) / 2;
    const int cy = (bounds.Top + bounds.Bottom) / 2;
    const long double rx = cx - std::min(bounds.Left, bounds.Right);
    const long double ry = cy - std::min(bounds.Top, bounds.Bottom);
    const long double angle = degrees * std::numbers::pi_v<long double> / 180;
    return {cx + Trunc(rx * std::sin(angle)), cy - Trunc(ry * std::cos(angle))};
}

void UseShadowTools(TCanvas& canvas, const TRYXShadow& shadow) {
    canvas.Pen().Set(clBlack, 1, TPenStyle::psClear);
    if (shadow.Style() == TRYXShadowStyle::hssTracing) {
        canvas.Brush().SetBitmap(&RYXApplication().GetBrushBitmap(shadow.Color()));
        canvas.Pen().SetMode(TPenMode::pmMask);
    } else {
        canvas.Brush().Set(shadow.Color());
    }
}

void UseBodyTools(TCanvas& canvas, const TRYXCustomShapeHint& hint) {
    canvas.Pen().Set(hint.BorderColor(), 1, TPenStyle::psSolid);
    canvas.Pen().SetMode(TPenMode::pmCopy);
    canvas.Brush().Set(hint.Color());
}

/// The key messages, and the mouse's buttons and wheel, that end a bubble that holds the mouse. The headers' own
/// last key and last mouse message reach further, to the Unicode character, the extra buttons and the sideways wheel,
/// which leave the bubble open.
constexpr UINT kLastKey = 0x108;
constexpr UINT kLastButton = WM_MOUSEWHEEL;

bool IsKeyOrButton(UINT msg) {
    return (msg >= WM_KEYFIRST && msg <= kLastKey) || (msg >= WM_LBUTTONDOWN && msg <= kLastButton);
}

/// The one bubble that holds the mouse, and the hook that hands it the keys of the thread as well: Windows gives
/// those to the focused window, whoever holds the mouse.
TRYXShapeHintWindow* capturingBubble = nullptr;
HHOOK inputHook = nullptr;

LRESULT CALLBACK RouteInput(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && wParam == PM_REMOVE && capturingBubble && capturingBubble->HandleAllocated()) {
        auto& msg = *reinterpret_cast<MSG*>(lParam);
        if (IsKeyOrButton(msg.message)) msg.hwnd = capturingBubble->Handle();
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void StartRouting(TRYXShapeHintWindow& bubble) {
    capturingBubble = &bubble;
    if (!inputHook) inputHook = SetWindowsHookExA(WH_GETMESSAGE, RouteInput, nullptr, GetCurrentThreadId());
}

void StopRouting(const TRYXShapeHintWindow& bubble) {
    if (capturingBubble != &bubble) return;
    capturingBubble = nullptr;
    if (inputHook) UnhookWindowsHookEx(std::exchange(inputHook, nullptr));
}

/// The messages that end a bubble that holds the mouse.
bool EndsBubble(UINT msg) {
    switch (msg) {
        case WM_NCMOUSEMOVE:
        case WM_ACTIVATE:
        case WM_ACTIVATEAPP:
        case WM_COMMAND:
        case CM_ACTIVATE:
        case CM_DEACTIVATE:
        case CM_APPKEYDOWN:
        case CM_APPSYSCOMMAND: return true;
        default: return IsKeyOrButton(msg);
    }
}

}  // namespace

void TRYXShapeHintWindow::Describe(TClassBuilder<TRYXShapeHintWindow>&) {}

TRYXShapeHintWindow::TRYXShapeHintWindow(const TInit& init) : THintWindow(init) {}

void TRYXShapeHintWindow::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    params.Style = WS_POPUP | WS_DISABLED;
}

void TRYXShapeHintWindow::BeforeDestruction() {
    StopRouting(*this);
    Inherited::BeforeDestruction();
}

void TRYXShapeHintWindow::ActivateHintExt(const TRect& rect, const std::string& text, TRYXCustomShapeHint* component) {
    if (component) {
        byComponent_ = true;
        component_ = component;
    }
    ActivateHint(rect, text);
}

void TRYXShapeHintWindow::ActivateHint(const TRect& rect, const std::string& text) {
    if (!byComponent_) component_ = TRYXShapeHint::Current();
    const TRYXCustomShapeHint* hint = component_.Get();
    driven_ = false;
    if (!hint) {
        if (IsSpot(rect)) return;
        return Inherited::ActivateHint(rect, text);
    }
    const TPoint spot = IsSpot(rect) ? rect.TopLeft() : TMouse::Position();
    SetCaption(text);

    TRYX3DCaption effect;
    effect.Assign(hint->Font3D());
    TRect textRect = RYXDrawTextCalc(text, &effect, {0, 0, hint->TextWidthLimit(), 0}, hint->Font(),
                                     {.WordBreak = true, .ShowAccel = false}, kTextBorder);
    TRect bounds = textRect;
    CalculateDimensions(bounds);
    shownPosition_ = Place(bounds, spot);

    picture_.SetSize(bounds.Size());
    {
        const TScreenDC screen;
        BitBlt(picture_.Canvas().Handle(), 0, 0, bounds.Width(), bounds.Height(), screen, bounds.Left, bounds.Top,
               SRCCOPY);
    }
    // From here on the window shows its picture, at first the screen as it was, and is never erased: showing it may
    // ask for both at once.
    driven_ = true;
    SetBoundsRect(bounds);
    SetWindowPos(Handle(), HWND_TOPMOST, bounds.Left, bounds.Top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);

    Draw(picture_, shownPosition_, textRect);
    TCanvas& canvas = picture_.Canvas();
    canvas.Brush().Set(hint->Color());
    canvas.Font().Assign(hint->Font());
    RYXDrawTextExt(canvas, text, &hint->Font3D(), textRect, DT_WORDBREAK | DT_NOPREFIX, {TRYXDrawTextStyle::dtEnabled});
    {
        const TClientDC window(Handle());
        BitBlt(window, 0, 0, bounds.Width(), bounds.Height(), canvas.Handle(), 0, 0, SRCCOPY);
    }
    if (ClosesOnInput()) {
        SetCaptureControl(this);
        StartRouting(*this);
    }
}

void TRYXShapeHintWindow::CalculateDimensions(TRect& rect) {
    const TRYXCustomShapeHint* hint = component_.Get();
    if (!hint) return;
    const int d = hint->Shadow().Depth();
    const auto grow = [&rect](int dx, int dy) {
        rect.Right += dx;
        rect.Bottom += dy;
    };
    switch (hint->Style()) {
        case hsRect: return grow(d, d);
        case hsRoundRect: return grow(d + 8, d + 4);
        case hsEllipse: return grow(rect.Right / 3 + d, rect.Bottom / 3 + d);
        case hsNoseRect:
        case hsNoseRoundRect: rect.Right = std::max(rect.Right, kLeastNoseText); return grow(d + 23, d + 18);
        case hsNoseEllipse: return grow(rect.Right / 2 + d + 15, rect.Bottom / 2 + d + 15);
    }
}

/// Tries the wanted position and then the following ones. Where none is seen whole, the bubble stays at the wanted one.
TRYXHintPosition TRYXShapeHintWindow::Place(TRect& rect, TPoint spot) const {
    const TSize size = rect.Size();
    const TRYXHintPosition wanted = component_ ? component_->Position() : hpAboveRight;
    TRYXHintPosition position = wanted;
    for (int tries = 0; tries < 4; ++tries, position = Following(position)) {
        const TPoint corner = CornerAt(position, spot, size);
        if (OnScreen(corner) && OnScreen(corner + TPoint(size.Width, size.Height))) {
            rect = TRect(corner, size);
            return position;
        }
    }
    rect = TRect(CornerAt(wanted, spot, size), size);
    return wanted;
}

void TRYXShapeHintWindow::Draw(TBitmap& bitmap, TRYXHintPosition position, TRect& textRect) {
    const TRYXCustomShapeHint* hint = component_.Get();
    if (!hint) return;
    TCanvas& canvas = bitmap.Canvas();
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    const int d = hint->Shadow().Depth();
    const bool shadow = hint->Shadow().Style() != TRYXShadowStyle::hssNone;
    const TRYXHintStyle style = hint->Style();

    const auto body = [&canvas, style](const TRect& rect) {
        switch (style) {
            case hsRect:
            case hsNoseRect: return canvas.Rectangle(rect);
            case hsRoundRect:
            case hsNoseRoundRect: return canvas.RoundRect(rect, kCornerSize, kCornerSize);
            default: return canvas.Ellipse(rect);
        }
    };

    switch (style) {
        case hsRect:
        case hsRoundRect:
        case hsEllipse: {
            if (shadow) {
                UseShadowTools(canvas, hint->Shadow());
                body({d, d, w, h});
            }
            UseBodyTools(canvas, *hint);
            body({0, 0, w - d, h - d});
            if (style == hsRect) textRect = textRect.Moved(3, 3);
            if (style == hsRoundRect) textRect = textRect.Moved(5, 5);
            if (style == hsEllipse) {
                textRect = textRect.Moved((textRect.Right - d) / 5 + 3, (textRect.Bottom - d) / 5 + 3);
            }
            return;
        }
        case hsNoseRect:
        case hsNoseRoundRect: {
            const auto nose = [&canvas](const TNoseOutline& outline) {
                if (outline.HasNose) canvas.Polygon({outline.Base, outline.Base + TPoint(kNoseBase, 0), outline.Tip});
            };
            if (shadow) {
                UseShadowTools(canvas, hint->Shadow());
                const TNoseOutline outline = NoseOutline(position, w, h, d, true);
                body(outline.Body);
                nose(outline);
            }
            UseBodyTools(canvas, *hint);
            const TNoseOutline outline = NoseOutline(position, w, h, d, false);
            body(outline.Body);
            nose(outline);
            // The border across the nose's base goes, so that body and nose are one.
            canvas.Pen().SetColor(hint->Color());
            canvas.MoveTo(outline.Base);
            canvas.LineTo(outline.Base + TPoint(kNoseBase, 0));
            const bool left = position == hpAboveLeft || position == hpBelowLeft;
            const bool above = position == hpAboveLeft || position == hpAboveRight;
            textRect = textRect.Moved(left ? 4 : 19, above ? 4 : 19);
            return;
        }
        case hsNoseEllipse: {
            const auto fill = [&canvas](const TEllipseOutline& outline) {
                const TRect& bounds = outline.Bounds;
                canvas.Ellipse({bounds.Left, bounds.Top, bounds.Right + 1, bounds.Bottom + 1});
                canvas.Polygon({EllipsePoint(bounds, outline.Angle), outline.Tip,
                                EllipsePoint(bounds, outline.Angle + kNoseAngle)});
            };
            if (shadow) {
                UseShadowTools(canvas, hint->Shadow());
                fill(EllipseOutline(position, w, h, d, true));
            }
            UseBodyTools(canvas, *hint);
            const TEllipseOutline outline = EllipseOutline(position, w, h, d, false);
            canvas.Pen().SetStyle(TPenStyle::psClear);
            fill(outline);
            canvas.Pen().Set(hint->BorderColor(), 1, TPenStyle::psSolid);
            const TPoint from = EllipsePoint(outline.Bounds, outline.Angle);
            const TPoint to = EllipsePoint(outline.Bounds, outline.Angle + kNoseAngle);
            canvas.Arc(outline.Bounds, from, to);
            canvas.Polyline({from, outline.Tip, to});
            const int dx = (textRect.Right - d) / 3 + 3;
            const int dy = (textRect.Bottom - d) / 3;
            switch (position) {
                case hpAboveLeft: textRect = textRect.Moved(dx, dy + 3); return;
                case hpAboveRight: {
                    const TSize size = textRect.Size();
                    textRect = TRect({(w - size.Width + 15) / 2, (h - size.Height - 15) / 2}, size);
                    return;
                }
                case hpBelowLeft: textRect = textRect.Moved(dx, dy + 18); return;
                case hpBelowRight: textRect = textRect.Moved(dx, dy + 15); return;
            }
        }
    }
}

TRYXCustomShapeHint* TRYXShapeHintWindow::Component() const {
    return component_.Get();
}

bool TRYXShapeHintWindow::ClosesOnInput() const {
    const auto* message = dynamic_cast<const TRYXMessageHint*>(component_.Get());
    return byComponent_ && message && message->SetCapture();
}

void TRYXShapeHintWindow::EndBubble() {
    StopRouting(*this);
    if (GetCaptureControl() == this) SetCaptureControl(nullptr);
    ReleaseHandle();
}

void TRYXShapeHintWindow::WndProc(TMessage& message) {
    if (HandleAllocated() && IsWindowVisible(Handle()) && ClosesOnInput() && EndsBubble(message.Msg)) {
        return EndBubble();
    }
    Inherited::WndProc(message);
}

void TRYXShapeHintWindow::Dispatch(TMessage& message) {
    // The picture covers the whole window.
    if (message.Msg == WM_ERASEBKGND && driven_) {
        message.Result = 1;
        return;
    }
    Inherited::Dispatch(message);
}

void TRYXShapeHintWindow::Paint() {
    if (!driven_) return Inherited::Paint();
    Canvas().Draw(0, 0, picture_);
}

}  // namespace ryx
