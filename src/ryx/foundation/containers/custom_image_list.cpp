/*
 * Adds a current index and a default pixel format to the container, and carries the format along
 * when a list is assigned.
 */
#include <ryx/foundation/containers/custom_image_list.h>

#include <ryx/platform/runtime/exception.h>

namespace ryx {

void TRYXCustomImageList::Describe(TClassBuilder<TRYXCustomImageList>& list) {
    using Self = TRYXCustomImageList;
    list.Publish("DefaultCompressed");
    list.Property("DefaultPixelFormat", &Self::DefaultPixelFormat, &Self::SetDefaultPixelFormat)
        .Default(TRYXSavePixelFormat::spfDefault);
}

void TRYXCustomImageList::SetIndex(int index) {
    // Setting the current index again passes even when it is beyond the items, as 0 is in an empty
    // list.
    if (index != index_ && index >= Count()) throw EInvalidGraphicOperation(SListIndexError);
    index_ = index;
}

void TRYXCustomImageList::AssignSettings(const TRYXCustomContainer& source) {
    Inherited::AssignSettings(source);
    defaultPixelFormat_ = static_cast<const TRYXCustomImageList&>(source).defaultPixelFormat_;
}

}  // namespace ryx
