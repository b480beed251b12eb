#pragma once

#include <ryx/foundation/controls/ryx_messages.h>
#include <ryx/foundation/styles/bevel.h>

namespace ryx {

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
