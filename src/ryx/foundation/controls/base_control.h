#pragma once

#include <ryx/foundation/base/about.h>
#include <ryx/foundation/controls/background_source.h>
#include <ryx/foundation/controls/image_part.h>
#include <ryx/platform/ui/graphic_control.h>

#include <type_traits>

namespace ryx {

class TRYXBevel;

RYX_ENUM(TRYXBoundsChangeState, bcSize, bcPos);
using TRYXBoundsChangeStates = TSet<TRYXBoundsChangeState>;
using TRYXOnBoundsChangeEvent = TEvent<void(TObject* sender, TRYXBoundsChangeStates state)>;

/// How two bounds of a control differ.
RYX_API TRYXBoundsChangeStates RYXBoundsChange(const TRect& before, const TRect& after);

/// The base of the library's graphic controls. It links to an image, and hears of the pointer and of its own bounds.
class RYX_API TRYXBaseControl : public TGraphicControl, public TRYXAbout, public TRYXImagePart {
    RYX_CLASS(TRYXBaseControl, TGraphicControl)
    static void Describe(TClassBuilder<TRYXBaseControl>&);

public:
    explicit TRYXBaseControl(const TInit& init);

    void SetBounds(int left, int top, int width, int height) override;

    /// Hears of a change in one of the control's parts. Here it invalidates, except while loading.
    virtual void GetChange(TObject* sender);

    /// Whether there is nothing to show, so that a designer needs an outline.
    virtual bool GetEmpty() const { return true; }

    /// Whether the control can copy its background from its parent.
    virtual bool CheckOptimized() { return false; }

    /// A point of the parent's client area, as the parent's `BackDrawArea` takes it.
    TPoint BackMapPoint(int x, int y) const;

    TRect GetScreenRect(const TRect& rect) const { return rect.Moved(ClientOrigin()); }

    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseExit;
    /// Fires after a move or a resize, but not while loading.
    TRYXOnBoundsChangeEvent OnBoundsChange;

protected:
    /// These fire the events of the same names.
    virtual void BoundsChange(TRYXBoundsChangeStates state);
    virtual void MouseEnter();
    virtual void MouseExit();

    /// Here it calls `GetChange`.
    void GetIMLChange(TObject* sender) override;

    /// Leads the `OnChange` of each part to `GetChange`.
    template <class... Parts>
    void Watch(Parts&... parts) {
        ((parts.OnChange = {this, &TRYXBaseControl::GetChange}), ...);
    }

    /// The setter of a property that `GetChange` has to hear of.
    template <class T>
    void ChangeTo(T& field, std::type_identity_t<T> value) {
        if (SetField(field, value)) GetChange(nullptr);
    }

    /// Copies what lies behind `rect` of the control into the same place of `canvas`, which may be a bitmap's. False
    /// when the parent has no background to hand out.
    bool DrawBackground(TCanvas& canvas, const TRect& rect);

    /// Fills the control with its `Color`.
    void FillControl();
    void DrawDashedFrame();

    void Dispatch(TMessage& message) override;
    void DefineProperties(TFiler& filer) override;
};

/// A graphic control that can let its parent show through, and does so at first.
class RYX_API TRYXBaseGraphicControl : public TRYXBaseControl {
    RYX_CLASS(TRYXBaseGraphicControl, TRYXBaseControl)
    static void Describe(TClassBuilder<TRYXBaseGraphicControl>&);

public:
    explicit TRYXBaseGraphicControl(const TInit& init);

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    /// Shows a change: an opaque control paints at once, a transparent one after its parent.
    void InvalidateControl();

    /// Here it calls `InvalidateControl`.
    void GetChange(TObject* sender) override;
    bool CheckOptimized() override;

protected:
    /// For the constructor of a control that starts opaque.
    void DisableTransMode();

    /// Fills the control unless it is transparent, paints `bevel` round `rect`, and returns the rectangle inside.
    TRect PaintGround(const TRYXBevel& bevel, const TRect& rect);

    /// Draws the outline in a designer.
    void Paint() override;
    void Dispatch(TMessage& message) override;

    /// For descendants whose painting changes properties: they hold it with a `TScopedValue`, and return at once when
    /// it is set.
    bool& PaintingFlag() { return painting_; }

private:
    bool transparent_ = true;
    bool painting_ = false;
};

}  // namespace ryx
