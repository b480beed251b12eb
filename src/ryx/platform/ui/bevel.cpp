#include <ryx/platform/ui/bevel.h>

namespace ryx {

using enum TBevelShape;
using enum TControlStyleFlag;

void TBevel::Describe(TClassBuilder<TBevel>& bevel) {
    bevel.Publish("Align", "ParentShowHint");
    bevel.Property("Shape", &TBevel::Shape, &TBevel::SetShape).Default(bsBox);
    bevel.Publish("ShowHint");
    bevel.Property("Style", &TBevel::Style, &TBevel::SetStyle).Default(TBevelStyle::bsLowered);
    bevel.Publish("Visible");
}

TBevel::TBevel(const TInit& init) : TGraphicControl(init) {
    SetControlStyle(ControlStyle() | TControlStyle{csReplicatable});
    SetSize(50, 50);
}

void TBevel::SetShape(TBevelShape shape) {
    if (SetField(shape_, shape)) Invalidate();
}

void TBevel::SetStyle(TBevelStyle style) {
    if (SetField(style_, style)) Invalidate();
}

void TBevel::Paint() {
    TCanvas& canvas = Canvas();
    const bool lowered = style_ == TBevelStyle::bsLowered;
    // The dark edge faces the light for a sunk bevel, and a frame is a sunk line beside a raised one.
    const TColor topLeft = lowered ? clBtnShadow : clBtnHighlight;
    const TColor bottomRight = lowered ? clBtnHighlight : clBtnShadow;
    const TRect r = ClientRect();
    auto line = [&canvas](TColor color, TPoint from, TPoint to) {
        canvas.Pen().Set(color);
        canvas.Polyline({from, to});
    };
    auto box = [&line](TRect rect, TColor light, TColor dark) {
        const int right = rect.Right - 1;
        const int bottom = rect.Bottom - 1;
        line(light, {rect.Left, bottom}, {rect.Left, rect.Top});
        line(light, {rect.Left, rect.Top}, {right, rect.Top});
        line(dark, {right, rect.Top}, {right, bottom});
        // The light edge keeps the bottom-left corner as the dark one keeps the top-right.
        line(dark, {right, bottom}, {rect.Left, bottom});
    };
    const TRect outer{r.Left, r.Top, r.Right - 1, r.Bottom - 1};
    const TRect inner{r.Left + 1, r.Top + 1, r.Right, r.Bottom};
    switch (shape_) {
        case bsBox: return box(r, topLeft, bottomRight);
        case bsFrame:
            // The shadow goes on last, so that it stays whole where the two boxes cross.
            if (lowered) {
                box(inner, clBtnHighlight, clBtnHighlight);
                return box(outer, clBtnShadow, clBtnShadow);
            }
            box(outer, clBtnHighlight, clBtnHighlight);
            return box(inner, clBtnShadow, clBtnShadow);
        case bsTopLine:
            line(topLeft, {r.Left, r.Top}, {r.Right, r.Top});
            return line(bottomRight, {r.Left, r.Top + 1}, {r.Right, r.Top + 1});
        case bsBottomLine:
            line(topLeft, {r.Left, r.Bottom - 2}, {r.Right, r.Bottom - 2});
            return line(bottomRight, {r.Left, r.Bottom - 1}, {r.Right, r.Bottom - 1});
        case bsLeftLine:
            line(topLeft, {r.Left, r.Top}, {r.Left, r.Bottom});
            return line(bottomRight, {r.Left + 1, r.Top}, {r.Left + 1, r.Bottom});
        case bsRightLine:
            line(topLeft, {r.Right - 2, r.Top}, {r.Right - 2, r.Bottom});
            return line(bottomRight, {r.Right - 1, r.Top}, {r.Right - 1, r.Bottom});
        case bsSpacer: return;
    }
}

}  // namespace ryx
