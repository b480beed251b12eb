/*
 * Runs at most one drag at a time through a hidden window that captures the mouse and turns its
 * messages into calls of `MoveTo` and `End`. `MoveTo` finds the control under the pointer and
 * keeps its answer in `accepted_`, which `End` uses to choose between a drop and a plain finish.
 * Handlers run at nearly every step and may free a control or end the drag, so both controls are
 * held weakly and checked again after calls.
 */
#include <ryx/platform/ui/drag_session.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/mouse.h>
#include <ryx/platform/ui/screen.h>

namespace ryx {
namespace {

using enum TDragState;

// In pixels along the longer axis: 4 right and 4 down is still a click, 5 right alone is a drag.
constexpr int kDragThreshold = 5;

}  // namespace

void TControl::BeginDrag(bool immediate) {
    DragSession().Begin(*this, immediate);
}

void TControl::EndDrag(bool drop) {
    if (Dragging()) DragSession().End(drop);
}

bool TControl::Dragging() const {
    return DragSession().Source() == this;
}

void TDragSession::Begin(TControl& source, bool immediate) {
    if (source_) return;
    const TPin pin(&source);
    source.CancelMouse();
    source.DoStartDrag();
    // The start handler may have freed the source or begun another drag.
    if (source.IsFreed() || source_) return;
    Application().HideHint();
    window_.emplace(TWndMethod(this, &TDragSession::WndProc));
    source_ = &source;
    target_ = nullptr;
    position_ = TMouse::Position();
    underWay_ = immediate;
    accepted_ = false;
    SetCapture(window_->Handle());
    MoveTo(position_);
}

void TDragSession::End(bool drop) {
    if (!window_) return;
    // Goes before any handler runs, so that a nested `End` returns at once.
    window_.reset();
    TControl* source = source_;
    // Must be read before `ChangeTarget` clears `target_`.
    const TWeakPtr<TControl> taker = drop && accepted_ ? target_ : nullptr;
    const TPin pinSource(source);
    const TPin pinTaker(taker);
    Guarded(source, [this] { ChangeTarget(nullptr); });
    source_ = nullptr;
    Mouse().UpdateCursor();
    if (!source) return;

    const TPoint point = taker ? taker->ScreenToClient(position_) : TPoint();
    if (taker) Guarded(taker, [&] { taker->DragDrop(source, point.X, point.Y); });
    source->DoEndDrag(taker, point.X, point.Y);
}

bool TDragSession::TakeKey(const MSG& msg) {
    if (!window_ || msg.message != WM_KEYDOWN || msg.wParam != VK_ESCAPE) return false;
    Guarded(source_, [this] { End(false); });
    return true;
}

void TDragSession::WndProc(TMessage& message) {
    const auto position = [&] {
        POINT point = message.Point();
        ClientToScreen(window_->Handle(), &point);
        return point;
    };
    switch (message.Msg) {
        case WM_MOUSEMOVE: return MoveTo(position());
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
            // The button may come up at a point that no move reported, and the drop needs that
            // point's target and answer.
            if (TPoint(position()) != position_) MoveTo(position());
            return End(true);
        case WM_CANCELMODE:
        case WM_CAPTURECHANGED: return End(false);
        default:
            if (window_) window_->DefaultHandler(message);
    }
}

void TDragSession::MoveTo(TPoint position) {
    if (!source_) return End(false);
    const TPoint way = position - position_;
    // `position_` stays at the starting point until the drag is under way, so slow small steps add
    // up.
    if (!underWay_ && std::max(std::abs(way.X), std::abs(way.Y)) < kDragThreshold) return;
    underWay_ = true;
    position_ = position;
    TControl* under = TMouse::ControlAt(position);
    ChangeTarget(under && under->Enabled() ? under : nullptr);
    accepted_ = AskTarget(dsDragMove);
    if (source_) SetCursor(Screen().CursorHandle(accepted_ ? source_->DragCursor() : crNoDrop));
}

void TDragSession::ChangeTarget(TControl* target) {
    if (target == target_) return;
    // Weak, as the leave handler may free the next target; the enter question is then skipped.
    const TWeakPtr<TControl> next = target;
    AskTarget(dsDragLeave);
    target_ = next;
    AskTarget(dsDragEnter);
}

/// A target whose source has been freed is still told that the drag leaves it, with a null source.
bool TDragSession::AskTarget(TDragState state) {
    if (!target_ || (!source_ && state != dsDragLeave)) return false;
    const TPin pinTarget(target_);
    const TPin pinSource(source_);
    const TPoint point = target_->ScreenToClient(position_);
    return target_->DragOver(source_, point.X, point.Y, state);
}

}  // namespace ryx
