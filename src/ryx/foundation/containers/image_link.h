#pragma once

#include <ryx/foundation/base/texts.h>
#include <ryx/foundation/containers/custom_image_list.h>

#include <string_view>

namespace ryx {

/// The address of one image, for a component to hold as a part: an image source, an item of it, and an image of that
/// item. It lets go of a source that is freed, and stores a source of `RYXContainer` with the holder under `name`.
class RYX_API TRYXImageLink : public TComponentPart {
public:
    /// `onChange` fires with the source as the sender when its items change, and with null when the address does. It
    /// stays silent once the holder is being freed.
    TRYXImageLink(TComponent& holder, TNotifyEvent onChange, std::string_view name = IDS_INTERNAL);

    TRYXCustomImageList* List() const { return static_cast<TRYXCustomImageList*>(link_.Sender()); }
    /// Fires even when the source stays the same.
    void SetList(TRYXCustomImageList* list);

    /// The setters ignore a negative index, and fire only while there is a source.
    int ListIndex() const { return listIndex_; }
    void SetListIndex(int index) { SetIndex(listIndex_, index); }
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index) { SetIndex(imageIndex_, index); }

    /// Sets `ImageIndex` unchecked and without firing, as an animation does.
    void StepTo(int index) { imageIndex_ = index; }
    /// The same for `ListIndex`.
    void StepToItem(int index) { listIndex_ = index; }

    /// Whether there is no image at the address.
    bool Empty() const { return !List() || !List()->IsValidItem(listIndex_, imageIndex_); }

    /// A copy of the image; empty when there is none.
    TBitmap Bitmap() const { return Empty() ? TBitmap() : List()->GetBitmapItem(listIndex_, imageIndex_); }

    /// The stored rule of the holder's `ImageList`: there is a source, and it is not one of `RYXContainer`.
    bool IsStored() const;

private:
    void DefineHolderProperties(TFiler& filer) override;
    void SetIndex(int& field, int index);
    void Changed(TObject* sender);

    std::string_view name_;
    TNotifyEvent onChange_;
    TRYXChangeLink link_;
    int listIndex_ = 0;
    int imageIndex_ = 0;
};

}  // namespace ryx
