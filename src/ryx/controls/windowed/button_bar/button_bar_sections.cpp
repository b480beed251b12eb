/*
 * Holds the contents of a button bar: items within sections, sections within a collection owned by
 * the bar, and a component that carries sections through a stream. Changes that matter for display
 * go through GetChange to the collection; for sections this ends in a repaint of the owning
 * control, for items in the item collection's own notification. Items and sections report to the
 * bar before they are destroyed, while the way to it through their collection still exists.
 * IsReading lets a section tell a font that is being loaded from one that is being changed.
 */
#include <ryx/controls/windowed/button_bar/button_bar_sections.h>

#include <ryx/controls/windowed/button_bar/button_bar.h>
#include <ryx/foundation/styles/text_drawing.h>
#include <ryx/platform/components/reader.h>

#include <algorithm>

namespace ryx {

namespace {

/// What an item adds to its image and caption.
constexpr int kItemPadding = 10;

}  // namespace

void TRYXButtonBarItem::Describe(TClassBuilder<TRYXButtonBarItem>& item) {
    using T = TRYXButtonBarItem;
    // The bound index selects the field within a shared setter, so the indexes here must agree
    // with the branches of SetString and SetGlyph.
    item.Property("Caption", &T::Caption, Indexed(&T::SetString, 0));
    item.Property("Cursor", &T::Cursor, &T::SetCursor).Default(crArrow);
    item.Property("Hint", &T::Hint, Indexed(&T::SetString, 1));
    item.Property("SmallGlyph", &T::SmallGlyph, Indexed(&T::SetGlyph, 0));
    item.Property("LargeGlyph", &T::LargeGlyph, Indexed(&T::SetGlyph, 1));
    item.Property("Enabled", &T::Enabled, &T::SetEnabled).Default(true);
    item.Property("ImageIndex", &T::ImageIndex, &T::SetImageIndex);
    item.Event("OnClick", &T::OnClick);
    item.Property("Tag", &T::Tag, &T::SetTag).Default(0);
    item.Publish("Index");
}

TRYXButtonBarItem::TRYXButtonBarItem() {
    // The glyph accessors hand out the bitmaps themselves, so listening to them also catches edits
    // that do not pass through SetGlyph.
    smallGlyph_.OnChange = largeGlyph_.OnChange = {this, &TRYXButtonBarItem::GetChange};
}

// The handlers go first, so that the bitmaps cannot call back into an item that is going away. The
// bar is told before the inherited step because it is found through the collection; an item
// without one skips this.
void TRYXButtonBarItem::BeforeDestruction() {
    smallGlyph_.OnChange = largeGlyph_.OnChange = nullptr;
    if (auto* items = dynamic_cast<TRYXButtonBarItems*>(Collection())) {
        if (TRYXButtonBar* bar = items->Section().Bar()) bar->TargetGoing(*this);
    }
    Inherited::BeforeDestruction();
}

// Equal values are not filtered out: setting the same caption again still notifies, unlike
// SetImageIndex. An unknown index returns before the notification.
void TRYXButtonBarItem::SetString(int index, const std::string& value) {
    if (index == 0) {
        caption_ = value;
    } else if (index == 1) {
        hint_ = value;
    } else {
        return;
    }
    GetChange(nullptr);
}

// No GetChange call is needed here, since the bitmap's OnChange leads there.
void TRYXButtonBarItem::SetGlyph(int index, const TBitmap& bitmap) {
    if (index == 0) smallGlyph_.Assign(bitmap);
    if (index == 1) largeGlyph_.Assign(bitmap);
}

void TRYXButtonBarItem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    GetChange(nullptr);
}

void TRYXButtonBarItem::SetImageIndex(int index) {
    if (SetField(imageIndex_, index)) GetChange(nullptr);
}

// An item that belongs to no collection has nobody to notify, which is also the case while it is
// being constructed alone.
void TRYXButtonBarItem::GetChange(TObject*) {
    if (Collection()) Changed(true);
}

std::string TRYXButtonBarItem::DisplayName() const {
    return caption_.empty() ? Inherited::DisplayName() : caption_;
}

// A source of another class is left to the base. Otherwise the values go through the setters, so a
// single copy can notify the collection several times.
void TRYXButtonBarItem::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TRYXButtonBarItem*>(&source);
    if (!other) return Inherited::Assign(source);
    SetString(0, other->caption_);
    SetString(1, other->hint_);
    smallGlyph_.Assign(other->smallGlyph_);
    largeGlyph_.Assign(other->largeGlyph_);
    SetEnabled(other->enabled_);
    SetCursor(other->cursor_);
    GlyphRect = other->GlyphRect;
    TextRect = other->TextRect;
    ItemRect = other->ItemRect;
    SetImageIndex(other->imageIndex_);
    OnClick = other->OnClick;
}

void TRYXButtonBarItems::Describe(TClassBuilder<TRYXButtonBarItems>&) {}

// The section creates this collection as its own member and passes itself in, so the stored
// reference is valid for as long as the collection exists.
TRYXButtonBarItems::TRYXButtonBarItems(TRYXButtonBarSection& section)
    : TRYXCollection(TRYXButtonBarItem::Class(), &section), section_(section) {}

void TRYXButtonBarItems::Update(TCollectionItem*) {
    // The bar's operations that change items repaint by themselves.
    GetChange(nullptr);
}

void TRYXButtonBarSection::Describe(TClassBuilder<TRYXButtonBarSection>& section) {
    using T = TRYXButtonBarSection;
    // Binds SetBoolean to one of the section's index constants, so that several flags can share
    // one setter.
    const auto boolean = [](int index) { return Indexed(&T::SetBoolean, index); };
    section.Property("Caption", &T::Caption, Indexed(&T::SetString, 0));
    section.Property("Cursor", &T::Cursor, &T::SetCursor).Default(crArrow);
    section.Property("Hint", &T::Hint, Indexed(&T::SetString, 1));
    section.Property("Glyph", &T::Glyph, &T::SetGlyph);
    section.Property("Enabled", &T::Enabled, boolean(kEnabled)).Default(true);
    section.Property("UseSmallImages", &T::UseSmallImages, boolean(kUseSmallImages)).Default(false);
    section.Property("ReadOnly", &T::ReadOnly, boolean(kReadOnly)).Default(false);
    section.Property("ShowHint", &T::ShowHint, &T::SetShowHint).Default(false);
    section.Property("ParentFont", &T::ParentFont, boolean(kParentFont)).Default(true);
    section.Property("TransparentGlyphs", &T::TransparentGlyphs, boolean(kTransparentGlyphs)).Default(true);
    section.Property("Layout", &T::Layout, &T::SetLayout);
    section.Property("Font", &T::Font, &T::SetFont).Stored(true);
    section.Property("Font3D", &T::Font3D, &T::SetFont3D);
    section.Property("BtnMinHeight", &T::BtnMinHeight).ReadOnly();
    section.Property("ListIndex", &T::ListIndex, &T::SetListIndex);
    section.Publish("Index");
    section.Property("Items", &T::Items, &T::SetItems);
}

TRYXButtonBarSection::TRYXButtonBarSection() {
    glyph_.OnChange = {this, &TRYXButtonBarSection::GetChange};
    // One handler serves all of these; GetChange recognises the font by the address of the sender.
    layout_.OnChange = font3D_.OnChange = font_.OnChange = {this, &TRYXButtonBarSection::GetChange};
}

TRYXButtonBarSection::~TRYXButtonBarSection() {
    // The members are destroyed after this body, and without this they could still call GetChange
    // on a section that is partly gone.
    font_.OnChange = font3D_.OnChange = layout_.OnChange = glyph_.OnChange = nullptr;
}

void TRYXButtonBarSection::BeforeDestruction() {
    // Must come before the inherited step, as Bar finds the bar through the collection.
    if (TRYXButtonBar* bar = Bar()) bar->TargetGoing(*this);
    Inherited::BeforeDestruction();
}

// The way leads from the section to its collection and on to that collection's owner. A section
// without a collection, or in one whose owner is not a button bar, gets null.
TRYXButtonBar* TRYXButtonBarSection::Bar() const {
    return Collection() ? dynamic_cast<TRYXButtonBar*>(Collection()->GetOwner()) : nullptr;
}

void TRYXButtonBarSection::SetString(int index, const std::string& value) {
    if (index == 0) caption_ = value;
    if (index == 1) hint_ = value;
}

void TRYXButtonBarSection::SetBoolean(int index, bool value) {
    switch (index) {
        case kEnabled: enabled_ = value; return;
        case kUseSmallImages:
            if (useSmallImages_ == value) return;
            // The scroll position is in pixels, and item heights differ between the icon sizes.
            // With items of 55 pixels an offset of 110 hides exactly two, but with items of 42 it
            // would cut through the third.
            ScrollPos = 0;
            useSmallImages_ = value;
            return GetChange(nullptr);
        case kReadOnly: readOnly_ = value; return;
        case kParentFont:
            // Setting the flag when it is already set does not fetch the bar's font again. Outside
            // a bar only the flag changes.
            if (parentFont_ == value) return;
            // Copying the bar's font clears the flag through `GetChange`; the store below sets it again.
            if (value) {
                if (TRYXButtonBar* bar = Bar()) font_.Assign(bar->Font());
            }
            parentFont_ = value;
            return;
        case kTransparentGlyphs:
            if (SetField(transparentGlyphs_, value)) GetChange(nullptr);
            return;
        default: return;
    }
}

void TRYXButtonBarSection::GetChange(TObject* sender) {
    // A stored font is read after `ParentFont`, whose default is not stored: reading it is no change of the font.
    const auto* sections = dynamic_cast<const TRYXButtonBarSections*>(Collection());
    // Without a collection nothing counts as reading, so a font change on a free section clears
    // the flag too.
    if (sender == &font_ && !(sections && sections->IsReading())) parentFont_ = false;
    if (Collection()) Changed(false);
}

std::string TRYXButtonBarSection::DisplayName() const {
    return caption_.empty() ? Inherited::DisplayName() : caption_;
}

int TRYXButtonBarSection::GetItemHeight() const {
    const TRYXButtonBar* bar = Bar();
    if (!bar) return useSmallImages_ ? TRYXButtonBar::kDefaultSmallItemHeight : TRYXButtonBar::kDefaultLargeItemHeight;
    const int fixed = useSmallImages_ ? bar->SmallItemHeight() : bar->LargeItemHeight();
    // A height of -1 asks for measuring; any other value is returned as it is, without the
    // padding.
    if (fixed != -1) return fixed;
    // Without a list the caption alone sets the height.
    const TRYXCustomImageList* list = useSmallImages_ ? bar->SmallImageList() : bar->LargeImageList();
    // A list index from a damaged store may be negative, which the lists refuse.
    const int image = list && listIndex_ >= 0 ? list->Dimensions(listIndex_).Height : 0;
    const int text = RYXGet3DTextHeight(&font3D_, font_);
    // Small icons have the caption beside them, so the taller of the two counts; large ones have
    // it below, so the heights add up. An image of 32 and a text of 13 give 32 + 10 = 42 for small
    // icons and 32 + 13 + 10 = 55 for large ones.
    return (useSmallImages_ ? std::max(image, text) : image + text) + kItemPadding;
}

void TRYXButtonBarSection::DoOnClick(TObject*) {
    if (TRYXButtonBar* bar = Bar()) bar->SetActiveSection(Index());
}

void TRYXButtonBarSection::Assign(const TPersistent& source) {
    const auto* other = dynamic_cast<const TRYXButtonBarSection*>(&source);
    if (!other) return Inherited::Assign(source);
    SetString(0, other->caption_);
    SetString(1, other->hint_);
    glyph_.Assign(other->glyph_);
    SetBoolean(kEnabled, other->enabled_);
    SetBoolean(kUseSmallImages, other->useSmallImages_);
    SetCursor(other->cursor_);
    layout_.Assign(other->layout_);
    font3D_.Assign(other->font3D_);
    font_.Assign(other->font_);
    listIndex_ = other->listIndex_;
    // Must follow the font, whose change can clear the flag through GetChange. If the source
    // follows its bar and the flag was cleared, setting it again replaces the copied font with
    // that of this section's own bar.
    SetBoolean(kParentFont, other->parentFont_);
    SetBoolean(kReadOnly, other->readOnly_);
    items_.Assign(other->items_);
}

void TRYXButtonBarSections::Describe(TClassBuilder<TRYXButtonBarSections>&) {}

TRYXButtonBarSections::TRYXButtonBarSections(TComponent* owner) : TCollection(TRYXButtonBarSection::Class(), owner) {}

TRYXButtonBarSection& TRYXButtonBarSections::Add() {
    // The cast relies on the section class that the constructor gives to the base collection.
    auto& section = static_cast<TRYXButtonBarSection&>(TCollection::Add());
    Update(&section);
    return section;
}

void TRYXButtonBarSections::Update(TCollectionItem*) {
    auto* control = dynamic_cast<TControl*>(GetOwner());
    // An owner that is no control has nothing to repaint, and one being destroyed must not be
    // painted while its sections are taken down.
    if (control && !control->IsDestroying()) control->Repaint();
}

bool TRYXButtonBarSections::IsReading() const {
    const auto* owner = dynamic_cast<const TComponent*>(GetOwner());
    // Either source is enough: the flag set by hand, or an owner that is itself being read.
    return reading_ || (owner && owner->IsReading());
}

void TRYXButtonBarStoreComp::Describe(TClassBuilder<TRYXButtonBarStoreComp>& store) {
    using T = TRYXButtonBarStoreComp;
    // The setter copies into the carrier's own collection, so the sections passed in stay with
    // their owner.
    store.Property("Sections", &T::Sections, &T::SetSectionBtns);
}

void TRYXButtonBarStoreComp::ReadState(TReader& reader) {
    reader.ReadChildlessContents(*this);
}

}  // namespace ryx
