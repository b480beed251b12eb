/*
 * Paints a panel in layers: the background, which CreateBack keeps in a bitmap, then the bevel,
 * then the caption. Changes arrive at GetChange, where the sender decides what follows. The fill
 * object has the background redrawn before the children are told, since they copy from it; the
 * font effects and the bevel leave the background alone and send word to the children; any other
 * sender gets no more than the inherited handling.
 */
#include <ryx/foundation/controls/panel_fill.h>

#include <ryx/foundation/core/ryx_application.h>
#include <ryx/foundation/drawing/font_queries.h>
#include <ryx/foundation/styles/text_drawing.h>
#include <ryx/platform/ui/buffered_paint.h>

namespace ryx {

void TRYXCustomPanelFill::Describe(TClassBuilder<TRYXCustomPanelFill>& panel) {
    using T = TRYXCustomPanelFill;
    panel.Declare("Alignment", &T::Alignment, &T::SetAlignment).Default(TRYXAlignment::agCenter);
    panel.Declare("FillObject", &T::FillObject, &T::SetFillObject);
    panel.Declare("FontFx", &T::FontFx, &T::SetFontFx);
    panel.Declare("TransparentBorder", &T::TransparentBorder, &T::SetTransparentBorder).Default(false);
}

TRYXCustomPanelFill::TRYXCustomPanelFill(const TInit& init) : TRYXCustomParentPanel(init) {
    SetControlStyle(TControlStyleFlag::csSetCaption, true);
    Watch(fontFx_, fillObject_);
}

void TRYXCustomPanelFill::SetAlignment(TRYXAlignment alignment) {
    if (SetField(alignment_, alignment)) GetChange(&Font());
}

void TRYXCustomPanelFill::SetTransparentBorder(bool transparent) {
    if (SetField(transparentBorder_, transparent)) Invalidate();
}

void TRYXCustomPanelFill::Dispatch(TMessage& message) {
    Inherited::Dispatch(message);
    switch (message.Msg) {
        case CM_ENABLEDCHANGED:
        case CM_TEXTCHANGED: return GetChange(nullptr);
        case CM_FONTCHANGED: SetParentFont(false); return GetChange(&fontFx_);
        case CM_COLORCHANGED:
            // The colour is a part of the background where the fill leaves gaps.
            if (!HasGradient() && !fillObject_.GetEmpty()) GetChange(&fillObject_);
            return;
        default: return;
    }
}

void TRYXCustomPanelFill::CreateBack(bool force) {
    if (IsLoading()) return;
    if (fillObject_.GetEmpty() || Transparent()) return DropBack();
    // Without a gradient, a smaller panel shows a part of the same picture, so a bitmap of 400 by
    // 300 still serves a client area of 200 by 100. A gradient depends on the panel's size and is
    // drawn again.
    if (!force && !HasGradient() && BackFits()) return;
    TBitmap& back = NewBack();
    fillObject_.FillCanvas(back.Canvas(), back.Rect(), Color());
}

void TRYXCustomPanelFill::GetIMLChange(TObject*) {
    // The fill needs the new picture first, because GetChange redraws the background from it.
    fillObject_.SetListBitmap(ImageLink().Bitmap());
    GetChange(&fillObject_);
}

void TRYXCustomPanelFill::GetChange(TObject* sender) {
    Inherited::GetChange(sender);
    // This comes before the loading test, so the font is also checked while the panel loads.
    if (sender == &fontFx_) return CaptionEffectsChanged();
    if (IsLoading()) return;
    if (sender == &fillObject_) {
        CreateBack(true);
        NotifyControls(CM_RYXBACKCHANGED);
    } else if (sender == &Bevel()) {
        NotifyControls(CM_COLORCHANGED);
    }
}

void TRYXCustomPanelFill::CaptionEffectsChanged() {
    // Bitmap fonts cannot be turned freely, so a caption at an angle switches to the default font.
    if (fontFx_.Angle() != 0 && !RYXIsTrueTypeFont(Font())) Font().SetName(RYX_DEFAULTFONT);
    NotifyControls(CM_FONTCHANGED);
}

bool TRYXCustomPanelFill::GetEmpty() const {
    return Inherited::GetEmpty() && Caption().empty() && fillObject_.GetEmpty();
}

void TRYXCustomPanelFill::Resize() {
    Inherited::Resize();
    // A gradient follows the panel's size, so what the children have copied is out of date.
    if (HasGradient()) NotifyControls(CM_COLORCHANGED);
}

void TRYXCustomPanelFill::Paint() {
    if (IsLoading()) return;
    FillControl();
    if (!GetEmpty()) {
        DrawCaption(Bevel().PaintBevel(Canvas(), ClientRect(), transparentBorder_), alignment_);
    } else if (IsDesigning()) {
        DrawDashedFrame();
    }
}

void TRYXCustomPanelFill::DrawCaption(const TRect& rect, TRYXAlignment alignment) {
    if (Caption().empty()) return;
    Canvas().Brush().Set(Color(), TBrushStyle::bsClear);
    Canvas().Font().Assign(Font());
    const bool placedByHand = fontFx_.Angle() > 0 && alignment_ != TRYXAlignment::agTopLeft;
    // The flags alone place a level caption, or one at the top left; a turned one first gets a
    // rectangle worked out from the font effects.
    const TRect area = placedByHand ? RYXAlignTextRect(alignment_, Caption(), &fontFx_, rect, Font()) : rect;
    const UINT flags = RYXAlignFlags(alignment) | DT_EXPANDTABS | DT_SINGLELINE | DT_NOPREFIX;
    RYXDrawTextExt(Canvas(), Caption(), &fontFx_, area, flags,
                   RYXEnabledStyle(Enabled()).With(TRYXDrawTextStyle::dtClip));
}

void TRYXPanelFill::Describe(TClassBuilder<TRYXPanelFill>& panel) {
    panel.Publish("About", "Align", "Alignment", "Bevel", "Caption", "Color", "DragCursor", "DragMode", "Enabled",
                  "FillObject", "Font", "FontFx", "ImageList", "ImageIndex", "ListIndex", "Locked", "ParentColor",
                  "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Transparent",
                  "TransparentBorder", "Visible");
    PublishPanelEvents(panel);
}

void TRYXPanelFill::Dispatch(TMessage& message) {
    if (message.Msg != CM_PAINTSONCE) return Inherited::Dispatch(message);
    // A descendant may draw more than the copy of the background.
    const bool plain = typeid(*this) == typeid(TRYXPanelFill) && !IsDesigning();
    // True only if painting is a single copy of the background: a bevel or a caption would go on
    // top of it.
    message.Result = plain && CheckOptimized() && BevelExt() == 0 && Caption().empty();
}

}  // namespace ryx
