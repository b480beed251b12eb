#pragma once

#include <ryx/platform/system/window_hook.h>
#include <ryx/platform/ui/win_control.h>

#include <optional>

namespace ryx {

/// The side of a control on which another one is docked.
RYX_ENUM(TRYXDockPosition, dpBottom, dpLeft, dpRight, dpTop);

/// Keeps its holder beside a windowed control, and hides and disables it along with that control. An aligned control
/// is neither followed nor moved. A holder with a window of its own follows the control from when it has one; any
/// other docks when it has been loaded. Form files may hold "AdjustSize" for `AdjustDockedSize`.
class RYX_API TRYXDocking : public TControlPart {
public:
    /// What a holder starts with.
    struct TDefaults {
        TRYXDockPosition Position = TRYXDockPosition::dpRight;
        bool AdjustDockedSize = true;
        bool ReflectOwnChanges = true;
    };

    TRYXDocking(TControl& holder, TDefaults defaults);

    /// Not owned, and dropped when it is freed. The holder itself is ignored.
    TWinControl* Control() const { return control_; }
    void SetControl(TWinControl* control);

    /// Whether there is a control and `Docked` is on.
    bool HasControl() const { return docked_ && control_; }

    bool Docked() const { return docked_; }
    void SetDocked(bool docked);
    TRYXDockPosition Position() const { return position_; }
    void SetPosition(TRYXDockPosition position);
    int Margin() const { return margin_; }
    void SetMargin(int margin);
    bool AdjustDockedSize() const { return adjustSize_; }
    void SetAdjustDockedSize(bool adjust);
    bool ReflectOwnChanges() const { return reflect_; }
    void SetReflectOwnChanges(bool reflect);

    /// Follows the control and moves the holder to its side. Does nothing while the holder is loading.
    void Dock();

    /// Gives the focus to the control if it is visible. Raises the silent `EAbort` when it cannot take it.
    void PassFocus() const;

    /// `size`, but for the extent that the holder shares with the control: that is the one of `other`.
    TSize SharedSize(TSize size, TSize other) const;

    /// Fires when the control's window has been destroyed, and is no longer followed. Without a handler the control is
    /// forgotten.
    TNotifyEvent OnWindowLost;

private:
    void HolderLoaded() override;
    void HolderWindowCreated() override;
    /// Takes the control along, if `ReflectOwnChanges` is on.
    void HolderMoved(const TRect& before) override;
    void HolderDestroying() override { hook_.reset(); }
    void DefineHolderProperties(TFiler& filer) override;

    /// Starts to follow the control, whose window is made if it can be. Nothing moves yet.
    void Hook();
    void ControlWndProc(TMessage& message);
    void WindowLost();
    void ShowHolder(bool show);
    void FollowControl();
    void Place(TControl& moved, const TControl& fixed, TRYXDockPosition side);

    TControl& holder_;
    TWeakPtr<TWinControl> control_;
    std::optional<TWindowHook> hook_;
    TRYXDockPosition position_;
    int margin_ = 1;
    bool docked_ = true;
    bool adjustSize_;
    bool reflect_;
    bool placing_ = false;  ///< Keeps the two from chasing each other.
};

/// Gives a control a `TRYXDocking` and the properties that steer it. The control names the docked-to one itself.
class TRYXDockPart {
public:
    /// Whether it takes the control's extent along the docked side.
    bool AdjustDockedSize() const { return docking_.AdjustDockedSize(); }
    void SetAdjustDockedSize(bool adjust) { docking_.SetAdjustDockedSize(adjust); }

    /// Whether it follows the control at all.
    bool Docked() const { return docking_.Docked(); }
    void SetDocked(bool docked) { docking_.SetDocked(docked); }

    /// The gap between the two, in pixels.
    int Margin() const { return docking_.Margin(); }
    void SetMargin(int margin) { docking_.SetMargin(margin); }

    TRYXDockPosition Position() const { return docking_.Position(); }
    void SetPosition(TRYXDockPosition position) { docking_.SetPosition(position); }

    /// Whether moving or sizing it does the same to the control.
    bool ReflectOwnChanges() const { return docking_.ReflectOwnChanges(); }
    void SetReflectOwnChanges(bool reflect) { docking_.SetReflectOwnChanges(reflect); }

protected:
    explicit TRYXDockPart(TControl& self, TRYXDocking::TDefaults defaults = {}) : docking_(self, defaults) {}
    ~TRYXDockPart() = default;

    TRYXDocking& Docking() { return docking_; }
    const TRYXDocking& Docking() const { return docking_; }

    template <class T>
    static void DeclareDocking(TClassBuilder<T>& control, TRYXDocking::TDefaults defaults = {}) {
        control.Declare("AdjustDockedSize", &T::AdjustDockedSize, &T::SetAdjustDockedSize)
            .Default(defaults.AdjustDockedSize);
        control.Declare("Docked", &T::Docked, &T::SetDocked).Default(true);
        control.Declare("Margin", &T::Margin, &T::SetMargin).Default(1);
        control.Declare("Position", &T::Position, &T::SetPosition).Default(defaults.Position);
        control.Declare("ReflectOwnChanges", &T::ReflectOwnChanges, &T::SetReflectOwnChanges)
            .Default(defaults.ReflectOwnChanges);
    }

private:
    TRYXDocking docking_;
};

}  // namespace ryx
