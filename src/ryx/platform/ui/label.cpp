#include <ryx/platform/ui/label.h>

namespace ryx {

using enum TAlignment;
using enum TControlStyleFlag;
using enum TTextLayout;

void TLabel::Describe(TClassBuilder<TLabel>& label) {
    label.Publish("Align");
    label.Property("Alignment", &TLabel::Alignment, &TLabel::SetAlignment).Default(taLeftJustify);
    label.Property("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize).Default(true);
    label.Publish("Caption", "Color", "DragCursor", "DragMode", "Enabled");
    label.Property("FocusControl", &TLabel::FocusControl, &TLabel::SetFocusControl);
    label.Publish("Font", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu");
    label.Property("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar).Default(true);
    label.Publish("ShowHint");
    label.Property("Transparent", &TLabel::Transparent, &TLabel::SetTransparent).Default(false);
    label.Property("Layout", &TLabel::Layout, &TLabel::SetLayout).Default(tlTop);
    label.Publish("Visible");
    label.Property("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap).Default(false);
    label.Publish("OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown", "OnMouseMove",
                  "OnMouseUp", "OnStartDrag");
}

TLabel::TLabel(const TInit& init) : TGraphicControl(init) {
    SetControlStyle(ControlStyle() | TControlStyle{csOpaque, csReplicatable});
    SetSize(65, 17);
}

void TLabel::SetAlignment(TAlignment alignment) {
    if (SetField(alignment_, alignment)) Invalidate();
}

void TLabel::SetLayout(TTextLayout layout) {
    if (SetField(layout_, layout)) Invalidate();
}

void TLabel::SetAutoSize(bool autoSize) {
    if (SetField(autoSize_, autoSize)) TextChanged();
}

void TLabel::SetWordWrap(bool wrap) {
    if (SetField(wordWrap_, wrap)) TextChanged();
}

void TLabel::SetShowAccelChar(bool show) {
    if (SetField(showAccelChar_, show)) TextChanged();
}

void TLabel::SetTransparent(bool transparent) {
    if (transparent == Transparent()) return;
    SetControlStyle(csOpaque, !transparent);
    Invalidate();
}

void TLabel::Loaded() {
    Inherited::Loaded();
    TextChanged();
}

void TLabel::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case CM_TEXTCHANGED:
        case CM_FONTCHANGED: return TextChanged();
        case CM_DIALOGCHAR: message.Result = TakeAccelerator(message.WParam); return;
        default: return Inherited::Dispatch(message);
    }
}

bool TLabel::TakeAccelerator(WPARAM character) {
    if (!Enabled() || !showAccelChar_ || !IsAccel(character, Caption())) return false;
    if (!focusControl_ || !focusControl_->CanFocus()) return false;
    focusControl_->SetFocus();
    return true;
}

UINT TLabel::TextFlags() const {
    return DT_EXPANDTABS | AlignmentFlag(alignment_) | (wordWrap_ ? DT_WORDBREAK : 0) |
           (showAccelChar_ ? 0 : DT_NOPREFIX);
}

TSize TLabel::MeasureText() {
    Canvas().Font().Assign(Font());
    // An empty label keeps the height of a line.
    return Canvas().DrawText(Caption().empty() ? " " : Caption(), ClientRect(), TextFlags() | DT_CALCRECT).Size();
}

void TLabel::TextChanged() {
    Invalidate();
    if (!autoSize_ || IsLoading()) return;
    const TSize size = MeasureText();
    const int left = alignment_ == taRightJustify ? BoundsRect().Right - size.Width : Left();
    SetBounds(left, Top(), size.Width, size.Height);
}

void TLabel::Paint() {
    TCanvas& canvas = Canvas();
    TRect area = ClientRect();
    if (!Transparent()) {
        canvas.Brush().Set(Color());
        canvas.FillRect(area);
    }
    if (layout_ != tlTop) area.Top = (area.Bottom - MeasureText().Height) / (layout_ == tlCenter ? 2 : 1);

    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    canvas.Font().Assign(Font());
    if (!Enabled()) {
        canvas.Font().SetColor(clBtnHighlight);
        canvas.DrawText(Caption(), area.Moved(1, 1), TextFlags());
        canvas.Font().SetColor(clBtnShadow);
    }
    canvas.DrawText(Caption(), area, TextFlags());
}

}  // namespace ryx
