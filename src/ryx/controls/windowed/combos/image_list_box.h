#pragma once

#include <ryx/controls/windowed/combos/image_items.h>
#include <ryx/foundation/base/about.h>
#include <ryx/platform/ui/list_box.h>

namespace ryx {

/// A list box whose items show an image of an image source beside their text, in the kit's glyph and text layout.
/// With `Transparent` it draws over the background that its parent panel or the form's shape holds.
class RYX_API TRYXCustomImageListBox : public TCustomListBox, public TRYXAbout {
    RYX_CLASS(TRYXCustomImageListBox, TCustomListBox)
    static void Describe(TClassBuilder<TRYXCustomImageListBox>&);

public:
    explicit TRYXCustomImageListBox(const TInit& init);

    TRYXCustomImageList* ImageList() const { return images_.Link().List(); }
    void SetImageList(TRYXCustomImageList* list) { images_.Link().SetList(list); }
    /// The item of an image list whose images the items show; negative values are ignored.
    int ListIndex() const { return images_.Link().ListIndex(); }
    void SetListIndex(int index);

    char Delimiter() const { return images_.Delimiter; }
    void SetDelimiter(char delimiter);
    /// The image of an item without a delimiter, when `lboImageListOrder` is off.
    int DefaultItem() const { return images_.DefaultItem; }
    void SetDefaultItem(int item);
    TRYXImageBoxOptions Options() const { return images_.Options; }
    void SetOptions(TRYXImageBoxOptions options);
    bool Multiline() const { return images_.Multiline; }
    void SetMultiline(bool multiline);
    /// Holds one empty item per image, which the form file does not store.
    bool ImagesOnly() const { return images_.ImagesOnly; }
    void SetImagesOnly(bool imagesOnly);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    TRYX3DCaption& Font3D() { return images_.Font3D(); }
    void SetFont3D(const TRYX3DCaption& caption) { images_.Font3D().Assign(caption); }
    TRYXGlyphTextLayout& Layout() { return images_.Layout(); }
    void SetLayout(const TRYXGlyphTextLayout& layout) { images_.Layout().Assign(layout); }

    int GetImageIndex(int index) const { return images_.GetImageIndex(index); }
    void SetImageIndex(int index, int value);
    std::string GetStringValue(int index) const { return images_.GetStringValue(index); }

protected:
    /// The item to show while the control paints a copy of itself; here -1.
    virtual int GetFieldValue() { return -1; }
    /// A change of the settings repaints; one of the images lays the items out anew.
    virtual void GetIMLChange(TObject* sender);

    void Loaded() override;
    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    void DrawItem(int index, TRect rect, TOwnerDrawState state) override;
    void MeasureItem(int index, int& height) override;
    void Dispatch(TMessage& message) override;

    /// The form file keeps the items only while they are not made from the images.
    bool ItemsStored() const { return !images_.ImagesOnly; }

private:
    bool HasImageList() const { return images_.Link().IsStored(); }
    /// Whether the items are drawn over the parent's background.
    bool CheckOptimized() const;
    void DrawBackground(TCanvas& canvas, const TRect& rect);
    int BorderWidth() const;
    void PaintEmpty(HDC dc);
    void RepaintAtOnce();
    void EraseBackground(TMessage& message);
    void VerticalScroll(TMessage& message);

    TRYXImageItems images_;
    int savedScrollPos_ = -1;
    bool transparent_ = false;
    bool scrolling_ = false;  ///< Between a scroll message and the end of scrolling.
};

class RYX_API TRYXImageListBox : public TRYXCustomImageListBox {
    RYX_CLASS(TRYXImageListBox, TRYXCustomImageListBox)
    static void Describe(TClassBuilder<TRYXImageListBox>&);

public:
    using TRYXCustomImageListBox::TRYXCustomImageListBox;
};

}  // namespace ryx
