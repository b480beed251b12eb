/*
 * Shows the caption or the zero-padded value through `led_`, which does the measuring and the
 * drawing. Changes arrive at `GetChange`, which calls `AdjustSize`, and `WantedSize` offers a size
 * when `Autosize` is on or `CalcBoundsRect` asks. `Paint` draws the bevel first and then the
 * display inside it, straight onto the canvas or, when transparent, by way of a bitmap.
 */
#include <ryx/controls/graphic/displays/led_label.h>

#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/scope.h>

#include <algorithm>

namespace ryx {

using enum TRYXLEDStyle;

void TRYXLEDCustomLabel::Describe(TClassBuilder<TRYXLEDCustomLabel>& label) {
    using T = TRYXLEDCustomLabel;
    label.Publish("About", "Align");
    label.Property("Autosize", &T::Autosize, &T::SetAutosize).Default(false);
    label.Publish("Bevel");
    label.Publish("Color").Default(clBlack);
    label.Publish("DragCursor", "DragMode");
    label.Property("Digits", &T::Digits, &T::SetDigits).Range(0, kMaxDigits).Default(2);
    label.Publish("Enabled");
    label.Property("LED", &T::LED, &T::SetLED);
    label.Publish("ParentShowHint", "PopupMenu", "ShowHint");
    label.Property("Style", &T::Style, &T::SetStyle).Default(lsString);
    label.Publish("Transparent").Default(false);
    label.Publish("Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown",
                  "OnMouseMove", "OnMouseUp", "OnStartDrag");
    label.Declare("Value", &T::Value, &T::SetValue).Default(0);
}

TRYXLEDCustomLabel::TRYXLEDCustomLabel(const TInit& init) : TRYXGraphicControl(init) {
    DisableTransMode();
    SetColor(clBlack);
    Watch(led_);
}

void TRYXLEDCustomLabel::SetAutosize(bool autosize) {
    ChangeTo(autosize_, autosize);
}

void TRYXLEDCustomLabel::SetDigits(int digits) {
    if (digits > 0) ChangeTo(digits_, std::min(digits, kMaxDigits));
}

void TRYXLEDCustomLabel::SetStyle(TRYXLEDStyle style) {
    ChangeTo(style_, style);
}

void TRYXLEDCustomLabel::SetValue(int value) {
    // The value is kept in either style but redrawn only where it shows. No new size is needed, as
    // `ValueString` fills exactly `Digits` characters for any value.
    if (SetField(value_, value) && style_ == lsInteger) InvalidateControl();
}

std::string TRYXLEDCustomLabel::GetLabelText() const {
    return style_ == lsInteger ? ValueString(value_) : Caption();
}

std::string TRYXLEDCustomLabel::ValueString(int value) const {
    const auto width = static_cast<std::size_t>(digits_);
    // The sign counts towards the width. With 4 digits, -7 becomes "-007" and 12345 becomes
    // "----".
    std::string text = std::to_string(value);
    if (text.size() > width) return std::string(width, '-');
    return text.insert(value < 0 ? 1 : 0, width - text.size(), '0');
}

void TRYXLEDCustomLabel::CalcBoundsRect() {
    // Lets `WantedSize` answer during this one call even without `Autosize`; the old value returns
    // at the end of the scope.
    const TScopedValue asked(sizeAsked_, true);
    AdjustSize();
}

std::optional<TSize> TRYXLEDCustomLabel::WantedSize() {
    if (!autosize_ && !sizeAsked_) return std::nullopt;
    const TRect room = led_.CalcBoundsRect(GetLabelText(), BevelExt());
    return TSize{room.Right, room.Bottom};
}

void TRYXLEDCustomLabel::GetChange(TObject* sender) {
    // While properties are still loading the size would rest on half of them, so `Loaded` adjusts
    // it once at the end.
    if (!IsLoading()) AdjustSize();
    Inherited::GetChange(sender);
}

void TRYXLEDCustomLabel::Loaded() {
    Inherited::Loaded();
    AdjustSize();
}

void TRYXLEDCustomLabel::Dispatch(TMessage& message) {
    // The inherited handling runs first, so that the code below reads the colour and the text
    // after the base has dealt with the message.
    Inherited::Dispatch(message);
    switch (message.Msg) {
        case CM_COLORCHANGED: return led_.SetBackColor(Color());
        case CM_TEXTCHANGED: return GetChange(nullptr);
        default: return;
    }
}

void TRYXLEDCustomLabel::Paint() {
    if (IsLoading()) return;
    // Stays set until `Paint` returns by whichever path, and so covers the change that
    // `SetBackColor` below may report.
    const TScopedValue painting(PaintingFlag(), true);
    const TRect area = Bevel().PaintBevel(Canvas(), ClientRect(), Transparent());
    if (area.Empty()) return;
    // The unlit cells must have exactly this background, because the transparent path drops the
    // pixels of that colour.
    led_.SetBackColor(Color());
    Transparent() ? PaintTransparentDisplay(area) : PaintDisplay(Canvas(), area);
}

void TRYXLEDCustomLabel::PaintDisplay(TCanvas& canvas, const TRect& area) {
    const TClipScope clip(canvas.Handle(), area);
    canvas.Brush().Set(Color());
    canvas.FillRect(area);
    led_.PaintLED(canvas, area, GetLabelText(), Enabled());
}

void TRYXLEDCustomLabel::PaintTransparentDisplay(const TRect& area) {
    const TRect visible = area.Intersection(Canvas().ClipRect());
    if (visible.Empty()) return;
    TBitmap display(visible.Size());
    // Shifts the area so that the visible corner falls on the bitmap's origin. With the area at x
    // = 2 and the visible part from x = 10, the text starts at -8 and its left part is cut off.
    PaintDisplay(display.Canvas(), area.Moved(-visible.TopLeft()));
    display.DrawTransparent(Canvas(), visible, TRect(visible.Size()), Color());
}

void TRYXLEDLabel::Describe(TClassBuilder<TRYXLEDLabel>& label) {
    label.Publish("Caption", "Value");
}

}  // namespace ryx
