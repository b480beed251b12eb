/*
 * Splits item strings into a text and an image number, finds the image in the source, and draws or
 * measures the two together. Drawing and measuring take the same path: `GetImageIndex` gives a
 * number, `Address` turns it into a list and an image index, and `IsValidItem` decides before the
 * image is read. The strings are held by reference, so they must outlive this object.
 */
#include <ryx/controls/windowed/combos/image_items.h>

#include <ryx/foundation/containers/bitmap_list.h>
#include <ryx/foundation/styles/text_drawing.h>
#include <ryx/platform/runtime/text.h>

#include <algorithm>

namespace ryx {
namespace {

using enum TRYXImageBoxOption;

/// The longest number part that is read.
constexpr std::size_t kMaxNumberPart = 255;

}  // namespace

TRYXImageItems::TRYXImageItems(TComponent& holder, TStrings& items, TNotifyEvent onChange, int margin)
    : items_(items), link_(holder, onChange), margin_(margin) {
    // The link and both settings report to the same handler; `Changed` tells them apart by the
    // sender.
    font3D_.OnChange = onChange;
    layout_.OnChange = onChange;
}

std::pair<int, int> TRYXImageItems::Address(int number) const {
    // Each entry of a bitmap list is a single image. With `ListIndex` 1, image 3 lies at {3, 0} in
    // a bitmap list and at {1, 3} in an image list.
    if (dynamic_cast<const TRYXBitmapList*>(link_.List())) return {number, 0};
    return {link_.ListIndex(), number};
}

bool TRYXImageItems::IMLEmpty() const {
    const TRYXCustomImageList* list = link_.List();
    return !list || !list->IsValidItem(link_.ListIndex(), 0);
}

int TRYXImageItems::ImageCount() const {
    const TRYXCustomImageList* list = link_.List();
    if (!list) return 0;
    if (dynamic_cast<const TRYXBitmapList*>(list)) return list->Count();
    return std::max(list->ItemCount(link_.ListIndex()), 0);
}

int TRYXImageItems::GetImageIndex(int index) const {
    if (IMLEmpty() || index < 0 || index >= items_.Count()) return -1;
    if (Options.Contains(lboImageListOrder)) return index < ImageCount() ? index : -1;
    const std::string item = items_.Get(index);
    const std::size_t at = item.find(Delimiter);
    if (at == std::string::npos) return DefaultItem;
    // "Open|3" has its delimiter at 4 and is read from 5, giving 3. "Open|" and "Open|x" give -1
    // and not `DefaultItem`, which serves only items without a delimiter. The number is not
    // checked against the source here; drawing and measuring do that.
    return TryStrToInt(std::string_view(item).substr(at + 1, kMaxNumberPart)).value_or(-1);
}

void TRYXImageItems::SetImageIndex(int index, int value) {
    if (index < 0 || index >= items_.Count()) return;
    // With the value 5, both "Open|3" and "Open" become "Open|5". The number is stored even while
    // `lboImageListOrder` keeps it from being read.
    items_.Put(index, GetStringValue(index) + Delimiter + std::to_string(value));
}

std::string TRYXImageItems::GetStringValue(int index) const {
    if (index < 0 || index >= items_.Count()) return {};
    std::string item = items_.Get(index);
    // Without a delimiter `find` gives `npos`, the largest value, so the minimum keeps the whole
    // string.
    item.resize(std::min(item.size(), item.find(Delimiter)));
    return item;
}

std::string TRYXImageItems::ShownText(int index) const {
    if (index < 0 || index >= items_.Count()) return {};
    return Options.Contains(lboCheckImageNr) ? GetStringValue(index) : items_.Get(index);
}

void TRYXImageItems::SetImagesOnly(bool imagesOnly, bool loading) {
    if (!SetField(ImagesOnly, imagesOnly)) return;
    if (!imagesOnly) return items_.Clear();
    if (!loading) UpdateEmptyList();
}

void TRYXImageItems::Changed(const TObject* sender, TWinControl& box) {
    if (IsSetting(sender)) return box.Invalidate();
    if (Options.Contains(TRYXImageBoxOption::lboCalcHeight)) {
        // Other images can need other item heights, which are asked for only when the window is
        // made and filled again.
        box.RecreateWnd();
    } else {
        box.Invalidate();
    }
    if (ImagesOnly && !box.IsLoading()) UpdateEmptyList();
}

void TRYXImageItems::UpdateEmptyList() {
    items_.Update([this] {
        items_.Clear();
        // Tested after the clearing, so that losing the source also removes the items made from
        // it.
        if (IMLEmpty()) return;
        for (int image = ImageCount(); image > 0; --image) items_.Add("");
    });
}

void TRYXImageItems::DrawItem(TCanvas& canvas, int index, TRect rect, bool enabled) {
    rect.Left += 2;
    rect.Bottom -= 1;
    // With a margin of 14, a rectangle from 0 to 100 leaves 2 to 86 for image and text.
    rect.Right -= margin_;
    TRYXGlyphSource glyph;
    const int number = GetImageIndex(index);
    if (number >= 0) {
        const auto [listIndex, imageIndex] = Address(number);
        const TRYXCustomImageList& list = *link_.List();
        if (list.IsValidItem(listIndex, imageIndex)) {
            glyph.Canvas = &list.BmpCanvas(listIndex);
            glyph.Rect = list.ItemRect(listIndex, imageIndex);
            glyph.TransparentColor = list.TransparentColor(listIndex, imageIndex);
            glyph.Transparent = Options.Contains(lboTransparentImages);
        }
    }
    // The canvas stays null when the item has no number or the source lacks that image; the text
    // is then drawn alone.
    if (!glyph.Canvas) glyph.Transparent = false;
    const TRYXTextFormat format{.WordBreak = Multiline};
    RYXDrawTextAndGlyphExt(canvas, ShownText(index), &font3D_, rect, glyph, layout_, format, RYXEnabledStyle(enabled));
}

int TRYXImageItems::MeasureItem(int index, int width, int height, const TFont& font) {
    // Stays -1 when there is neither an image nor wrapped text to measure, so that the caller's
    // `height` wins at the end.
    int needed = -1;
    int glyphWidth = 0;
    const int number = GetImageIndex(index);
    if (number >= 0) {
        const auto [listIndex, imageIndex] = Address(number);
        const TRYXCustomImageList& list = *link_.List();
        if (list.IsValidItem(listIndex, imageIndex)) {
            const TSize size = list.Dimensions(listIndex);
            needed = size.Height + margin_;
            // The text wraps in what the image leaves. An image 20 wide and 16 high, with a
            // spacing of 4 and a margin of 14, needs a height of 30 and takes 38 of the width, so
            // 136 leaves 98.
            glyphWidth = size.Width + layout_.Spacing() + margin_;
        }
    }
    const std::string text = ShownText(index);
    // Text on a single line is not measured; the caller's `height` has to be enough for it.
    if (Multiline && !text.empty()) {
        const TRYXTextFormat format{.WordBreak = true, .ShowAccel = false, .Flags = DT_WORDBREAK | DT_EXPANDTABS};
        const TRect bounds = RYXDrawTextCalc(text, &font3D_, TRect(0, 0, width - glyphWidth, 0), font, format);
        needed = std::max(needed, bounds.Bottom);
    }
    return std::max(needed, height);
}

}  // namespace ryx
