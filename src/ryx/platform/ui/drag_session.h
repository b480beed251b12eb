#pragma once

#include <ryx/platform/system/hidden_window.h>
#include <ryx/platform/ui/control.h>

#include <optional>

namespace ryx {

/// Follows the mouse while a control is dragged, and tells the source and the controls that it passes.
class TDragSession {
public:
    /// Does nothing while another control is dragged.
    void Begin(TControl& source, bool immediate);
    void End(bool drop);

    /// The control that is dragged, if any.
    TControl* Source() const { return source_; }

    /// Esc gives the drag up. True when the message was that.
    bool TakeKey(const MSG& msg);

private:
    void WndProc(TMessage& message);
    void MoveTo(TPoint position);
    void ChangeTarget(TControl* target);
    bool AskTarget(TDragState state);

    std::optional<THiddenWindow> window_;  ///< Holds the mouse for as long as a drag lasts.
    TWeakPtr<TControl> source_;
    TWeakPtr<TControl> target_;
    TPoint position_;
    bool underWay_ = false;  ///< The pointer has left the place where the drag began, or need not.
    bool accepted_ = false;
};

TDragSession& DragSession();

}  // namespace ryx
