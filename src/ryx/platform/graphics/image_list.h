#pragma once

#include <ryx/platform/components/component.h>
#include <ryx/platform/runtime/win32.h>

#include <commctrl.h>

namespace ryx {

class TIcon;

/// Holds one of Windows' image lists: pictures of one size, which the common controls and the shell draw from. It makes
/// an empty list of its `Width` and `Height` when one is first asked for.
class RYX_API TImageList : public TComponent {
    RYX_CLASS(TImageList, TComponent)
    static void Describe(TClassBuilder<TImageList>&);

public:
    explicit TImageList(const TInit& init) : TComponent(init) {}
    ~TImageList() override;

    /// Changing either empties the list.
    int Width() const { return width_; }
    void SetWidth(int width);
    int Height() const { return height_; }
    void SetHeight(int height);

    int Count() const;

    /// Adds the icon's picture, with its mask, scaled to the list's size. Returns its index, or -1 for an empty icon,
    /// which adds nothing. Raises `EInvalidOperation` when Windows refuses it.
    int AddIcon(const TIcon& icon);

    /// Raises `EOutOfResources` when Windows has no list to give.
    HIMAGELIST Handle();
    bool HandleAllocated() const { return handle_ != nullptr; }
    /// Takes `handle` on, and lets the list that it held go: that is destroyed unless `ShareImages`. The new list's
    /// size becomes `Width` and `Height`. Null leaves the image list without one until it is next asked.
    void SetHandle(HIMAGELIST handle);

    /// Whether the handle belongs to someone else, such as the shell's list of icons, so that it is never destroyed
    /// here.
    bool ShareImages() const { return shareImages_; }
    void SetShareImages(bool share) { shareImages_ = share; }

protected:
    void BeforeDestruction() override;

private:
    void FreeHandle();
    void Resize(int width, int height);

    HIMAGELIST handle_ = nullptr;
    int width_ = 16;
    int height_ = 16;
    bool shareImages_ = false;
};

}  // namespace ryx
