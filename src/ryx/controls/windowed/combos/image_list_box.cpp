/*
 * Draws the rows of a list box as image and text, over the list's own colour or over the
 * background that a parent holds. `images_` keeps the settings and does the drawing and measuring
 * of items, while the class looks after the window and its messages. When `CheckOptimized` holds,
 * `Dispatch` takes over erasing, scrolling, moving and painting, and an erase paints the whole
 * client area at once. `savedScrollPos_` and `scrolling_` tie these handlers together: the first
 * is the position last painted, the second suppresses needless repaints and the focus frame until
 * scrolling ends.
 */
#include <ryx/controls/windowed/combos/image_list_box.h>

#include <ryx/foundation/controls/background_source.h>
#include <ryx/foundation/controls/ryx_messages.h>
#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/ui/control_messages.h>
#include <ryx/platform/ui/form.h>

namespace ryx {
namespace {

using enum TRYXImageBoxOption;
using enum TOwnerDrawStateFlag;

/// What a list box keeps free at the right of an item, and adds round its image.
constexpr int kItemMargin = 2;
/// What a window made anew takes as its last scroll position, so that its first erase paints.
constexpr int kNoScrollPos = -20;
/// The item of a `DRAWITEMSTRUCT` for an empty list.
constexpr UINT kNoItem = 0xFFFF;

}  // namespace

void TRYXCustomImageListBox::Describe(TClassBuilder<TRYXCustomImageListBox>& box) {
    using T = TRYXCustomImageListBox;
    DeclareAbout(box);
    box.Declare("DefaultItem", &T::DefaultItem, &T::SetDefaultItem).Default(-1);
    box.Declare("Delimiter", &T::Delimiter, &T::SetDelimiter).Default('|');
    box.Declare("Font3D", &T::Font3D, &T::SetFont3D);
    box.Declare("ImageList", &T::ImageList, &T::SetImageList).Stored(&T::HasImageList);
    box.Declare("ImagesOnly", &T::ImagesOnly, &T::SetImagesOnly).Default(false);
    box.Declare("Layout", &T::Layout, &T::SetLayout);
    box.Declare("ListIndex", &T::ListIndex, &T::SetListIndex).Default(0);
    box.Declare("Multiline", &T::Multiline, &T::SetMultiline).Default(false);
    box.Declare("Options", &T::Options, &T::SetOptions)
        .Default(TRYXImageBoxOptions{lboImageListOrder, lboCheckImageNr});
    box.Declare("Transparent", &T::Transparent, &T::SetTransparent).Default(false);
}

void TRYXImageListBox::Describe(TClassBuilder<TRYXImageListBox>& box) {
    box.Publish("About", "Delimiter", "Options", "Font3D", "ImageList", "ListIndex", "Layout", "DefaultItem",
                "Transparent", "ImagesOnly");
    box.Publish("Items").Stored(&TRYXImageListBox::ItemsStored);
    box.Publish("Multiline", "Align");
    box.Publish("BorderStyle").Default(TBorderStyle::bsSingle);
    box.Publish("Color").Default(clWindow);
    box.Publish("Columns").Default(0);
    box.Publish("Ctl3D", "DragCursor", "DragMode", "Enabled");
    box.Publish("ExtendedSelect").Default(true);
    box.Publish("Font", "ImeMode", "ImeName");
    box.Publish("IntegralHeight").Default(false);
    box.Publish("ItemHeight");
    box.Publish("MultiSelect").Default(false);
    box.Publish("ParentColor").Default(false);
    box.Publish("ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint");
    box.Publish("Sorted").Default(false);
    box.Publish("TabOrder", "TabStop");
    box.Publish("TabWidth").Default(0);
    box.Publish("Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnDrawItem", "OnEndDrag", "OnEnter",
                "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMeasureItem", "OnMouseDown", "OnMouseMove",
                "OnMouseUp", "OnStartDrag", "ItemIndex");
    box.Publish("TabStop").Default(true);
}

// `images_` is handed `Items()` of the base class, which is complete by then, and reports its
// changes back through `GetIMLChange`.
TRYXCustomImageListBox::TRYXCustomImageListBox(const TInit& init)
    : TCustomListBox(init), images_(*this, Items(), {this, &TRYXCustomImageListBox::GetIMLChange}, kItemMargin) {
    SetStyle(TListBoxStyle::lbOwnerDrawFixed);
    SetColor(clWindow);
}

void TRYXCustomImageListBox::SetListIndex(int index) {
    if (index >= 0) images_.Link().SetListIndex(index);
}

void TRYXCustomImageListBox::SetDelimiter(char delimiter) {
    if (SetField(images_.Delimiter, delimiter)) Invalidate();
}

void TRYXCustomImageListBox::SetDefaultItem(int item) {
    if (SetField(images_.DefaultItem, item)) Invalidate();
}

void TRYXCustomImageListBox::SetMultiline(bool multiline) {
    if (SetField(images_.Multiline, multiline)) Invalidate();
}

void TRYXCustomImageListBox::SetOptions(TRYXImageBoxOptions options) {
    if (!SetField(images_.Options, options)) return;
    // Only the variable style lets Windows ask for the height of each item, which `MeasureItem`
    // then answers. The style belongs to the creation of a window, hence the new window below;
    // while loading that step is left out.
    SetStyle(options.Contains(lboCalcHeight) ? TListBoxStyle::lbOwnerDrawVariable : TListBoxStyle::lbOwnerDrawFixed);
    if (!IsLoading()) RecreateWnd();
}

void TRYXCustomImageListBox::SetImagesOnly(bool imagesOnly) {
    images_.SetImagesOnly(imagesOnly, IsLoading());
}

void TRYXCustomImageListBox::SetTransparent(bool transparent) {
    if (!SetField(transparent_, transparent)) return;
    // An opaque control promises to cover all that lies behind it, which a transparent one does
    // not. The field already has its new value here, as `CreateParams` reads it when the window is
    // made anew.
    SetControlStyle(TControlStyleFlag::csOpaque, !transparent);
    RecreateWnd();
}

void TRYXCustomImageListBox::SetImageIndex(int index, int value) {
    images_.SetImageIndex(index, value);
    if (ExistingHandle()) Invalidate();
}

void TRYXCustomImageListBox::GetIMLChange(TObject* sender) {
    images_.Changed(sender, *this);
}

void TRYXCustomImageListBox::Loaded() {
    Inherited::Loaded();
    // The form file holds no items in this mode, so they are made from the images once everything
    // has been read.
    if (images_.ImagesOnly) images_.UpdateEmptyList();
}

void TRYXCustomImageListBox::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    // Drawn from the background behind it, a resize repaints only what it uncovers.
    if (Transparent()) params.ClassStyle &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TRYXCustomImageListBox::CreateWnd() {
    // Set before the inherited call, since messages can reach the window while it is still being
    // created.
    savedScrollPos_ = kNoScrollPos;
    Inherited::CreateWnd();
}

bool TRYXCustomImageListBox::CheckOptimized() const {
    // The setting alone is not enough: without a background source the rows are filled with the
    // brush and the messages take the inherited way. It is asked afresh on each call, so a source
    // that comes or goes takes effect with the next message.
    return transparent_ && RYXBackgroundBehind(*this) != nullptr;
}

int TRYXCustomImageListBox::BorderWidth() const {
    if (BorderStyle() != TBorderStyle::bsSingle) return 0;
    return Ctl3D() ? 2 : 1;
}

/// Copies the piece of the parent's background that lies behind `rect` of the client area.
void TRYXCustomImageListBox::DrawBackground(TCanvas& canvas, const TRect& rect) {
    TRYXBackgroundSource* source = RYXBackgroundBehind(*this);
    if (!source) return;
    const int border = BorderWidth();
    // The point is where `rect` starts in the parent: with Left 10, a border of 2 and rect.Left 0,
    // x is 12.
    TPoint point(Left() + border + rect.Left, Top() + border + rect.Top);
    // A parent other than a form adds its own position: if it stands at x 50, the 12 becomes 62. A
    // form's position is left out.
    if (Parent() && !dynamic_cast<const TForm*>(Parent())) point = point + Parent()->BoundsRect().TopLeft();
    source->BackDrawArea(canvas, rect, point);
}

void TRYXCustomImageListBox::DrawItem(int index, TRect rect, TOwnerDrawState state) {
    TCanvas& canvas = Canvas();
    if (CheckOptimized()) {
        TRect back = rect;
        // No row covers the space below the last item, so that item paints it too. With a client
        // height of 100 and a last row from 60 to 76, the background runs from 60 to 100.
        if (index == Items().Count() - 1) back.Bottom = ClientHeight();
        if (state.Contains(odSelected)) {
            // The selection colour fills just the row; the space below it still gets the
            // background.
            canvas.FillRect(rect);
            if (back.Bottom > rect.Bottom)
                DrawBackground(canvas, TRect(rect.Left, rect.Bottom, rect.Right, back.Bottom));
        } else {
            DrawBackground(canvas, back);
        }
    } else {
        canvas.FillRect(rect);
    }
    // Each row shows its own item, a painted copy too; only the combo box shows the one of its field.
    images_.DrawItem(canvas, index, rect, Enabled());
    // Windows draws a focus frame by inverting pixels, so a second one on the same spot removes
    // the first. None is drawn until scrolling has ended.
    if (state.Contains(odFocused) && !scrolling_) {
        if (rect.Height() == 0) rect.Bottom = rect.Top + ItemHeight();
        canvas.DrawFocusRect(rect);
    }
}

void TRYXCustomImageListBox::MeasureItem(int index, int& height) {
    // Leaving early keeps the height that the caller passed in.
    if (index == -1 || !images_.Options.Contains(lboCalcHeight)) return;
    height = images_.MeasureItem(index, Width() - 4, height, Font());
}

/// An empty list draws its whole client area, from the background while it is transparent.
void TRYXCustomImageListBox::PaintEmpty(HDC dc) {
    TCanvas canvas(dc);
    const TRect client(0, 0, ClientWidth(), ClientHeight());
    if (CheckOptimized()) {
        DrawBackground(canvas, client);
    } else {
        canvas.Brush().SetColor(Color());
        canvas.FillRect(client);
    }
    // Without items the frame stands where the first row would be, so the focus stays visible.
    if (Focused() && !scrolling_) canvas.DrawFocusRect(TRect(0, 0, ClientWidth(), ItemHeight()));
}

void TRYXCustomImageListBox::RepaintAtOnce() {
    HWND window = ExistingHandle();
    if (!window) return;
    const TClientDC dc(window);
    // The device context travels in WParam, so the painting goes to the whole client area and not
    // just to the region Windows holds invalid. Passing through `Dispatch` makes an empty list
    // take its special path there too.
    TMessage paint{WM_PAINT, static_cast<WPARAM>(ToParam(static_cast<HDC>(dc)))};
    Dispatch(paint);
}

void TRYXCustomImageListBox::EraseBackground(TMessage& message) {
    // A result other than zero tells Windows that the background needs no more erasing.
    message.Result = 1;
    const int position = GetScrollPos(Handle(), SB_VERT);
    // While scrolling, an unmoved position means that the picture is still right: with 5 saved, an
    // erase at 5 is skipped and one at 6 paints. Outside scrolling each erase paints.
    if (scrolling_ && (Items().Empty() || position == savedScrollPos_)) return;
    savedScrollPos_ = position;
    RepaintAtOnce();
}

void TRYXCustomImageListBox::VerticalScroll(TMessage& message) {
    // A list box scrolls by shifting its pixels, which would drag the background along with the
    // rows. The lock holds that drawing back, and releasing it makes Windows invalidate the area
    // concerned. Only one window can be locked at a time, so the release must follow directly.
    LockWindowUpdate(Handle());
    Inherited::Dispatch(message);
    LockWindowUpdate(nullptr);
    if (LOWORD(message.WParam) != SB_ENDSCROLL) {
        scrolling_ = true;
        return;
    }
    // Cleared before the repaint, so that `DrawItem` and `PaintEmpty` draw the focus frame again.
    scrolling_ = false;
    if (GetScrollPos(Handle(), SB_VERT) != savedScrollPos_) RepaintAtOnce();
}

void TRYXCustomImageListBox::Dispatch(TMessage& message) {
    if (message.Msg == WM_NCHITTEST && IsDesigning()) {
        // The designer lets the scroll bar be used.
        message.Result = DefWindowProcA(Handle(), message.Msg, message.WParam, message.LParam);
        return;
    }
    if (message.Msg == CM_RYXBACKCHANGED) {
        if (CheckOptimized()) {
            Repaint();
        } else if (transparent_) {
            Invalidate();
        }
        return Inherited::Dispatch(message);
    }
    // Tested before `CheckOptimized`, so an empty list is painted here whether it is transparent
    // or not, and `DrawItem` is not asked for an item that does not exist.
    if (message.Msg == CN_DRAWITEM && Items().Empty()) {
        const auto& item = *FromParam<const DRAWITEMSTRUCT*>(message.LParam);
        PaintEmpty(item.hDC);
        message.Result = TRUE;
        return;
    }
    if (!CheckOptimized()) return Inherited::Dispatch(message);
    switch (message.Msg) {
        case WM_ERASEBKGND: return EraseBackground(message);
        case WM_VSCROLL: return VerticalScroll(message);
        // The window now covers another piece of the background, so pixels moved along with it are
        // out of date.
        case WM_MOVE: Inherited::Dispatch(message); return Repaint();
        case WM_PAINT:
            Inherited::Dispatch(message);
            if (Items().Empty()) {
                const TClientDC dc(Handle());
                // With no rows to cover the client area, a draw message made by hand leads to the
                // `CN_DRAWITEM` branch above. That branch reads only the device context from this
                // record.
                DRAWITEMSTRUCT item{ODT_LISTBOX,
                                    0,
                                    kNoItem,
                                    ODA_DRAWENTIRE,
                                    0,
                                    Handle(),
                                    dc,
                                    TRect(0, 0, ClientWidth(), ItemHeight()),
                                    0};
                TMessage draw{CN_DRAWITEM, 0, ToParam(&item)};
                Dispatch(draw);
            }
            return;
        default: return Inherited::Dispatch(message);
    }
}

}  // namespace ryx
