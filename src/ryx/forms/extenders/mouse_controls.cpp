/*
 * Works out a target rectangle on the screen and then either confines the mouse cursor to it or
 * moves the cursor to a point of it. `GetTargetRect` is the step that both components share: it
 * finds the default button, the chosen control or the owner's client area, and its false ends the
 * action before the cursor is touched. The base's `WndProc` calls `Execute` on activation, at most
 * once in the component's life. The clip that the fencer sets belongs to the system and not to the
 * component, so it has to be released explicitly.
 */
#include <ryx/forms/extenders/mouse_controls.h>

#include <ryx/platform/ui/button.h>
#include <ryx/platform/ui/form.h>

#include <cstdlib>

namespace ryx {
namespace {

using enum TRYXMousePosStyle;

/// A control as a target: from its client origin, as wide and high as the whole control.
TRect TargetOf(const TControl& control) {
    const TPoint origin = control.ClientOrigin();
    return {origin.X, origin.Y, origin.X + control.Width(), origin.Y + control.Height()};
}

TRect ClientOnScreen(const TControl& control) {
    const TPoint origin = control.ClientOrigin();
    return {origin.X, origin.Y, origin.X + control.ClientWidth(), origin.Y + control.ClientHeight()};
}

}  // namespace

void TRYXMouseBaseCtrl::Describe(TClassBuilder<TRYXMouseBaseCtrl>& control) {
    using T = TRYXMouseBaseCtrl;
    control.Publish("About", "Enabled");
    control.Property("AutoActive", &T::AutoActive, &T::SetAutoActive).Default(false);
    control.Property("Control", &T::Control, &T::SetControl);
    control.Property("Style", &T::Style, &T::SetStyle).Default(mpDefaultButton);
}

// Null is accepted and leaves `mpControl` without a target. The free notification brings the
// control's removal to `Notification`, which clears the reference.
void TRYXMouseBaseCtrl::SetControl(TControl* control) {
    control_ = control;
    if (control) control->FreeNotification(*this);
}

void TRYXMouseBaseCtrl::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    if (operation == TOperation::opRemove && component == control_.Get()) control_ = nullptr;
}

// `rect` is written only when the result is true.
bool TRYXMouseBaseCtrl::GetTargetRect(TRect& rect) const {
    switch (style_) {
        case mpDefaultButton:
            if (!Owner()) return false;
            for (const TComponent* each : Owner()->Components()) {
                const auto* button = dynamic_cast<const TButton*>(each);
                // The first default button in the order of the owner's components wins; one that
                // belongs to another owner is not found.
                if (!button || !button->Default()) continue;
                rect = TargetOf(*button);
                return true;
            }
            return false;
        case mpControl:
            if (!control_) return false;
            rect = TargetOf(*control_);
            return true;
        case mpClientArea: {
            // The cast gives null both for a missing owner and for one that is not a control.
            const auto* owner = dynamic_cast<const TControl*>(Owner());
            if (!owner) return false;
            rect = ClientOnScreen(*owner);
            return true;
        }
    }
    return false;
}

void TRYXMouseBaseCtrl::WndProc(TMessage& message) {
    // Only the low word holds the activation state; the high word tells whether the window is
    // minimized.
    const bool activated = message.Msg == WM_ACTIVATE && LOWORD(message.WParam) != WA_INACTIVE;
    if (activated && Enabled() && autoActive_ && !autoDone_ && !IsWindowDestroying()) {
        // Set before the call, so that an activation caused by `Execute` itself does not run it
        // again. It stays set when `Execute` finds no target, so there is no second try.
        autoDone_ = true;
        Execute();
    }
    Inherited::WndProc(message);
}

// The fence.

void TRYXMouseFencer::Describe(TClassBuilder<TRYXMouseFencer>&) {}

bool TRYXMouseFencer::ExecuteEnh(const TRect& rect) {
    TRect fence = rect;
    if ((rect.Left == -1 || rect.Empty()) && !GetTargetRect(fence)) return false;
    POINT cursor{};
    GetCursorPos(&cursor);
    // The test is against `rect` and not `fence`. With an empty `rect` at 0, 0 and a target of
    // (100, 200, 175, 225), a cursor at (150, 210) still goes to (100, 200).
    if (!rect.Contains(TPoint(cursor.x, cursor.y))) SetCursorPos(fence.Left, fence.Top);
    const RECT clip = fence;
    ClipCursor(&clip);
    return true;
}

bool TRYXMouseFencer::Execute() {
    // A rectangle that holds no point: the cursor always starts at the corner.
    return ExecuteEnh(TRect(-1, -50, 0, 0));
}

// Lifts whatever clip is in force, and does no harm when there is none.
void TRYXMouseFencer::Stop() {
    ClipCursor(nullptr);
}

void TRYXMouseFencer::WndProc(TMessage& message) {
    if (message.Msg == WM_CANCELMODE && Enabled() && !IsWindowDestroying()) Stop();
    Inherited::WndProc(message);
}

// The clip would outlast the component and keep the cursor confined.
void TRYXMouseFencer::BeforeDestruction() {
    Stop();
    Inherited::BeforeDestruction();
}

// The positioner.

void TRYXMousePositioner::Describe(TClassBuilder<TRYXMousePositioner>& positioner) {
    positioner.Property("Position", &TRYXMousePositioner::Position, &TRYXMousePositioner::SetPosition)
        .Default(TRYXAlignment::agCenter);
}

// Halves are rounded down: (100, 200, 175, 225) has its centre at (137, 212).
TPoint TRYXMousePositioner::GetAutoPosition(const TRect& rect) const {
    const int halfWidth = std::abs(rect.Right - rect.Left) / 2;
    const int halfHeight = std::abs(rect.Bottom - rect.Top) / 2;
    using enum TRYXAlignment;
    switch (position_) {
        case agTopLeft: return {rect.Left, rect.Top};
        case agTopCenter: return {rect.Left + halfWidth, rect.Top};
        case agTopRight: return {rect.Right, rect.Top};
        case agCenterLeft: return {rect.Left, rect.Top + halfHeight};
        case agCenter: break;
        case agCenterRight: return {rect.Right, rect.Top + halfHeight};
        case agBottomLeft: return {rect.Left, rect.Bottom};
        case agBottomCenter: return {rect.Left + halfWidth, rect.Bottom};
        case agBottomRight: return {rect.Right, rect.Bottom};
    }
    return {rect.Left + halfWidth, rect.Top + halfHeight};
}

bool TRYXMousePositioner::ExecuteEnh(int x, int y) {
    TRect target;
    if (!GetTargetRect(target)) return false;
    // With x at -1 the y is ignored. Otherwise both are offsets: for a target of (100, 200, 175,
    // 225), (10, 5) gives (110, 205), while (80, 5) gives x 180, beyond the right edge, and so the
    // centre.
    TPoint point = x == -1 ? GetAutoPosition(target) : TPoint(target.Left + x, target.Top + y);
    if (x != -1 && !target.Contains(point)) {
        point = {target.Left + std::abs(target.Width()) / 2, target.Top + std::abs(target.Height()) / 2};
    }
    SetCursorPos(point.X, point.Y);
    return true;
}

}  // namespace ryx
