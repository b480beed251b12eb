#pragma once

#include <ryx/foundation/base/about.h>
#include <ryx/foundation/controls/image_part.h>
#include <ryx/platform/ui/control.h>

#include <type_traits>

namespace ryx {

/// What the library's graphic and windowed controls have in common: the `About` row, an image link, and the path by
/// which a change of one of their parts reaches them.
class RYX_API TRYXControlCommon : public TRYXAbout, public TRYXImagePart {
public:
    /// Hears of a change in one of the control's parts, or of one of its properties with none.
    virtual void GetChange(TObject* sender) = 0;

    /// Whether there is nothing to show, so that a designer needs an outline.
    virtual bool GetEmpty() const { return true; }

    /// Whether the control copies its background from its parent rather than filling it.
    virtual bool CheckOptimized() = 0;

    /// A rectangle of the control's client area, on the screen.
    TRect GetScreenRect(const TRect& rect) const { return rect.Moved(control_.ClientOrigin()); }

protected:
    explicit TRYXControlCommon(TControl& control) : TRYXImagePart(control), control_(control) {}
    ~TRYXControlCommon() = default;

    /// Here it calls `GetChange`.
    void GetIMLChange(TObject* sender) override { GetChange(sender); }

    /// Leads the `OnChange` of each part to `GetChange`.
    template <class... Parts>
    void Watch(Parts&... parts) {
        ((parts.OnChange = {this, &TRYXControlCommon::GetChange}), ...);
    }

    /// The setter of a property that `GetChange` has to hear of.
    template <class T>
    void ChangeTo(T& field, std::type_identity_t<T> value) {
        if (SetField(field, std::move(value))) GetChange(nullptr);
    }

private:
    TControl& control_;
};

}  // namespace ryx
