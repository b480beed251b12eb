#pragma once

#include <ryx/foundation/base/announcer.h>
#include <ryx/platform/components/persistent.h>

namespace ryx {

/// A group of settings that a component owns, such as a bevel or a gradient. It tells its owner when one changes.
class RYX_API TRYXObject : public TPersistent, public TRYXAnnouncer {
    RYX_CLASS(TRYXObject, TPersistent)
    static void Describe(TClassBuilder<TRYXObject>&);

public:
    TRYXObject() : TRYXAnnouncer(static_cast<TObject&>(*this)) {}
};

}  // namespace ryx
