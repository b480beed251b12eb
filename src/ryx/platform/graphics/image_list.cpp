/*
 * Wraps a Windows image list that is created on first use and replaced or dropped as its settings
 * change. Width and height are mere numbers until Handle makes a list of them, and a list taken
 * from outside overwrites them with its own. ShareImages decides whether letting go of a list also
 * destroys it.
 */
#include <ryx/platform/graphics/image_list.h>

#include <ryx/platform/graphics/icon.h>
#include <ryx/platform/runtime/exception.h>

namespace ryx {
namespace {

constexpr int kGrowBy = 4;
/// Larger pictures are not icons, and Windows makes nothing of a list of them.
constexpr int kMaxExtent = 256;

}  // namespace

void TImageList::Describe(TClassBuilder<TImageList>& list) {
    // The defaults repeat the initial values of the fields, so both must change together.
    list.Property("Height", &TImageList::Height, &TImageList::SetHeight).Default(16);
    list.Property("ShareImages", &TImageList::ShareImages, &TImageList::SetShareImages).Default(false);
    list.Property("Width", &TImageList::Width, &TImageList::SetWidth).Default(16);
}

TImageList::~TImageList() = default;

void TImageList::BeforeDestruction() {
    FreeHandle();
    Inherited::BeforeDestruction();
}

void TImageList::SetWidth(int width) {
    Resize(width, height_);
}

void TImageList::SetHeight(int height) {
    Resize(width_, height);
}

void TImageList::Resize(int width, int height) {
    // Limited before the comparison, so setting 0 on a width of 1 changes nothing and keeps the
    // pictures.
    width = std::clamp(width, 1, kMaxExtent);
    height = std::clamp(height, 1, kMaxExtent);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    if (handle_ && !shareImages_) {
        // Windows removes all pictures from the list here, but the handle stays valid for those
        // who use it.
        ImageList_SetIconSize(handle_, width_, height_);
    } else {
        // A list that is not ours keeps its pictures; the next use makes one of the new size.
        handle_ = nullptr;
    }
}

int TImageList::Count() const {
    return handle_ ? ImageList_GetImageCount(handle_) : 0;
}

int TImageList::AddIcon(const TIcon& icon) {
    if (icon.Empty()) return -1;
    // Windows copies the picture, so the icon may change or go afterwards.
    const int index = ImageList_AddIcon(Handle(), icon.Handle());
    if (index < 0) throw EInvalidOperation("The image list cannot take the icon");
    return index;
}

HIMAGELIST TImageList::Handle() {
    if (handle_) return handle_;
    handle_ = ImageList_Create(width_, height_, ILC_COLOR32 | ILC_MASK, 0, kGrowBy);
    if (!handle_) throw EOutOfResources(SOutOfResources);
    return handle_;
}

void TImageList::SetHandle(HIMAGELIST handle) {
    // Without this, FreeHandle could destroy the very list that is being taken on.
    if (handle == handle_) return;
    FreeHandle();
    handle_ = handle;
    // Goes straight to the fields, because Resize would empty the new list.
    if (handle_) ImageList_GetIconSize(handle_, &width_, &height_);
}

void TImageList::FreeHandle() {
    if (handle_ && !shareImages_) ImageList_Destroy(handle_);
    handle_ = nullptr;
}

}  // namespace ryx
