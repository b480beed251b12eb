#pragma once

#include <ryx/platform/ui/header_control.h>

namespace ryx {

/// The header of a list box with a header, whose widths the program can set as the user does.
class RYX_API TRYXHeaderControl : public THeaderControl {
    RYX_CLASS(TRYXHeaderControl, THeaderControl)
    static void Describe(TClassBuilder<TRYXHeaderControl>&);

public:
    using THeaderControl::THeaderControl;

    /// 0 for an index that names no section.
    int GetSectionWidth(int index) const;
    /// Sets a width that differs, and fires `OnSectionResize` as a change by the user does. Does nothing for an index
    /// that names no section.
    void SetSectionWidth(int index, int width);
};

}  // namespace ryx
