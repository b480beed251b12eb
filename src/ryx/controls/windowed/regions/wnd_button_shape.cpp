#include <ryx/controls/windowed/regions/wnd_button_shape.h>

#include <ryx/foundation/drawing/alignment.h>
#include <ryx/foundation/styles/text_drawing.h>
#include <ryx/platform/components/filer.h>
#include <ryx/platform/ui/application.h>

namespace ryx {
namespace {

using enum TControlStyleFlag;
using enum TRYXRegionBorderStyle;
using enum TRYXRegionShape;
using enum TRYXWndButtonStyle;
using enum TRYXWndButtonFocus;

/// The frame of `bfClient` keeps this far inside a rectangular caption block.
constexpr int kClientFocusInset = 4;

bool IsSunken(TRYXRegionBorderStyle style) {
    return IsOneOf(style, rbLowered, rbSingleLowered, rbLoweredpsb);
}

bool IsKeyDown(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

}  // namespace

void TRYXWndButtonShape::Describe(TClassBuilder<TRYXWndButtonShape>& button) {
    using T = TRYXWndButtonShape;
    button.Property("ButtonLayout", &T::ButtonLayout, &T::SetButtonLayout);
    button.Property("EnterColor", &T::EnterColor, &T::SetEnterColor).Default(clCaptionText);
    button.Property("EnterColorChange", &T::EnterColorChange, &T::SetEnterColorChange).Default(false);
    button.Property("FontFX", &T::FontFX, &T::SetFontFX);
    button.Property("Glyph", &T::Glyph, &T::SetGlyph);
    button.Property("ModalResult", &T::ModalResult, &T::SetModalResult).As("TModalResult").Default(mrNone);
    button.Property("MultiLine", &T::MultiLine, &T::SetMultiLine).Default(true);
    button.Property("NumGlyphs", &T::NumGlyphs, &T::SetNumGlyphs)
        .As("TRYXNumGlyphs")
        .Range(0, kMaxNumGlyphs)
        .Default(1);
    button.Property("Region", &T::Region, &T::SetRegion);
    button.Property("RepeatedClick", &T::RepeatedClick, &T::SetRepeatedClick).Default(false);
    button.Property("RepeatingInterval", &T::RepeatingInterval, &T::SetRepeatingInterval)
        .Default(kDefaultRepeatingInterval);
    button.Property("Style", &T::Style, &T::SetStyle).Default(wbSimple);
    button.Publish("About", "Caption", "Color", "Cursor", "DragCursor", "Enabled", "FillObject", "Flat", "Font",
                   "ImageIndex", "ImageList", "ListIndex", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint",
                   "TabOrder");
    button.Publish("TabStop").Default(true);
    button.Publish("Transparent", "Visible", "OnClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit",
                   "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseEnter", "OnMouseExit", "OnMouseMove",
                   "OnMouseUp", "OnStartDrag");
}

TRYXWndButtonShape::TRYXWndButtonShape(const TInit& init) : TRYXCustomPanelFill(init) {
    SetControlStyle({csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks});
    SetTabStop(true);
    region_.SetControl(this);
    Watch(glyph_, layout_, fontFX_, region_);
}

void TRYXWndButtonShape::BeforeDestruction() {
    glyph_.OnChange = {};
    layout_.OnChange = {};
    fontFX_.OnChange = {};
    region_.OnChange = {};
    Inherited::BeforeDestruction();
}

void TRYXWndButtonShape::SetGlyph(const TBitmap& bitmap) {
    // Dropping the list may change the bitmap that is handed in.
    const TBitmap picture = bitmap;
    if (!IsLoading() && ImageList()) SetImageList(nullptr);
    glyph_.SetGlyph(picture);
    Invalidate();
}

void TRYXWndButtonShape::SetNumGlyphs(TRYXNumGlyphs count) {
    if (count == glyph_.NumGlyphs()) return;
    glyph_.SetNumGlyphs(count);
    Repaint();
}

void TRYXWndButtonShape::SetStyle(TRYXWndButtonStyle style) {
    if (SetField(style_, style)) GetChange(nullptr);
}

void TRYXWndButtonShape::SetFocusStyle(TRYXWndButtonFocus style) {
    if (SetField(focusStyle_, style)) GetChange(nullptr);
}

void TRYXWndButtonShape::SetCaptionStart(TPoint start) {
    captionStart_ = {start.X, start.Y};
    GetChange(nullptr);
}

void TRYXWndButtonShape::ApplyRegion() {
    region_.CreateRegion(ClientRect());
    region_.SetRegion();
}

void TRYXWndButtonShape::GetChange(TObject* sender) {
    Inherited::GetChange(sender);
    if (dynamic_cast<TRYXRegion*>(sender)) ApplyRegion();
}

bool TRYXWndButtonShape::CheckOptimized() {
    return Inherited::CheckOptimized() || region_.Shape() == rsBitmap;
}

void TRYXWndButtonShape::DefineProperties(TFiler& filer) {
    Inherited::DefineProperties(filer);
    filer.DefineBinaryProperty(
        "CaptionStart", [this](TStream& stream) { captionStart_ = RYXReadCaptionStart(stream); },
        [this](TStream& stream) { RYXWriteCaptionStart(stream, captionStart_); }, true);
}

// Input

void TRYXWndButtonShape::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (!Focused() && CanFocus()) SetFocus();
    if (IsDestroying()) return;
    Inherited::MouseDown(button, shift, x, y);
    if (IsDestroying() || button != TMouseButton::mbLeft) return;
    pressed_ = true;
    Repaint();
}

void TRYXWndButtonShape::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    Inherited::MouseUp(button, shift, x, y);
    if (IsDestroying() || !pressed_) return;
    pressed_ = false;
    Repaint();
}

void TRYXWndButtonShape::KeyDown(WORD& key, TShiftState shift) {
    Inherited::KeyDown(key, shift);
    if (IsDestroying() || key != VK_SPACE || pressed_) return;
    pressed_ = true;
    Repaint();
}

void TRYXWndButtonShape::KeyUp(WORD& key, TShiftState shift) {
    Inherited::KeyUp(key, shift);
    if (IsDestroying() || key != VK_SPACE) return;
    pressed_ = false;
    Repaint();
    Fire(OnClick, this);
}

void TRYXWndButtonShape::MouseEnter() {
    // Before the flat look is drawn afresh.
    SetMouseAbove();
    Inherited::MouseEnter();
}

void TRYXWndButtonShape::Dispatch(TMessage& message) {
    if (message.Msg == CM_DESIGNHITTEST && DesignHitTest(message)) return;
    Inherited::Dispatch(message);
    switch (message.Msg) {
        case WM_SIZE: return ApplyRegion();
        case WM_SETFOCUS: focused_ = true; return Invalidate();
        case WM_KILLFOCUS:
            focused_ = false;
            pressed_ = false;
            return Invalidate();
        case WM_CAPTURECHANGED:
            // Another window took the mouse: the release goes there, and clicks nothing here.
            if (!pressed_ || IsDestroying() || message.LParam == ToParam(Handle())) return;
            pressed_ = false;
            return Repaint();
        default: return;
    }
}

/// With both buttons down, a designer's click places the caption.
bool TRYXWndButtonShape::DesignHitTest(TMessage& message) {
    if (!IsDesigning() || !IsKeyDown(VK_LBUTTON) || !IsKeyDown(VK_RBUTTON)) return false;
    ShowMessage("Caption XY Pos set!");
    const auto x = static_cast<std::int16_t>(LOWORD(message.LParam));
    const auto y = static_cast<std::int16_t>(HIWORD(message.LParam));
    SetCaptionStart({x, y});
    message.Result = 1;
    return true;
}

// Painting

TRYXRegionBorderStyle TRYXWndButtonShape::BorderFor() const {
    if (pressed_ && !IsDesigning()) {
        switch (style_) {
            case wbWin40: return rbSingleLowered;
            case wbWin31: return rbLoweredpsb;
            case wbSimple: return rbLowered;
        }
    }
    if (!pressed_ && Flat() && !MouseAbove() && !focused_) return rbNone;
    switch (style_) {
        case wbWin40: return rbSingleRaised;
        case wbWin31: return rbRaisedpsb;
        case wbSimple: return rbRaised;
    }
    return rbRaised;
}

void TRYXWndButtonShape::PaintBorder(TRYXRegionBorderStyle style) {
    Canvas().Pen().SetStyle(TPenStyle::psSolid);
    Canvas().Brush().SetStyle(TBrushStyle::bsClear);
    if (region_.Shape() != rsBitmap) return region_.PaintRegionShape(Canvas(), ClientRect());
    const TRYXRegionMask& mask = region_.Mask();
    const TBitmap& picture = IsSunken(style)     ? mask.BorderDnBmp()
                             : style == rbSingle ? mask.BorderBmp()
                                                 : mask.BorderUpBmp();
    Canvas().Draw(0, 0, picture);
}

void TRYXWndButtonShape::Paint() {
    if (IsLoading()) return;
    if (region_.Shape() != rsBitmap) FillControl();
    // The border tells the region, which applies the window's region and paints once more.
    const TRYXRegionBorderStyle style = BorderFor();
    region_.Border().SetStyle(style);
    if (IsDestroying()) return;
    PaintBorder(style);

    Canvas().Font().Assign(Font());
    const TRYXTextFormat format{.WordBreak = multiLine_, .ShowAccel = true};
    TSize size = RYXDrawTextCalcExt(Canvas(), Caption(), &fontFX_, ClientRect(), Font(), format).Size();
    if (!Glyph().Empty()) {
        size.Width += Glyph().Width();
        size.Height = std::max(size.Height, Glyph().Height());
    }
    TRect target = ClientRect();
    const bool placed = captionStart_.X != -1;
    if (placed) {
        target = TRect(captionStart_.X, captionStart_.Y - size.Height, captionStart_.X + size.Width, captionStart_.Y);
    }
    if (pressed_) target = target.Moved(1, 1);
    Canvas().Font().Assign(Font());
    if (enterColorChange_ && focused_) Canvas().Font().SetColor(enterColor_);
    TRYXDrawTextStyles styles = RYXEnabledStyle(Enabled()).With(TRYXDrawTextStyle::dt3DDisabled, true);
    glyph_.DrawButtonGlyphAndText(Canvas(), Caption(), &fontFX_, target,
                                  pressed_ ? TRYXButtonState::bsDown : TRYXButtonState::bsUp, layout_, styles,
                                  multiLine_);
    if (focused_) {
        DrawFocusMark(placed ? target : RYXAlignRect(layout_.Alignment(), TRect(size), ClientRect()));
    }
}

void TRYXWndButtonShape::DrawFocusMark(const TRect& rect) {
    Canvas().Pen().Set(clBtnShadow, 0, TPenStyle::psDot);
    Canvas().Brush().SetStyle(TBrushStyle::bsClear);
    switch (focusStyle_) {
        case bfNone: return;
        case bfText: {
            const TPoint corners[] = {
                rect.TopLeft(), {rect.Right, rect.Top}, rect.BottomRight(), {rect.Left, rect.Bottom}, rect.TopLeft()};
            return Canvas().Polyline(corners);
        }
        case bfClient:
            switch (region_.Shape()) {
                case rsRect: return Canvas().DrawFocusRect(rect.Inflated(-kClientFocusInset, -kClientFocusInset));
                case rsRoundRect:
                case rsOctagon:
                    return Canvas().DrawFocusRect(rect.Inflated(-region_.RoundX() / 4, -region_.RoundY() / 4));
                default: return;
            }
    }
}

}  // namespace ryx
