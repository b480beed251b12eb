// How the button bar lays out and draws its sections. Each routine also records the rectangles that the hit tests
// read.

#include <ryx/controls/windowed/button_bar/button_bar.h>

#include <ryx/foundation/drawing/blit.h>
#include <ryx/foundation/drawing/frame.h>
#include <ryx/foundation/styles/text_drawing.h>
#include <ryx/platform/graphics/gdi.h>

#include <algorithm>
#include <cstdlib>

namespace ryx {

namespace {

// Lays out the headers and items, draws them, and stores their rectangles for the mouse code and
// the caption editor. Paint builds the whole bar in a bitmap: headers first, then the open
// section's area, its items and the scroll buttons, with an optional slide before the picture is
// shown. PaintSectionItems can also run alone for scrolling, and RepaintItem and RedrawHeader
// refresh single parts straight on the bar's canvas. These partial routes rely on the rectangles
// left by an earlier layout. The hover, hot and pressed indexes choose the looks.
constexpr TColor kHotFill = TColor(0xC0C0C0);
constexpr int kItemMargin = 20;       ///< Between the inner rectangle and the item area, on the left and right.
constexpr int kImageTop = 7;          ///< Between a cell's top and its image.
constexpr int kCaptionGap = 4;        ///< Between a caption and its cell's bottom.
constexpr int kLargeImageInset = 12;  ///< The sides of a large item's image place, when it has no image.
constexpr int kSmallImageLeft = 5;    ///< Between a small item's cell and the image of a list.
constexpr int kScrollButton = 16;
constexpr int kScrollButtonGap = 4;
constexpr int kArrowSize = 6;
constexpr int kDropBar = 8;
constexpr int kDropTriangle = 12;
constexpr int kSlideFrames = 300;  ///< About the most frames that a slide takes.

// Keeps a 64-bit position within the range used for rectangles, so a long list cannot overflow an
// int.
int Coordinate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, -kMaxCoordinate, kMaxCoordinate));
}

TRect Shrunk(const TRect& rect) {
    return rect.Inflated(-1, -1);
}

}  // namespace

// BackDrawArea returns true when it has drawn the background itself; otherwise the rectangle is
// filled with the fallback color.
void TRYXButtonBar::RestoreBack(TCanvas& canvas, const TRect& rect, TColor fallback) {
    if (BackDrawArea(canvas, rect, ParentPoint(rect))) return;
    canvas.Brush().Set(fallback, TBrushStyle::bsSolid);
    canvas.FillRect(rect);
}

TRYXButtonBarSection* TRYXButtonBar::OpenSection() const {
    if (activeSection_ < 0 || activeSection_ >= sections_.Count()) return nullptr;
    return &sections_[activeSection_];
}

void TRYXButtonBar::Paint() {
    if (IsLoading()) return;
    if (sections_.Count() == 0) return Inherited::Paint();
    TBitmap picture(TSize{Width(), Height()});
    TCanvas& canvas = picture.Canvas();
    RestoreBack(canvas, ClientRect(), Color());
    const TRect inner = Bevel().PaintBevel(canvas, ClientRect(), false);
    // An index that a deletion or the store left beyond the sections opens the first one.
    if (activeSection_ >= sections_.Count() || activeSection_ < 0) activeSection_ = 0;
    PaintHeaders(canvas, inner);
    TRYXButtonBarSection& open = sections_[activeSection_];
    const int count = sections_.Count();
    const int extent = BevelExt();
    TRect area{inner.Left + kItemMargin + extent, inner.Top + 1, inner.Right - kItemMargin - extent, inner.Bottom - 1};
    if (!singleSectionMode_) {
        // The area lies between the two stacks of headers. With four sections and section 1 open,
        // two headers stand above it and two below, and one pixel is left free at each end.
        area.Top = inner.Top + (activeSection_ + 1) * kHeaderHeight + 1;
        area.Bottom = inner.Bottom - (count - activeSection_ - 1) * kHeaderHeight - 1;
    }
    // Stored before the scroll position is clamped, since ScrollEnd takes the available room from
    // this rectangle.
    open.ItemAreaRect = area;
    // A section that has gained room, or lost items, would keep a list scrolled past its end.
    open.ScrollPos =
        static_cast<int>(std::clamp<std::int64_t>(open.ScrollPos, 0, std::max<std::int64_t>(ScrollEnd(), 0)));
    // Empty rectangles keep buttons that are no longer drawn from taking clicks.
    if (!ScrollButtonsNeeded()) open.UpButtonRect = open.DownButtonRect = TRect();
    PaintSectionItems(false, canvas, false);
    // A previous index that names no section, left by a caller, has no place to slide from.
    if (SoftScroll && previousSection_ >= 0 && previousSection_ < count) Slide(picture);
    // The complete picture ends the slide too, so the slide's last step need not land exactly on
    // the final position.
    Canvas().Draw(0, 0, picture);
    // Cleared so that the next paint does not slide again.
    previousSection_ = -1;
    if (editControl_) editControl_->Repaint();
}

// The headers up to the open section are stacked down from the top, the rest up from the bottom.
// Of four sections with section 1 open, section 3 takes the lowest place and section 2 the one
// above it. HeaderRect is set before DrawButton, which reads it.
void TRYXButtonBar::PaintHeaders(TCanvas& canvas, const TRect& inner) {
    if (singleSectionMode_) {
        // Headers that are not drawn take no clicks either.
        for (TRYXButtonBarSection& section : sections_) section.HeaderRect = TRect();
        return;
    }
    const int count = sections_.Count();
    for (int i = 0; i <= activeSection_; ++i) {
        sections_[i].HeaderRect = {inner.Left, inner.Top + i * kHeaderHeight, inner.Right,
                                   inner.Top + (i + 1) * kHeaderHeight};
        DrawButton(i, canvas);
    }
    for (int i = count - 1; i > activeSection_; --i) {
        sections_[i].HeaderRect = {inner.Left, inner.Bottom - (count - i) * kHeaderHeight, inner.Right,
                                   inner.Bottom - (count - i - 1) * kHeaderHeight};
        DrawButton(i, canvas);
    }
}

void TRYXButtonBar::Slide(const TBitmap& picture) {
    const TRect& area = sections_[activeSection_].ItemAreaRect;
    const bool lowerOpened = previousSection_ < activeSection_;
    // The combined height of the headers that change sides: going from section 0 to section 2
    // moves two.
    const int d = std::abs(activeSection_ - previousSection_) * kHeaderHeight;
    const TRect band = lowerOpened ? TRect{0, (previousSection_ + 1) * kHeaderHeight, picture.Width(), area.Bottom}
                                   : TRect{0, (activeSection_ + 1) * kHeaderHeight, picture.Width(), area.Bottom + d};
    // What remains of the band without the moving headers is the distance to slide. If it is zero
    // or less, the loop does not run and Paint just draws the picture.
    const int span = band.Height() - d;
    // Longer distances take larger steps to limit the frame count: a span of 200 moves by 1 in 200
    // frames, a span of 650 by 3 in 217.
    const int increment = span / kSlideFrames + 1;
    for (int step = 1; step < span + 1; step += increment) {
        if (lowerOpened) {
            SlideFrame(picture, {band.Left, band.Bottom - step - d, band.Right, band.Bottom},
                       {band.Left, band.Top, band.Right, band.Top + step + d});
        } else {
            SlideFrame(picture, {band.Left, band.Top, band.Right, band.Top + step + d},
                       {band.Left, band.Bottom - step - d, band.Right, band.Bottom});
        }
    }
}

void TRYXButtonBar::SlideFrame(const TBitmap& picture, const TRect& from, const TRect& to) {
    Canvas().CopyRect(to, picture.Canvas(), from);
}

void TRYXButtonBar::DrawButton(int index, TCanvas& canvas) {
    // Callers pass -1 when no header is meant, and an old index may lie past the end; both draw
    // nothing.
    if (index < 0 || index >= sections_.Count()) return;
    const TRYXButtonBarSection& section = sections_[index];
    TRect rect = section.HeaderRect;
    if (transparentButtons_) {
        RestoreBack(canvas, rect, clBtnFace);
    } else {
        canvas.Brush().Set(clBtnFace, TBrushStyle::bsSolid);
        canvas.FillRect(rect);
    }
    // The pressed look wins over the hover look when one header has both.
    const TRYXBorderStyle frame = index == pressedSection_ ? TRYXBorderStyle::lsLowered
                                  : index == hoverSection_ ? TRYXBorderStyle::lsRaised
                                                           : TRYXBorderStyle::lsSingleRaised;
    RYXDrawStdFrame(canvas, rect, frame);
    const bool parent = section.ParentFont();
    canvas.Font().Assign(parent ? Font() : section.Font());
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    RYXDrawTextExt(canvas, section.Caption(), parent ? &font3D_ : &section.Font3D(), rect, DT_CENTER | DT_END_ELLIPSIS,
                   {TRYXDrawTextStyle::dtEnabled});
}

// Lays out and draws the open section's items. With useBitmap it draws into a buffer whose origin
// is the area's corner and copies that to the canvas at the end; otherwise it draws directly,
// clipped to the area. Either way the stored rectangles end up in the bar's coordinates.
void TRYXButtonBar::PaintSectionItems(bool doBack, TCanvas& canvas, bool useBitmap) {
    TRYXButtonBarSection* open = OpenSection();
    if (!open) return;
    const TRect area = open->ItemAreaRect;
    const int height = open->GetItemHeight();
    std::optional<TClipScope> clip;
    TPoint origin{0, 0};
    if (useBitmap) {
        // Scrolling paints the area many times over, through one bitmap.
        if (!itemBuffer_ || itemBuffer_->Size() != area.Size()) itemBuffer_.emplace(area.Size());
        origin = {area.Left, area.Top};
    } else {
        clip.emplace(canvas.Handle(), area);
    }
    TBitmap* bitmap = useBitmap ? &*itemBuffer_ : nullptr;
    TCanvas& target = bitmap ? bitmap->Canvas() : canvas;
    // All items share the section's font.
    const int captionHeight = RYXGet3DTextHeight(open->ParentFont() ? &font3D_ : &open->Font3D(), open->Font());
    if (doBack) {
        const TRect back = area.Moved(-origin.X, -origin.Y);
        // The background point comes from the area's place in the bar, not from the shifted
        // rectangle, so the background lines up with its surroundings in the buffer as well.
        if (!BackDrawArea(target, back, ParentPoint(area))) {
            target.Brush().Set(Color(), TBrushStyle::bsSolid);
            target.FillRect(back);
        }
    }
    // Far-off items only need to lie outside the area, so the sums are kept within the coordinates.
    const TRect visible = area.Moved(-origin.X, -origin.Y);
    // With the area's top at 60, a ScrollPos of 70 and a height of 50, the items start at -10, 40
    // and 90: the first is out of view and the second partly visible.
    std::int64_t y = std::int64_t{area.Top} - open->ScrollPos;
    for (int i = 0; i < open->Items().Count(); ++i) {
        TRYXButtonBarItem& item = open->Items()[i];
        const int top = Coordinate(y);
        const int bottom = Coordinate(y + height);
        item.ItemRect = TRect{area.Left, top, area.Right, bottom}.Moved(-origin.X, -origin.Y);
        PaintItem(i, false, target, &visible, captionHeight);
        if (bitmap) {
            // Shifted after PaintItem, which reads ItemRect and sets the other two in the buffer's
            // coordinates.
            item.ItemRect = item.ItemRect.Moved(origin);
            item.GlyphRect = item.GlyphRect.Moved(origin);
            item.TextRect = item.TextRect.Moved(origin);
        }
        y += height;
    }
    if (bitmap) canvas.Draw(area.Left, area.Top, *bitmap);
    // The clip ends here because the scroll buttons stand beside the item area and would be cut
    // off. The drop bar sets its own clip and is drawn over the finished items.
    clip.reset();
    if (dropBarIndex_ != -1) paintBar(dropBarIndex_, canvas);
    ScrollBtnsVisible(canvas);
}

void TRYXButtonBar::PaintItem(int index, bool clip, TCanvas& canvas) {
    PaintItem(index, clip, canvas, nullptr, std::nullopt);
}

// Sets the item's caption and image rectangles from its ItemRect, then draws it. A repaint of a
// single item passes clip, which limits drawing to the item area and restores the cell's
// background first; PaintSectionItems has done both for the whole area.
void TRYXButtonBar::PaintItem(int index, bool clip, TCanvas& canvas, const TRect* visible,
                              std::optional<int> captionHeight) {
    TRYXButtonBarSection* open = OpenSection();
    if (!open || index < 0 || index >= open->Items().Count()) return;
    TRYXButtonBarItem& item = open->Items()[index];
    const TRect cell = item.ItemRect;
    std::optional<TClipScope> clipping;
    if (clip) {
        clipping.emplace(canvas.Handle(), open->ItemAreaRect);
        RestoreBack(canvas, cell, Color());
    }
    const TRYX3DCaption& effect = open->ParentFont() ? font3D_ : open->Font3D();
    canvas.Font().Assign(open->Font());
    const bool small = open->UseSmallImages();
    const int textHeight = captionHeight ? *captionHeight : RYXGet3DTextHeight(&effect, canvas.Font());
    // Captions stand at the cell's bottom by default: a cell ending at 80 with text 13 high gives
    // 80 - 13 - 4 = 63. Small items with an image replace this below.
    int textTop = cell.Bottom - textHeight - kCaptionGap;
    const int top = cell.Top + kImageTop;
    TRect glyph{cell.Left + kLargeImageInset, top, cell.Right - kLargeImageInset, cell.Bottom};
    std::optional<TBitmap> image;
    bool fromList = false;
    const TRYXCustomImageList* list = small ? SmallImageList() : LargeImageList();
    // The item's own images come before the list's. A small item without a small glyph falls back
    // to its large one.
    if (small && !item.SmallGlyph().Empty()) {
        image = item.SmallGlyph();
        glyph = TRect{cell.Left, top, cell.Left + image->Width(), top + image->Height()};
        textTop = top;
    } else if (!item.LargeGlyph().Empty()) {
        image = item.LargeGlyph();
        // An image 32 wide in a cell 100 wide leaves 34 on each side. The rectangle reaches down
        // to the caption, while the image is drawn at its own size.
        const int d = (cell.Width() - image->Width()) / 2;
        glyph = {cell.Left + d, top, cell.Right - d, textTop};
    } else if (list && open->ListIndex() >= 0 && list->IsValidItem(open->ListIndex(), item.ImageIndex())) {
        const TRect place = list->ItemRect(open->ListIndex(), item.ImageIndex());
        const int left = small ? cell.Left + kSmallImageLeft : cell.Left + (cell.Width() - place.Width()) / 2;
        glyph = TRect{0, 0, place.Width(), place.Height()}.Moved(left, top);
        fromList = true;
        if (small) textTop = top;
    } else if (small) {
        // A small item without an image starts its caption where a list's image would end; the caption keeps its place
        // at the cell's bottom.
        glyph = {cell.Left + kSmallImageLeft, top, cell.Left + kSmallImageLeft, top};
    }
    int textLeft = cell.Left;
    if (small) {
        // Beside an image the caption starts 4 below the image's top. Without one, this cancels
        // the gap taken off above, and the caption ends at the cell's bottom.
        textTop += kCaptionGap;
        textLeft = glyph.Right + 1;
    }
    // Stored before the visibility test, because EnterEditMode needs the caption's place to scroll
    // a hidden item into view.
    item.TextRect = {textLeft, textTop, cell.Right, cell.Bottom};
    item.GlyphRect = glyph;
    // An item that the area hides keeps its place, and needs no drawing.
    if (visible && !cell.Intersects(*visible)) return;
    // The list is not null here, as fromList is set in the branch that tested it.
    if (fromList) image = list->GetBitmapItem(open->ListIndex(), item.ImageIndex());
    const TRect& text = item.TextRect;
    TRect focus = glyph;
    switch (FocusStyle) {
        case TRYXButtonBarFocusStyle::bfGlyph: break;
        case TRYXButtonBarFocusStyle::bfText: focus = text; break;
        case TRYXButtonBarFocusStyle::bfGlyphText:
            // Encloses image and caption together. Where the image begins further left or higher,
            // the frame gets one extra pixel on that side: a glyph at 5 with text at 38 gives a
            // left edge of 4.
            focus = {text.Left > glyph.Left ? glyph.Left - 1 : text.Left,
                     text.Top > glyph.Top ? glyph.Top - 1 : text.Top, std::max(glyph.Right, text.Right),
                     std::max(glyph.Bottom, text.Bottom)};
            break;
    }
    const COLORREF shadowRgb = ColorToRGB(clBtnShadow);
    // A shadow in the background's own color would not show, so the frame uses black in that case.
    const bool darkBack =
        (FillObject().Style() == TRYXFillStyle::sfBrush && ColorToRGB(FillObject().Brush().Color()) == shadowRgb) ||
        ColorToRGB(Color()) == shadowRgb;
    const TColor shadow = darkBack ? clBlack : clBtnShadow;
    const bool hot = index == hotItem_;
    // The fill comes first, so that the caption and image are drawn on top of it.
    if (hot && FillSelectedItem) {
        canvas.Brush().Set(kHotFill, TBrushStyle::bsSolid);
        canvas.FillRect(focus);
    }
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    const UINT flags = (small ? 0u : static_cast<UINT>(DT_CENTER)) | DT_END_ELLIPSIS;
    RYXDrawTextExt(canvas, item.Caption(), &effect, text, flags, {TRYXDrawTextStyle::dtEnabled});
    if (image) {
        const TRect source = image->Rect();
        if (open->TransparentGlyphs()) {
            // The destination has the image's own size, not that of glyph, so nothing is
            // stretched.
            const TRect dest{glyph.Left, glyph.Top, glyph.Left + source.Width(), glyph.Top + source.Height()};
            RYXBmpDrawExt(canvas, dest, image->Canvas(), source, {TRYXBlitFlag::bfTransparent},
                          image->TransparentColor());
        } else {
            canvas.Draw(glyph.Left, glyph.Top, *image);
        }
    }
    if (hot) {
        // A pressed item looks lowered while it is also hot; once the pointer makes another item
        // hot, it has no frame.
        const TRYXBevelStyle style = index == pressedItem_ ? TRYXBevelStyle::bvLowered : TRYXBevelStyle::bvRaised;
        RYXDrawFrame3D(canvas, focus, style, clWhite, shadow, 1);
    }
}

// Draws the buttons for the directions that still have something to show and erases the others.
// With a room of 120 and 205 needed, the down button shows while ScrollPos is below 85 and the up
// button while it is above 0.
void TRYXButtonBar::ScrollBtnsVisible(TCanvas& canvas) {
    TRYXButtonBarSection* open = OpenSection();
    if (!open || !ScrollButtonsNeeded()) return;
    const int exist = GetSectionItemSpaceExist();
    const int needed = GetSectionItemSpaceNeeded();
    const auto show = [&](bool up, bool shown) {
        if (shown) return DrawScrollButton(canvas, up);
        const TRect& rect = up ? open->UpButtonRect : open->DownButtonRect;
        // An empty rectangle means the button has not been placed, so there is nothing to erase.
        if (!rect.Empty()) RestoreBack(canvas, rect, Color());
    };
    show(false, open->ScrollPos < std::abs(std::int64_t{exist} - needed));
    show(true, open->ScrollPos > 0);
}

bool TRYXButtonBar::ScrollButtonsNeeded() const {
    const TRYXButtonBarSection* open = OpenSection();
    // An empty section has nothing to scroll, even in a bar too short for its headers.
    return open && open->Items().Count() > 0 && GetSectionItemSpaceExist() <= GetSectionItemSpaceNeeded();
}

// Needs an open section, which ScrollBtnsVisible has checked.
void TRYXButtonBar::DrawScrollButton(TCanvas& canvas, bool up) {
    TRYXButtonBarSection& open = *OpenSection();
    const TRect& area = open.ItemAreaRect;
    const int left = ClientRect().Right - kItemMargin - BevelExt();
    // In an area from 60 to 300 the up button covers 64 to 80 and the down button 280 to 296.
    const int top = up ? area.Top + kScrollButtonGap : area.Bottom - kScrollButtonGap - kScrollButton;
    TRect rect{left, top, left + kScrollButton, top + kScrollButton};
    (up ? open.UpButtonRect : open.DownButtonRect) = rect;
    canvas.Brush().Set(clBtnFace, TBrushStyle::bsSolid);
    canvas.FillRect(rect);
    const bool held = up ? upPressed_ : downPressed_;
    RYXDrawStdFrame(canvas, rect, held ? TRYXBorderStyle::lsSingleLowered : TRYXBorderStyle::lsSingleRaised);
    // A released arrow sits one pixel up and left of the held one.
    const int o = held ? 0 : 1;
    const int w = rect.Width();
    const int h = rect.Height();
    const int cx = rect.Left + w / 2;
    const int inset = (h - kArrowSize) / 2;
    const int side = (w - kArrowSize) / 2;
    canvas.Pen().Set(clBlack, 1);
    canvas.Brush().Set(clBlack, TBrushStyle::bsSolid);
    // In a held button from 0 to 16 the inset and side are 5, so the up arrow has its tip at (8,
    // 5) and its base from (5, 11) to (11, 11).
    if (up) {
        canvas.Polygon({{cx - o, rect.Top + inset - o},
                        {rect.Left + side - o, rect.Bottom - inset - o},
                        {rect.Right - side - o, rect.Bottom - inset - o}});
    } else {
        canvas.Polygon({{cx - o, rect.Bottom - inset - o},
                        {rect.Left + side - o, rect.Top + inset - o},
                        {rect.Right - side - o, rect.Top + inset - o}});
    }
}

// Marks the place where a dragged item would go in. The index runs from 0 to the item count, where
// the count means after the last item. Nothing is drawn unless the pointer is held.
void TRYXButtonBar::paintBar(int index, TCanvas& canvas) {
    TRYXButtonBarSection* open = OpenSection();
    if (!open || index < 0 || index > open->Items().Count() || !mouseIsDown_) return;
    const TClipScope clip(canvas.Handle(), open->ItemAreaRect);
    canvas.Pen().Set(clBlack, 1);
    canvas.Brush().Set(clBlack, TBrushStyle::bsSolid);
    const TRYXButtonBarItems& items = open->Items();
    // The empty list is handled here first, with the area in place of an item, so that neither
    // items[0] nor items[index - 1] is read without items.
    if (index == 0 || items.Count() == 0) {
        TRect r = Shrunk(items.Count() == 0 ? open->ItemAreaRect : items[0].ItemRect);
        r.Bottom = r.Top + kDropBar;
        const int y = r.Top + 2;
        canvas.MoveTo(r.Left, y);
        canvas.LineTo(r.Right, y);
        canvas.Polygon({{r.Left, y}, {r.Left + kDropTriangle, y}, {r.Left, r.Bottom}});
        canvas.Polygon({{r.Right, y}, {r.Right - kDropTriangle, y}, {r.Right, r.Bottom}});
    } else if (index == items.Count()) {
        // The place after the last item has no cell of its own, so the bar is drawn along the last
        // item's bottom, with its triangles pointing up.
        TRect r = Shrunk(items[index - 1].ItemRect);
        r.Top = r.Bottom - kDropBar;
        const int y = r.Top + 7;
        canvas.MoveTo(r.Left, y);
        canvas.LineTo(r.Right, y);
        canvas.Polygon({{r.Left, y}, {r.Left + kDropTriangle, y}, {r.Left, r.Top}});
        canvas.Polygon({{r.Right, y}, {r.Right - kDropTriangle, y}, {r.Right, r.Top}});
    } else {
        // Between two items the bar lies at the top of the item that would move down. Its
        // triangles point inward from both sides, and the line runs between their tips.
        TRect r = Shrunk(items[index].ItemRect);
        r.Bottom = r.Top + kDropBar;
        const int y = r.Top + 4;
        canvas.MoveTo(r.Left + kDropTriangle + 1, y);
        canvas.LineTo(r.Right - kDropTriangle - 1, y);
        canvas.Polygon({{r.Left, r.Top}, {r.Left, r.Bottom}, {r.Left + kDropTriangle, y}});
        canvas.Polygon({{r.Right, r.Top}, {r.Right, r.Bottom}, {r.Right - kDropTriangle, y}});
    }
}

// Wipes the drop bar by repainting the item it was drawn on. With three items, place 3 was drawn
// on item 2, hence the step back by one.
void TRYXButtonBar::delBar(int index) {
    TRYXButtonBarSection* open = OpenSection();
    if (!open || index < 0 || index > open->Items().Count() || !HandleAllocated()) return;
    PaintItem(index == open->Items().Count() ? index - 1 : index, true, Canvas());
}

void TRYXButtonBar::RedrawHeader(int index) {
    // In single-section mode the headers are not shown, so none may be drawn here either.
    if (HandleAllocated() && !singleSectionMode_) DrawButton(index, Canvas());
}

void TRYXButtonBar::RepaintItem(int index) {
    if (HandleAllocated()) PaintItem(index, true, Canvas());
}

}  // namespace ryx
