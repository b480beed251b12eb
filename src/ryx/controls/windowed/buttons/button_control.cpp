/*
 * Gives a button made of glyph and caption its painting, its self-sizing and its way of taking the
 * focus from the mouse. Changes that can alter the layout end in `GetChange`, which first measures
 * through `CorrectBounds` and then repaints. Measuring and painting both run the descendant's
 * `DrawItem`, told apart by its `draw` argument, and `DrawCell` does the shared part of either.
 * While the control is loading, `GetChange` does nothing, and `Loaded` measures once at the end.
 */
#include <ryx/controls/windowed/buttons/button_control.h>

#include <ryx/foundation/styles/glyph_text.h>
#include <ryx/platform/runtime/scope.h>

#include <utility>

namespace ryx {

using enum TControlStyleFlag;
using enum TRYXDrawTextStyle;

void TRYXButtonControl::Describe(TClassBuilder<TRYXButtonControl>& button) {
    using T = TRYXButtonControl;
    button.Declare("Alignment", &T::Alignment, &T::SetAlignment).NoDefaultFor("Spacing");
    button.Declare("AutoSize", &T::AutoSize, &T::SetAutoSize).Default(false);
    button.Declare("FocusColor", &T::FocusColor, &T::SetFocusColor).Default(clGray);
    button.Declare("FocusStyle", &T::FocusStyle, &T::SetFocusStyle).Default(TRYXGlyphTextFocusStyle::fcText);
    button.Declare("Font3D", &T::Font3D, &T::SetFont3D);
    button.Declare("GlyphTransparent", &T::GlyphTransparent, &T::SetGlyphTransparent).Default(false);
    button.Declare("GlyphTransparentColor", &T::GlyphTransparentColor, &T::SetGlyphTransparentColor).Default(clOlive);
    button.Declare("GlyphFlat", &T::GlyphFlat, &T::SetGlyphFlat).Default(false);
    button.Declare("GlyphSize", &T::GlyphSize, &T::SetGlyphSize).Default(13);
    button.Declare("ReadOnly", &T::ReadOnly, &T::SetReadOnly).Default(false);
    button.Declare("UseBitmap", &T::UseBitmap, &T::SetUseBitmap).Default(false);
    button.Declare("UseFocusColor", &T::UseFocusColor, &T::SetUseFocusColor).Default(false);
    button.DeclareEvent("OnChange", &T::OnChange);
}

TRYXButtonControl::TRYXButtonControl(const TInit& init) : TRYXCustomPanel(init) {
    TControlStyle style = ControlStyle();
    style.Include(csSetCaption);
    style.Include(csOpaque);
    style.Exclude(csAcceptsControls);
    style.Exclude(csDoubleClicks);
    SetControlStyle(style);
    SetImeMode(TImeMode::imDisable);
    SetSize(105, 17);
    font3D_.OnChange = {this, &TRYXButtonControl::GetChange};
    // Set before the handler is attached, so that this first change does not call `GetChange` on a
    // control still under construction.
    alignment_.SetSpacing(4);
    alignment_.OnChange = {this, &TRYXButtonControl::GetChange};
}

void TRYXButtonControl::BeforeDestruction() {
    // Detached before the inherited teardown, so that a late change of layout or font effect
    // cannot measure or paint a control that is going away.
    alignment_.OnChange = {};
    font3D_.OnChange = {};
    Inherited::BeforeDestruction();
}

void TRYXButtonControl::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    // With these class styles Windows would invalidate the whole window on a change of size;
    // `Dispatch` repaints on `WM_SIZE` instead.
    params.ClassStyle &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TRYXButtonControl::SetAutoSize(bool autoSize) {
    // Turning it on measures at once; turning it off keeps the last size, since `CorrectBounds`
    // then returns early.
    if (SetField(autoSize_, autoSize)) CorrectBounds();
}

void TRYXButtonControl::SetGlyphTransparent(bool transparent) {
    if (SetField(glyphTransparent_, transparent)) Invalidate();
}

void TRYXButtonControl::SetGlyphTransparentColor(TColor color) {
    if (SetField(glyphTransparentColor_, color)) GetChange(nullptr);
}

void TRYXButtonControl::SetGlyphFlat(bool flat) {
    if (SetField(glyphFlat_, flat)) StandardGlyphChanged();
}

void TRYXButtonControl::SetGlyphSize(std::uint8_t size) {
    if (SetField(glyphSize_, size)) StandardGlyphChanged();
}

/// An image of the list is used as it is; only a strip built in code follows the glyph settings.
void TRYXButtonControl::StandardGlyphChanged() {
    if (!IMLEmpty()) return;
    // The strip is rebuilt before `GetChange`, which measures and paints from it.
    CreateStandardGlyph();
    GetChange(nullptr);
}

void TRYXButtonControl::SetFocusStyle(TRYXGlyphTextFocusStyle style) {
    // The value is stored in either case, but the frame is drawn only with the focus, so without
    // it nothing is repainted.
    if (SetField(focusStyle_, style) && Focused()) GetChange(nullptr);
}

void TRYXButtonControl::SetFocusColor(TColor color) {
    if (SetField(focusColor_, color) && Focused()) GetChange(nullptr);
}

void TRYXButtonControl::SetUseFocusColor(bool use) {
    if (SetField(useFocusColor_, use) && Focused()) GetChange(nullptr);
}

void TRYXButtonControl::GetChange(TObject*) {
    if (IsLoading()) return;
    CorrectBounds();
    if (!groupUpdate_) Repaint();
}

void TRYXButtonControl::CorrectBounds() {
    if (!autoSize_ || IsLoading()) return;
    // Measured from the top left corner, and put back without a notification either way.
    const TNotifyEvent handler = alignment_.OnChange;
    // With the handler still attached, the temporary alignment would lead through `GetChange` back
    // into this method.
    alignment_.OnChange = {};
    const TRYXAlignment saved = alignment_.Alignment();
    alignment_.SetAlignment(TRYXAlignment::agTopLeft);
    const TRect needed = DrawItem(Canvas(), false, 0);
    alignment_.SetAlignment(saved);
    alignment_.OnChange = handler;
    // Measured from the top left corner, the right and bottom edges serve as width and height: a
    // result ending at 90, 17 makes the control 90 wide and 17 high.
    SetBounds(Left(), Top(), needed.Right, needed.Bottom);
}

void TRYXButtonControl::Paint() {
    if (HandleAllocated()) PaintToControl(0);
}

void TRYXButtonControl::PaintToControl(int flag) {
    if (!useBitmap_) {
        FillControl();
        DrawItem(Canvas(), true, flag);
        return;
    }
    TBitmap buffer({Width(), Height()});
    const TRect whole = buffer.Rect();
    // The new bitmap needs a background before `DrawItem` runs: `BackDrawArea` supplies it for the
    // control's place in its parent, and if that is not allowed or fails, a fill with `Color`
    // does.
    if (!CheckOptimized() || !BackDrawArea(buffer.Canvas(), whole, BoundsRect().TopLeft())) {
        buffer.Canvas().Brush().Set(Color());
        buffer.Canvas().FillRect(whole);
    }
    DrawItem(buffer.Canvas(), true, flag);
    Canvas().Draw(0, 0, buffer);
}

TRect TRYXButtonControl::DrawCell(TCanvas& canvas, bool draw, int cell, const TRect& textRect) {
    canvas.Brush().SetColor(Color());
    canvas.Font().Assign(Font());
    // Cells lie side by side from the left: with a cell width of 13, cell 2 spans 26 to 39, over
    // the full height of the strip.
    const TRect source(cell * glyphCellWidth_, 0, (cell + 1) * glyphCellWidth_, glyph_.Height());
    TRYXDrawTextStyles styles = RYXEnabledStyle(Enabled()).With(dt3DDisabled);
    // A measuring call gets `dtCalculate` in place of the focus style.
    styles = draw ? styles | RYXConvertFocusStyle(focusStyle_) : styles.With(dtCalculate);
    const TRYXGlyphSource glyph{.Canvas = &std::as_const(glyph_).Canvas(),
                                .Rect = source,
                                .TransparentColor = glyphTransparentColor_,
                                .Transparent = glyphTransparent_};
    const TRYXTextFormat format{.WordBreak = true, .ShowAccel = true};
    TRect result = RYXDrawTextAndGlyphExt(canvas, Caption(), &font3D_, textRect, glyph, alignment_, format, styles);
    if (draw && Focused() && focusStyle_ != TRYXGlyphTextFocusStyle::fcNone) {
        canvas.Brush().SetStyle(TBrushStyle::bsSolid);
        // The frame then surrounds the whole client area, and the caller gets that rectangle back
        // too.
        if (focusStyle_ == TRYXGlyphTextFocusStyle::fcControl) result = ClientRect();
        DrawFocus(canvas, result);
    }
    return result;
}

void TRYXButtonControl::DrawFocus(TCanvas& canvas, const TRect& rect) {
    if (!useFocusColor_) return canvas.DrawFocusRect(rect);
    // A clear brush keeps `Rectangle` from filling over the glyph and caption just drawn.
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    // The width has to stay 1, as Windows draws this kind of pen dotted at no greater width.
    canvas.Pen().Set(focusColor_, 1, TPenStyle::psDot);
    canvas.Rectangle(rect);
    canvas.Pen().SetStyle(TPenStyle::psSolid);
}

void TRYXButtonControl::WndProc(TMessage& message) {
    switch (message.Msg) {
        case WM_LBUTTONDOWN:
        // Windows can send this in place of the second press of a quick pair, so it has to take
        // the focus as well.
        case WM_LBUTTONDBLCLK:
            if (!IsDesigning() && !Focused()) {
                TakeFocusFromPress();
                if (!Focused()) return;  // the focus went elsewhere: the press is not a click
            }
            break;
        case CN_COMMAND:
            // A command that arrives while the press is still moving the focus does not count as a
            // click.
            if (clicksDisabled_) return;
            break;
        default: break;
    }
    Inherited::WndProc(message);
}

void TRYXButtonControl::TakeFocusFromPress() {
    // `SetFocus` sends its messages before it returns, so the flag covers them all, and it is put
    // back on leaving the scope.
    const TScopedValue disabled(clicksDisabled_, true);
    ::SetFocus(Handle());
}

void TRYXButtonControl::Dispatch(TMessage& message) {
    Inherited::Dispatch(message);
    switch (message.Msg) {
        case CM_ENABLEDCHANGED:
        case CM_FONTCHANGED: return GetChange(nullptr);
        case CM_TEXTCHANGED: return Invalidate();
        case WM_SIZE: return Repaint();
        default: return;
    }
}

void TRYXButtonControl::DoExit() {
    Inherited::DoExit();
    Repaint();
}

HPALETTE TRYXButtonControl::GetPalette() {
    return IMLEmpty() ? nullptr : ImageList()->Palette(ListIndex());
}

void TRYXButtonControl::Loaded() {
    // Comes first because `CorrectBounds` does nothing as long as the control counts as loading.
    Inherited::Loaded();
    Canvas().Font().Assign(Font());
    CorrectBounds();
}

}  // namespace ryx
