#pragma once

#include <ryx/foundation/containers/image_link.h>
#include <ryx/foundation/styles/caption_effects.h>
#include <ryx/foundation/styles/glyph_text.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/ui/win_control.h>

namespace ryx {

/// `lboImageListOrder`: an item shows the image of its own index, and its number part is not read.
/// `lboCheckImageNr`: an item shows its text part, else its whole string.
/// `lboCalcHeight`: each item is as high as its image and its text need.
/// `lboTransparentImages`: images are drawn without their transparent colour.
RYX_ENUM(TRYXImageBoxOption, lboImageListOrder, lboCheckImageNr, lboCalcHeight, lboTransparentImages);
using TRYXImageBoxOptions = TSet<TRYXImageBoxOption>;

/// What the image list box and the image combo box share: items of a text, a delimiter and an image number, the
/// address of their images in an image source, and the way an item is drawn and measured.
///
/// An item "Open|3" shows the text "Open" and image 3. With a bitmap list the number names a bitmap of the list; with
/// an image list it names an image of the item `ListIndex`.
class RYX_API TRYXImageItems {
public:
    /// `margin` is what the holder keeps free at the right of an item's text, and adds round its images.
    TRYXImageItems(TComponent& holder, TStrings& items, TNotifyEvent onChange, int margin);

    TRYXImageLink& Link() { return link_; }
    const TRYXImageLink& Link() const { return link_; }
    TRYX3DCaption& Font3D() { return font3D_; }
    TRYXGlyphTextLayout& Layout() { return layout_; }

    char Delimiter = '|';
    int DefaultItem = -1;
    bool Multiline = false;
    bool ImagesOnly = false;
    TRYXImageBoxOptions Options{TRYXImageBoxOption::lboImageListOrder, TRYXImageBoxOption::lboCheckImageNr};

    /// Whether no image can be shown: there is no source, or it has no image at the first address.
    bool IMLEmpty() const;
    /// How many images there are to number.
    int ImageCount() const;

    /// The image number of an item; -1 for none, also for an index that names no item.
    int GetImageIndex(int index) const;
    /// Gives an item a new number, keeping its text part; an index that names no item does nothing.
    void SetImageIndex(int index, int value);
    /// The part before the first delimiter, or the whole string; empty for an index that names no item.
    std::string GetStringValue(int index) const;

    /// Refills the items with one empty string per image.
    void UpdateEmptyList();
    /// Sets `ImagesOnly`: the items are made from the images, or else emptied.
    void SetImagesOnly(bool imagesOnly, bool loading);
    /// What the holder `box` does when `sender`, a setting or the image source, changes: it repaints, or with
    /// `lboCalcHeight` makes its window again to measure the items; items made from the images are made again.
    void Changed(const TObject* sender, TWinControl& box);

    /// Draws the text and image of item `index` in `rect`; an index that names no item draws nothing but the
    /// background that the caller gave.
    void DrawItem(TCanvas& canvas, int index, TRect rect, bool enabled);
    /// The height that item `index` needs at `width`, at least `height`.
    int MeasureItem(int index, int width, int height, const TFont& font);

    /// Whether `sender` is one of the owned settings, whose changes only need a repaint.
    bool IsSetting(const TObject* sender) const { return sender == &font3D_ || sender == &layout_; }

private:
    /// Where image `number` lies in the source: the list index and the image index.
    std::pair<int, int> Address(int number) const;
    std::string ShownText(int index) const;

    TStrings& items_;
    TRYXImageLink link_;
    TRYX3DCaption font3D_;
    TRYXGlyphTextLayout layout_;
    int margin_;
};

}  // namespace ryx
