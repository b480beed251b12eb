#pragma once

#include <ryx/platform/components/persistent.h>

namespace ryx {

/// The type of a picture button's `ButtonFace`. It holds nothing; a designer attaches its face editor to it.
class RYX_API TRYXButtonFace : public TPersistent {
    RYX_CLASS(TRYXButtonFace, TPersistent)
    static void Describe(TClassBuilder<TRYXButtonFace>&);
};

}  // namespace ryx
