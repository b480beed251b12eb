#pragma once

#include <ryx/foundation/styles/bevel.h>
#include <ryx/platform/ui/control_messages.h>

namespace ryx {

/// A control sends this to itself when its bevel has been assigned as a whole.
inline constexpr UINT CM_RYXBEVELCHANGED = CM_BASE + 209;

/// Gives a `Control` that derives from it the property `Bevel`.
template <class Control>
class TRYXBevelPart {
public:
    TRYXBevel& Bevel() { return bevel_; }
    const TRYXBevel& Bevel() const { return bevel_; }
    void SetBevel(const TRYXBevel& bevel) {
        bevel_.Assign(bevel);
        static_cast<Control&>(*this).Perform(CM_RYXBEVELCHANGED);
    }

    /// The bevel's width on the left and top, and twice that.
    int BevelExt() const { return bevel_.GetBevelExtend(); }
    int DblBevelExt() const { return 2 * BevelExt(); }

    /// The client area inside the bevel.
    TRect BeveledRect() const { return bevel_.ClientRect(static_cast<const Control&>(*this).ClientRect()); }

private:
    TRYXBevel bevel_;
};

}  // namespace ryx
