#include <ryx/platform/ui/panel.h>

namespace ryx {
namespace {

using enum TControlStyleFlag;
using enum TPanelBevel;

/// Returns what lies inside the bevel.
TRect DrawBevel(TCanvas& canvas, TRect rect, TPanelBevel bevel, int width) {
    for (; width > 0 && !rect.Empty(); --width, rect = rect.Inflated(-1, -1)) {
        const TPoint topRight(rect.Right - 1, rect.Top);
        const TPoint bottomLeft(rect.Left, rect.Bottom - 1);
        canvas.Pen().Set(bevel == bvRaised ? clBtnHighlight : clBtnShadow);
        canvas.Polyline({bottomLeft, rect.TopLeft(), topRight});
        canvas.Pen().Set(bevel == bvRaised ? clBtnShadow : clBtnHighlight);
        canvas.Polyline({topRight, {topRight.X, bottomLeft.Y}, bottomLeft - TPoint(1, 0)});
    }
    return rect;
}

}  // namespace

void TPanel::Describe(TClassBuilder<TPanel>& panel) {
    panel.Publish("Align");
    panel.Property("Alignment", &TPanel::Alignment, &TPanel::SetAlignment).Default(TAlignment::taCenter);
    panel.Property("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner).Default(bvNone);
    panel.Property("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter).Default(bvRaised);
    panel.Property("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth).Range(1, kMaxCoordinate).Default(1);
    panel.Property("BorderWidth", &TPanel::BorderWidth, &TPanel::SetBorderWidth).Range(0, kMaxCoordinate).Default(0);
    panel.Property("BorderStyle", &TPanel::BorderStyle, &TPanel::SetBorderStyle).Default(TBorderStyle::bsNone);
    panel.Publish("DragCursor", "DragMode", "Enabled", "Caption");
    panel.Publish("Color").Default(clBtnFace);
    panel.Publish("Ctl3D", "Font");
    panel.Publish("ParentColor").Default(false);
    panel.Publish("ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop",
                  "Visible");
    panel.Publish("OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnMouseDown",
                  "OnMouseMove", "OnMouseUp");
    panel.Event("OnResize", &TPanel::OnResize);
    panel.Publish("OnStartDrag");
}

TPanel::TPanel(const TInit& init) : TCustomControl(init) {
    SetControlStyle(ControlStyle() | TControlStyle{csAcceptsControls, csOpaque, csReplicatable});
    SetSize(185, 41);
    SetColor(clBtnFace);
}

void TPanel::SetAlignment(TAlignment alignment) {
    if (SetField(alignment_, alignment)) Invalidate();
}

void TPanel::SetBevelOuter(TPanelBevel bevel) {
    if (SetField(bevelOuter_, bevel)) BevelsChanged();
}

void TPanel::SetBevelInner(TPanelBevel bevel) {
    if (SetField(bevelInner_, bevel)) BevelsChanged();
}

void TPanel::SetBevelWidth(int width) {
    if (SetField(bevelWidth_, std::clamp(width, 1, kMaxCoordinate))) BevelsChanged();
}

void TPanel::SetBorderWidth(int width) {
    if (SetField(borderWidth_, std::clamp(width, 0, kMaxCoordinate))) BevelsChanged();
}

void TPanel::SetBorderStyle(TBorderStyle style) {
    if (SetField(borderStyle_, style)) RecreateWnd();
}

void TPanel::BevelsChanged() {
    Invalidate();
    Realign();
}

void TPanel::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    if (borderStyle_ == TBorderStyle::bsSingle) AddBorder(params);
}

void TPanel::AlignControls(TControl* control, TRect& rect) {
    const int frame = ExtentOf(bevelOuter_) + borderWidth_ + ExtentOf(bevelInner_);
    rect = rect.Inflated(-frame, -frame);
    Inherited::AlignControls(control, rect);
}

void TPanel::Dispatch(TMessage& message) {
    Inherited::Dispatch(message);
    if (message.Msg == CM_TEXTCHANGED) Invalidate();
    if (message.Msg == CM_CTL3DCHANGED && borderStyle_ == TBorderStyle::bsSingle) RecreateWnd();
    if (message.Msg == WM_SIZE && !IsLoading()) Resize();
}

void TPanel::Resize() {
    OnResize(this);
}

void TPanel::Paint() {
    TCanvas& canvas = Canvas();
    TRect area = DrawBevel(canvas, ClientRect(), bevelOuter_, ExtentOf(bevelOuter_));
    area = DrawBevel(canvas, area.Inflated(-borderWidth_, -borderWidth_), bevelInner_, ExtentOf(bevelInner_));
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    canvas.Font().Assign(Font());
    canvas.DrawText(Caption(), area, DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS | AlignmentFlag(alignment_));
}

}  // namespace ryx
