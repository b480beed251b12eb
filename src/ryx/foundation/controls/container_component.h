#pragma once

#include <ryx/foundation/base/ryx_component.h>
#include <ryx/foundation/controls/image_part.h>

namespace ryx {

/// The base of non-visual components that show one image of a list, such as dialogs.
class RYX_API TRYXContainerComponent : public TRYXComponent, public TRYXImagePart {
    RYX_CLASS(TRYXContainerComponent, TRYXComponent)
    static void Describe(TClassBuilder<TRYXContainerComponent>&);

public:
    explicit TRYXContainerComponent(const TInit& init);

protected:
    void GetIMLChange(TObject*) override {}
};

}  // namespace ryx
