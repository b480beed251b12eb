#pragma once

#include <ryx/controls/windowed/combos/custom_combo_box.h>
#include <ryx/controls/windowed/combos/image_items.h>

namespace ryx {

/// A combo box whose items show an image of an image source beside their text, in the kit's glyph and text layout.
class RYX_API TRYXCustomImageComboBox : public TRYXCustomComboBox {
    RYX_CLASS(TRYXCustomImageComboBox, TRYXCustomComboBox)
    static void Describe(TClassBuilder<TRYXCustomImageComboBox>&);

public:
    explicit TRYXCustomImageComboBox(const TInit& init);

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

    TRYX3DCaption& Font3D() { return images_.Font3D(); }
    void SetFont3D(const TRYX3DCaption& caption) { images_.Font3D().Assign(caption); }
    TRYXGlyphTextLayout& Layout() { return images_.Layout(); }
    void SetLayout(const TRYXGlyphTextLayout& layout) { images_.Layout().Assign(layout); }

    int GetImageIndex(int index) const { return images_.GetImageIndex(index); }
    void SetImageIndex(int index, int value);
    std::string GetStringValue(int index) const { return images_.GetStringValue(index); }

protected:
    /// The item to show while the control paints a copy of itself; here -1, which shows an empty item.
    virtual int GetFieldValue() { return -1; }
    /// A change of the settings repaints; one of the images lays the items out anew.
    virtual void GetIMLChange(TObject* sender);

    void Loaded() override;
    void DrawItem(int index, TRect rect, TOwnerDrawState state) override;
    void MeasureItem(int index, int& height) override;
    void Dispatch(TMessage& message) override;

    /// The form file keeps the items only while they are not made from the images.
    bool ItemsStored() const { return !images_.ImagesOnly; }
    bool HasImageList() const { return images_.Link().IsStored(); }

private:
    /// The item that is drawn or measured in place of `index`.
    int ShownItem(int index);

    TRYXImageItems images_;
};

class RYX_API TRYXImageComboBox : public TRYXCustomImageComboBox {
    RYX_CLASS(TRYXImageComboBox, TRYXCustomImageComboBox)
    static void Describe(TClassBuilder<TRYXImageComboBox>&);

public:
    using TRYXCustomImageComboBox::TRYXCustomImageComboBox;
};

}  // namespace ryx
