#include <ryx/controls/windowed/buttons/radio_button.h>

#include <ryx/platform/ui/input.h>

namespace ryx {
namespace {

/// The glyph cells of a radio button: unchecked and checked, each enabled and then disabled.
constexpr UINT kRadioCells[] = {
    DFCS_BUTTONRADIO,
    DFCS_BUTTONRADIO | DFCS_INACTIVE,
    DFCS_BUTTONRADIO | DFCS_CHECKED,
    DFCS_BUTTONRADIO | DFCS_CHECKED | DFCS_INACTIVE,
};

}  // namespace

void TRYXRadioButton::Describe(TClassBuilder<TRYXRadioButton>& button) {
    using T = TRYXRadioButton;
    button.Amend("GlyphTransparent").Default(true);
    button.Publish("About", "Alignment", "AutoSize", "Caption");
    // Always stored, so that a form file says which button of a set is the checked one.
    button.Property("Checked", &T::GetChecked, &T::SetChecked).Stored(true);
    button.Publish("Color", "Ctl3D", "Cursor", "DragCursor", "DragMode", "Enabled", "FocusColor", "FocusStyle", "Font",
                   "Font3D", "GlyphTransparent", "GlyphTransparentColor", "GlyphFlat", "GlyphSize", "Height",
                   "HelpContext", "Hint", "ImageList", "ImageIndex", "Left", "ListIndex", "ParentColor", "ParentCtl3D",
                   "ParentFont", "ParentShowHint", "PopupMenu", "ReadOnly", "ShowHint", "TabOrder", "TabStop", "Tag",
                   "Top", "Transparent", "UseBitmap", "UseFocusColor", "Visible", "Width");
    button.Publish("OnClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress",
                   "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag");
}

TRYXRadioButton::TRYXRadioButton(const TInit& init) : TRYXButtonControl(init) {
    SetControlStyle(TControlStyleFlag::csDoubleClicks, true);
    SetGlyphSize(13);
    CreateStandardGlyph();
    SetGlyphTransparent(true);
}

void TRYXRadioButton::SetChecked(bool checked) {
    if (!SetField(checked_, checked)) return;
    SetTabStop(checked);
    if (checked && Parent()) {
        for (TControl* sibling : TPinnedList(Parent()->Controls())) {
            auto* other = dynamic_cast<TRYXRadioButton*>(sibling);
            if (other && other != this) other->SetChecked(false);
        }
    }
    Repaint();
}

void TRYXRadioButton::CreateStandardGlyph() {
    const int size = GlyphSize();
    TBitmap& strip = Glyph();
    strip = TBitmap({4 * size, size});
    TCanvas& canvas = strip.Canvas();
    // The colour is the default transparent one, so that the corners around the circle show the background.
    canvas.Brush().Set(clOlive);
    canvas.FillRect(strip.Rect());
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    canvas.Pen().SetStyle(TPenStyle::psClear);
    const UINT flat = GlyphFlat() ? DFCS_FLAT : 0;
    for (int cell = 0; cell < 4; ++cell) {
        RECT square = TRect(cell * size, 0, (cell + 1) * size, size);
        DrawFrameControl(canvas.Handle(), &square, DFC_BUTTON, kRadioCells[cell] | flat);
    }
    SetGlyphCellWidth(size);
}

void TRYXRadioButton::GetIMLChange(TObject*) {
    Glyph() = TBitmap();
    if (IMLEmpty()) {
        CreateStandardGlyph();
    } else {
        Glyph() = ImageLink().Bitmap();
        SetGlyphCellWidth(Glyph().Width() / 4);
    }
    GetChange(nullptr);
}

TRect TRYXRadioButton::DrawItem(TCanvas& canvas, bool draw, int flag) {
    const int state = flag == 0 ? (GetChecked() ? 1 : 0) : (flag == 2 ? 1 : 0);
    return DrawCell(canvas, draw, 2 * state + (Enabled() ? 0 : 1), TRect(1, 0, Width() - 1, Height()));
}

void TRYXRadioButton::DoEnter() {
    Inherited::DoEnter();
    if (!checked_ && CanModify()) {
        SetChecked(true);
    } else {
        Repaint();
    }
}

void TRYXRadioButton::Dispatch(TMessage& message) {
    // Its own accelerator is taken whole; any other character goes the usual way.
    if (message.Msg == CM_DIALOGCHAR && IsAccel(message.WParam, Caption()) && CanFocus()) {
        SetFocus();  // which checks the button as it enters
        message.Result = 1;
        return;
    }
    Inherited::Dispatch(message);
}

}  // namespace ryx
