#pragma once

#include <ryx/platform/ui/hint_window.h>

#include <memory>

namespace ryx {

class TApplication;

/// Decides when the application shows which hint, and for how long.
class THintScheduler {
public:
    /// The timer that it sets on the application's window.
    static constexpr UINT_PTR kTimer = 1;

    explicit THintScheduler(TApplication& application) : application_(application) {}

    /// Gives the application the long hint of the control under the pointer, and looks whether the pointer has come to
    /// another control.
    void FollowPointer();

    /// A key, a mouse button or the wheel ends the hint.
    void NoteInput(UINT msg);

    void TimerElapsed();

    /// No hint comes until the pointer has moved to another control.
    void Hide();
    /// Also frees the hint window.
    void Reset();

private:
    bool Showing() const;
    void StartTimer(int milliseconds);
    void Show();
    THintWindow& Window();

    TApplication& application_;
    std::unique_ptr<THintWindow> window_;
    TWeakPtr<TControl> hovered_;
    bool overControl_ = false;  ///< Tells a `hovered_` that was freed from none.
    bool timing_ = false;
};

}  // namespace ryx
