/*
 * Joins the shared image items to an owner-drawn combo box. The property setters write into
 * `images_` and, where the look depends on the value, repaint or make the window again; the draw
 * and measure hooks hand their work to the same object. Changes of the image source, the caption
 * effects or the layout come back through `GetIMLChange`, and `images_` decides how much has to be
 * redone.
 */
#include <ryx/controls/windowed/combos/image_combo_box.h>

namespace ryx {
namespace {

using enum TRYXImageBoxOption;
using enum TOwnerDrawStateFlag;

/// What a combo box keeps free at the right of an item, beside its button, and adds round its image.
constexpr int kItemMargin = 14;

}  // namespace

void TRYXCustomImageComboBox::Describe(TClassBuilder<TRYXCustomImageComboBox>& combo) {
    using T = TRYXCustomImageComboBox;
    // The defaults given here repeat the initial values of the fields in `TRYXImageItems`, such as
    // -1 and '|'; the two have to be changed together.
    combo.Declare("DefaultItem", &T::DefaultItem, &T::SetDefaultItem).Default(-1);
    combo.Declare("Delimiter", &T::Delimiter, &T::SetDelimiter).Default('|');
    combo.Declare("Font3D", &T::Font3D, &T::SetFont3D);
    combo.Declare("ImageList", &T::ImageList, &T::SetImageList).Stored(&T::HasImageList);
    combo.Declare("ImagesOnly", &T::ImagesOnly, &T::SetImagesOnly).Default(false);
    combo.Declare("Layout", &T::Layout, &T::SetLayout);
    combo.Declare("ListIndex", &T::ListIndex, &T::SetListIndex).Default(0);
    combo.Declare("Multiline", &T::Multiline, &T::SetMultiline).Default(false);
    combo.Declare("Options", &T::Options, &T::SetOptions)
        .Default(TRYXImageBoxOptions{lboImageListOrder, lboCheckImageNr});
}

void TRYXImageComboBox::Describe(TClassBuilder<TRYXImageComboBox>& combo) {
    combo.Publish("About", "Options", "Delimiter", "Font3D", "ImageList", "ListIndex", "Layout", "DefaultItem",
                  "ImagesOnly", "ItemIndex");
    combo.Publish("Items").Stored(&TRYXImageComboBox::ItemsStored);
    combo.Publish("Multiline", "Align", "Color", "Ctl3D", "DragCursor", "DragMode");
    combo.Publish("DropDownCount").Default(8);
    combo.Publish("DropDownWidth", "Enabled", "Flat", "FocusControl", "Font", "ImeMode", "ImeName", "ItemHeight");
    combo.Publish("MaxLength").Default(0);
    combo.Publish("ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Sorted",
                  "TabOrder", "TabStop", "Visible", "OnSelect", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver",
                  "OnDrawItem", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMeasureItem",
                  "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag");
    combo.Publish("TabStop").Default(true);
    combo.Publish("ParentColor").Default(false);
}

// The base is built before `images_`, so its `Items()` can be handed over; `images_` keeps a
// reference to them, not a copy.
TRYXCustomImageComboBox::TRYXCustomImageComboBox(const TInit& init)
    : TRYXCustomComboBox(init), images_(*this, Items(), {this, &TRYXCustomImageComboBox::GetIMLChange}, kItemMargin) {
    SetStyle(TComboBoxStyle::csOwnerDrawFixed);
}

void TRYXCustomImageComboBox::SetListIndex(int index) {
    if (index >= 0) images_.Link().SetListIndex(index);
}

void TRYXCustomImageComboBox::SetDelimiter(char delimiter) {
    if (SetField(images_.Delimiter, delimiter)) Invalidate();
}

void TRYXCustomImageComboBox::SetDefaultItem(int item) {
    if (SetField(images_.DefaultItem, item)) Invalidate();
}

void TRYXCustomImageComboBox::SetMultiline(bool multiline) {
    if (SetField(images_.Multiline, multiline) && !IsDesigning()) Invalidate();
}

void TRYXCustomImageComboBox::SetOptions(TRYXImageBoxOptions options) {
    if (!SetField(images_.Options, options)) return;
    // Only with the variable style does Windows ask for the height of each item; with the fixed
    // style one height serves the whole list.
    SetStyle(options.Contains(lboCalcHeight) ? TComboBoxStyle::csOwnerDrawVariable : TComboBoxStyle::csOwnerDrawFixed);
    // Windows asks for an item's height when the item is added, so a list that is already filled
    // is measured again only in a new window.
    if (!IsLoading()) RecreateWnd();
}

void TRYXCustomImageComboBox::SetImagesOnly(bool imagesOnly) {
    images_.SetImagesOnly(imagesOnly, IsLoading());
}

void TRYXCustomImageComboBox::SetImageIndex(int index, int value) {
    images_.SetImageIndex(index, value);
    if (ExistingHandle()) Invalidate();
}

void TRYXCustomImageComboBox::GetIMLChange(TObject* sender) {
    images_.Changed(sender, *this);
}

void TRYXCustomImageComboBox::Loaded() {
    Inherited::Loaded();
    // `SetImagesOnly` and `Changed` make no items while the form is loading, so they are made
    // here, once the properties have been read.
    if (images_.ImagesOnly) images_.UpdateEmptyList();
}

// During a paint copy the given index is set aside for `GetFieldValue`, through which a derived
// class can show a value other than the chosen one. The -1 of this class names no item, so neither
// image nor text is drawn.
int TRYXCustomImageComboBox::ShownItem(int index) {
    return ControlState().Contains(TControlStateFlag::csPaintCopy) ? GetFieldValue() : index;
}

void TRYXCustomImageComboBox::DrawItem(int index, TRect rect, TOwnerDrawState state) {
    TCanvas& canvas = Canvas();
    // The background is filled even for index -1, the empty selection field, which would otherwise
    // keep its old pixels. The focus rectangle comes last, so that it lies over the image and
    // text.
    canvas.FillRect(rect);
    if (index >= 0) images_.DrawItem(canvas, ShownItem(index), rect, Enabled());
    if (state.Contains(odFocused)) canvas.DrawFocusRect(rect);
}

void TRYXCustomImageComboBox::MeasureItem(int index, int& height) {
    // Leaving early keeps the height that the caller put in. Index -1 stands for the selection
    // field and not for an item of the list.
    if (index == -1 || index == ItemIndex() || !images_.Options.Contains(lboCalcHeight)) return;
    // Takes off the same 14 that drawing keeps free at the right: a box 150 wide leaves 136 for
    // image and text.
    height = images_.MeasureItem(ShownItem(index), Width() - kItemMargin, height, Font());
}

void TRYXCustomImageComboBox::Dispatch(TMessage& message) {
    if (message.Msg == WM_NCHITTEST && IsDesigning()) {
        // Goes straight to the default window procedure, so that the base class does not answer
        // the hit test in the designer.
        message.Result = DefWindowProcA(Handle(), message.Msg, message.WParam, message.LParam);
        return;
    }
    Inherited::Dispatch(message);
}

}  // namespace ryx
