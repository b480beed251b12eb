#pragma once

#include <ryx/foundation/base/ryx_collection.h>
#include <ryx/foundation/styles/caption_effects.h>
#include <ryx/foundation/styles/glyph_layout.h>
#include <ryx/platform/components/component.h>
#include <ryx/platform/graphics/bitmap.h>
#include <ryx/platform/graphics/font.h>
#include <ryx/platform/ui/cursor.h>

#include <string>

namespace ryx {

class TRYXButtonBar;
class TRYXButtonBarSection;

/// One entry of a section of a button bar: an image with a caption. Painting records the three rectangles, in the
/// bar's client coordinates, and the bar's hit tests read them.
///
/// `Cursor` and `Enabled` are kept and copied only: the bar neither greys nor blocks a disabled item.
class RYX_API TRYXButtonBarItem : public TCollectionItem {
    RYX_CLASS(TRYXButtonBarItem, TCollectionItem)
    static void Describe(TClassBuilder<TRYXButtonBarItem>&);

public:
    TRYXButtonBarItem();

    /// Copies all but `Tag`. The rectangles and `OnClick` come along.
    void Assign(const TPersistent& source) override;
    /// `Caption`, else the collection's default name.
    std::string DisplayName() const override;

    /// Index 0 is `Caption`, 1 `Hint`; others do nothing.
    void SetString(int index, const std::string& value);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { SetString(0, caption); }
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint) { SetString(1, hint); }

    /// Index 0 is `SmallGlyph`, 1 `LargeGlyph`. An image of its own takes the place of the bar's image list.
    void SetGlyph(int index, const TBitmap& bitmap);
    TBitmap& SmallGlyph() { return smallGlyph_; }
    const TBitmap& SmallGlyph() const { return smallGlyph_; }
    TBitmap& LargeGlyph() { return largeGlyph_; }
    const TBitmap& LargeGlyph() const { return largeGlyph_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor) { cursor_ = cursor; }

    /// The image of the bar's list for the section's icon size.
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);

    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    /// Where the image, the caption and the whole cell were drawn last.
    TRect GlyphRect;
    TRect TextRect;
    TRect ItemRect;

    /// Does nothing; the bar fires `OnClick` itself.
    void DoOnClick(TObject*) {}

    /// Fires when the item is clicked, with the bar as the sender.
    TNotifyEvent OnClick;

protected:
    void BeforeDestruction() override;

private:
    void GetChange(TObject* sender);

    std::string hint_;
    std::string caption_;
    TBitmap largeGlyph_;
    TBitmap smallGlyph_;
    TCursor cursor_ = crArrow;
    bool enabled_ = true;
    int tag_ = 0;
    int imageIndex_ = 0;
};

/// The items of one section. A change to them does not repaint the bar: the bar's own operations repaint.
class RYX_API TRYXButtonBarItems : public TRYXCollection {
    RYX_CLASS(TRYXButtonBarItems, TRYXCollection)
    static void Describe(TClassBuilder<TRYXButtonBarItems>&);

public:
    explicit TRYXButtonBarItems(TRYXButtonBarSection& section);

    TRYXButtonBarSection& Section() const { return section_; }

    TRYXButtonBarItem& Add() { return static_cast<TRYXButtonBarItem&>(TCollection::Add()); }
    TRYXButtonBarItem& Item(int index) const { return static_cast<TRYXButtonBarItem&>(TCollection::Item(index)); }
    TRYXButtonBarItem& operator[](int index) const { return Item(index); }
    TIterator<TRYXButtonBarItem> begin() const { return IteratorAt<TRYXButtonBarItem>(0); }
    TIterator<TRYXButtonBarItem> end() const { return IteratorAt<TRYXButtonBarItem>(Count()); }

protected:
    void Update(TCollectionItem* item) override;

private:
    TRYXButtonBarSection& section_;
};

/// One section of a button bar: a header button and a list of items. `Glyph`, `Cursor`, `Enabled`, `Layout` and
/// `BtnMinHeight` are kept and copied only; the bar does not draw or read them.
class RYX_API TRYXButtonBarSection : public TCollectionItem {
    RYX_CLASS(TRYXButtonBarSection, TCollectionItem)
    static void Describe(TClassBuilder<TRYXButtonBarSection>&);

public:
    /// The indexes of `SetBoolean`.
    static constexpr int kEnabled = 0;
    static constexpr int kUseSmallImages = 1;
    static constexpr int kReadOnly = 2;
    static constexpr int kShowHint = 3;
    static constexpr int kParentFont = 4;
    static constexpr int kTransparentGlyphs = 5;

    TRYXButtonBarSection();
    ~TRYXButtonBarSection() override;

    /// Copies all but `ShowHint`, `TransparentGlyphs`, `ScrollPos` and the rectangles.
    void Assign(const TPersistent& source) override;
    std::string DisplayName() const override;

    /// The bar whose section this is; null outside a bar.
    TRYXButtonBar* Bar() const;

    /// Index 0 is `Caption`, 1 `Hint`. The header shows a new caption at the bar's next repaint.
    void SetString(int index, const std::string& value);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { SetString(0, caption); }
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint) { SetString(1, hint); }

    TBitmap& Glyph() { return glyph_; }
    const TBitmap& Glyph() const { return glyph_; }
    void SetGlyph(const TBitmap& glyph) { glyph_.Assign(glyph); }

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor) { cursor_ = cursor; }

    /// By the indexes above. Only `UseSmallImages` and `TransparentGlyphs` repaint.
    void SetBoolean(int index, bool value);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { SetBoolean(kEnabled, enabled); }
    /// Small icons with the caption beside, or large ones with the caption below. A change scrolls to the top.
    bool UseSmallImages() const { return useSmallImages_; }
    void SetUseSmallImages(bool small) { SetBoolean(kUseSmallImages, small); }
    /// The items cannot be dragged in or out, and the popup menu does not add, delete or rename them.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { SetBoolean(kReadOnly, readOnly); }
    /// The bar's `Hint` follows the header and the items under the pointer.
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show) { showHint_ = show; }
    /// The section takes the bar's `Font` and `Font3D`. Setting it copies the bar's font.
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parent) { SetBoolean(kParentFont, parent); }
    /// Images are drawn without their transparent colour.
    bool TransparentGlyphs() const { return transparentGlyphs_; }
    void SetTransparentGlyphs(bool transparent) { SetBoolean(kTransparentGlyphs, transparent); }

    TRYXButtonLayout& Layout() { return layout_; }
    const TRYXButtonLayout& Layout() const { return layout_; }
    void SetLayout(const TRYXButtonLayout& layout) { layout_.Assign(layout); }

    TRYXButtonBarItems& Items() { return items_; }
    const TRYXButtonBarItems& Items() const { return items_; }
    void SetItems(const TRYXButtonBarItems& items) { items_.Assign(items); }

    TRYX3DCaption& Font3D() { return font3D_; }
    const TRYX3DCaption& Font3D() const { return font3D_; }
    void SetFont3D(const TRYX3DCaption& caption) { font3D_.Assign(caption); }

    /// Changing it clears `ParentFont`.
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font) { font_.Assign(font); }

    /// The item of the bar's image lists from which the images come.
    int ListIndex() const { return listIndex_; }
    void SetListIndex(int index) { listIndex_ = index; }

    /// How many pixels the item list is scrolled up.
    int ScrollPos = 0;
    int BtnMinHeight() const { return btnMinHeight_; }

    /// The height of each item, from the bar's heights, or where one is -1 from the image and the caption.
    int GetItemHeight() const;

    /// Opens the section.
    void DoOnClick(TObject* sender);

    /// Set by painting.
    TRect UpButtonRect;
    TRect DownButtonRect;
    TRect HeaderRect;
    TRect ItemAreaRect;

protected:
    void BeforeDestruction() override;

private:
    void GetChange(TObject* sender);

    std::string hint_;
    std::string caption_;
    TBitmap glyph_;
    TCursor cursor_ = crArrow;
    bool transparentGlyphs_ = true;
    bool parentFont_ = true;
    bool showHint_ = false;
    bool readOnly_ = false;
    bool useSmallImages_ = false;
    bool enabled_ = true;
    TRYXButtonLayout layout_;
    TRYXButtonBarItems items_{*this};
    TRYX3DCaption font3D_;
    TFont font_;
    int listIndex_ = 0;
    int btnMinHeight_ = 30;
};

/// The sections of a button bar. A change repaints the bar at once.
class RYX_API TRYXButtonBarSections : public TCollection {
    RYX_CLASS(TRYXButtonBarSections, TCollection)
    static void Describe(TClassBuilder<TRYXButtonBarSections>&);

public:
    explicit TRYXButtonBarSections(TComponent* owner);

    TRYXButtonBarSection& Add();
    TRYXButtonBarSection& Item(int index) const { return static_cast<TRYXButtonBarSection&>(TCollection::Item(index)); }

    /// Whether the sections are being read from a form file or a stream, while the fonts that come in are those that
    /// were stored, not changes.
    bool IsReading() const;
    /// For a carrier whose owner is not the one being read.
    void SetReading(bool reading) { reading_ = reading; }
    TRYXButtonBarSection& operator[](int index) const { return Item(index); }
    TIterator<TRYXButtonBarSection> begin() const { return IteratorAt<TRYXButtonBarSection>(0); }
    TIterator<TRYXButtonBarSection> end() const { return IteratorAt<TRYXButtonBarSection>(Count()); }

protected:
    void Update(TCollectionItem* item) override;

private:
    bool reading_ = false;
};

/// Carries a bar's sections through a component stream. Its collection reports to the carrier's owner, so that
/// sections read into it reach the bar that owns it.
class RYX_API TRYXButtonBarStoreComp : public TComponent {
    RYX_CLASS(TRYXButtonBarStoreComp, TComponent)
    static void Describe(TClassBuilder<TRYXButtonBarStoreComp>&);

public:
    explicit TRYXButtonBarStoreComp(const TInit& init) : TComponent(init), sections_(init.Owner()) {}

    TRYXButtonBarSections& Sections() { return sections_; }
    void SetSectionBtns(const TRYXButtonBarSections& sections) { sections_.Assign(sections); }

protected:
    /// A stream of sections holds nothing else: a component nested in it is refused before it is made.
    void ReadState(TReader& reader) override;

private:
    TRYXButtonBarSections sections_;
};

}  // namespace ryx
