#include <ryx/controls/graphic/parts/docking.h>

#include <ryx/platform/components/reader.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/scope.h>

#include <algorithm>

namespace ryx {

using enum TRYXDockPosition;

namespace {

/// A wider gap puts a control out of reach all the same.
constexpr int kMaxMargin = 4 * kMaxCoordinate;

TRYXDockPosition Opposite(TRYXDockPosition side) {
    switch (side) {
        case dpBottom: return dpTop;
        case dpLeft: return dpRight;
        case dpRight: return dpLeft;
        default: return dpBottom;
    }
}

/// Where something of `size` starts when it stands on that side of `fixed`.
TPoint Beside(const TRect& fixed, TRYXDockPosition side, TSize size, int margin) {
    switch (side) {
        case dpBottom: return {fixed.Left, fixed.Bottom + margin};
        case dpLeft: return {fixed.Left - size.Width - margin, fixed.Top};
        case dpRight: return {fixed.Right + margin, fixed.Top};
        default: return {fixed.Left, fixed.Top - size.Height - margin};
    }
}

}  // namespace

TRYXDocking::TRYXDocking(TControl& holder, TDefaults defaults)
    : TControlPart(holder),
      holder_(holder),
      position_(defaults.Position),
      adjustSize_(defaults.AdjustDockedSize),
      reflect_(defaults.ReflectOwnChanges) {}

void TRYXDocking::SetControl(TWinControl* control) {
    if (control == control_.Get() || control == &holder_) return;
    hook_.reset();
    control_ = control;
    Dock();
}

void TRYXDocking::SetDocked(bool docked) {
    if (SetField(docked_, docked)) docked ? Dock() : hook_.reset();
}

void TRYXDocking::SetPosition(TRYXDockPosition position) {
    if (SetField(position_, position)) FollowControl();
}

void TRYXDocking::SetMargin(int margin) {
    if (SetField(margin_, margin)) FollowControl();
}

void TRYXDocking::SetAdjustDockedSize(bool adjust) {
    if (SetField(adjustSize_, adjust)) FollowControl();
}

void TRYXDocking::SetReflectOwnChanges(bool reflect) {
    if (SetField(reflect_, reflect)) HolderMoved({});
}

void TRYXDocking::HolderLoaded() {
    // A window that was made during the loading came too early to find the control.
    if (!dynamic_cast<TWinControl*>(&holder_)) return Dock();
    if (static_cast<TWinControl&>(holder_).HandleAllocated()) Hook();
}

void TRYXDocking::HolderWindowCreated() {
    if (!holder_.IsLoading()) Hook();
}

void TRYXDocking::DefineHolderProperties(TFiler& filer) {
    const auto read = [this](TReader& reader) { adjustSize_ = reader.ReadBoolean(); };
    filer.DefineProperty("AdjustSize", read, nullptr, false);
}

void TRYXDocking::Hook() {
    if (!HasControl()) return;
    try {
        HWND window = control_->Handle();
        if (hook_ && hook_->Window() == window) return;
        hook_.emplace(window, TWndMethod(this, &TRYXDocking::ControlWndProc), &holder_);
    } catch (const Exception&) {
        hook_.reset();  // A control without a parent can have no window yet.
    }
}

void TRYXDocking::Dock() {
    if (holder_.IsLoading()) return;
    Hook();
    FollowControl();
}

void TRYXDocking::PassFocus() const {
    if (!HasControl() || !control_->Visible()) return;
    try {
        control_->SetFocus();
    } catch (const Exception&) {
        Abort();
    }
}

void TRYXDocking::ControlWndProc(TMessage& message) {
    HWND window = hook_->Window();
    hook_->CallNext(message);
    if (!hook_ || hook_->Window() != window) return;
    switch (message.Msg) {
        case WM_DESTROY: return WindowLost();
        case WM_MOVE:
        case WM_SIZE: return FollowControl();
        case WM_ENABLE: return holder_.SetEnabled(message.WParam != 0);
        case WM_SHOWWINDOW: return ShowHolder(message.WParam != 0);
        default: return;
    }
}

void TRYXDocking::WindowLost() {
    hook_.reset();
    OnWindowLost ? OnWindowLost(&holder_) : SetControl(nullptr);
}

void TRYXDocking::ShowHolder(bool show) {
    if (holder_.IsDesigning() || holder_.Visible() == show) return;
    if (!control_ || control_->ControlState().Contains(TControlStateFlag::csDestroyingHandle)) return;
    if (show) FollowControl();
    holder_.SetVisible(show);
}

void TRYXDocking::FollowControl() {
    if (HasControl() && control_->HandleAllocated()) Place(holder_, *control_.Get(), position_);
}

void TRYXDocking::HolderMoved(const TRect&) {
    if (HasControl() && reflect_) Place(*control_.Get(), holder_, Opposite(position_));
}

TSize TRYXDocking::SharedSize(TSize size, TSize other) const {
    if (!adjustSize_) return size;
    const bool beside = position_ == dpLeft || position_ == dpRight;
    return beside ? TSize{size.Width, other.Height} : TSize{other.Width, size.Height};
}

void TRYXDocking::Place(TControl& moved, const TControl& fixed, TRYXDockPosition side) {
    if (placing_ || control_->Align() != TAlign::alNone) return;
    const TScopedValue placing(placing_, true);
    const TSize size = SharedSize(moved.BoundsRect().Size(), fixed.BoundsRect().Size());
    const TPoint at = Beside(fixed.BoundsRect(), side, size, std::clamp(margin_, -kMaxMargin, kMaxMargin));
    moved.SetBounds(at.X, at.Y, size.Width, size.Height);
}

}  // namespace ryx
