#pragma once

#include <ryx/foundation/containers/image_link.h>

namespace ryx {

/// Gives a component the properties `ImageList`, `ListIndex` and `ImageIndex`, which address one image.
class TRYXImagePart {
public:
    /// Not owned, and dropped when it is freed.
    TRYXCustomImageList* ImageList() const { return link_.List(); }
    void SetImageList(TRYXCustomImageList* list) { link_.SetList(list); }

    /// The item of the list, and the image of that item. A negative index is ignored.
    int ListIndex() const { return link_.ListIndex(); }
    void SetListIndex(int index) { link_.SetListIndex(index); }
    int ImageIndex() const { return link_.ImageIndex(); }
    void SetImageIndex(int index) { link_.SetImageIndex(index); }

    /// Whether there is no image at that address.
    bool IMLEmpty() const { return link_.Empty(); }

    /// Whether a form file stores `ImageList`. A list of `RYXContainer` is stored as "Internal" instead.
    bool HasControl() const { return link_.IsStored(); }

protected:
    explicit TRYXImagePart(TComponent& self) : link_(self, {this, &TRYXImagePart::GetIMLChange}) {}
    ~TRYXImagePart() = default;

    /// The list's items have changed, with the list as the sender; or the address has, with none.
    virtual void GetIMLChange(TObject* sender) = 0;

    TRYXImageLink& ImageLink() { return link_; }
    const TRYXImageLink& ImageLink() const { return link_; }

    template <class T>
    static void DeclareImage(TClassBuilder<T>& component) {
        component.Declare("ImageList", &T::ImageList, &T::SetImageList).Stored(&T::HasControl);
        component.Declare("ImageIndex", &T::ImageIndex, &T::SetImageIndex).Default(0);
        component.Declare("ListIndex", &T::ListIndex, &T::SetListIndex).Default(0);
    }

private:
    TRYXImageLink link_;
};

}  // namespace ryx
