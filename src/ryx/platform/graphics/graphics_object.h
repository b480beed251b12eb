#pragma once

#include <ryx/platform/components/persistent.h>

namespace ryx {

/// What fonts, pens and brushes have in common.
class RYX_API TGraphicsObject : public TPersistent {
    RYX_CLASS(TGraphicsObject, TPersistent)
    static void Describe(TClassBuilder<TGraphicsObject>&);

public:
    /// Fires after a setting has changed, and not for a value that was there already.
    TNotifyEvent OnChange;

    /// Differs after every change, and is never 0. It tells a canvas when to select the object again.
    unsigned Revision() const { return revision_; }

protected:
    void Changed();

private:
    unsigned revision_ = 1;
};

}  // namespace ryx
