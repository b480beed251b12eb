/*
 * Draws a connector as a list of pieces: lines, arcs and signs. The setters store a value and ask
 * for a repaint when it changes what is seen. `Paint` hands the area inside the bevel to
 * `DrawRoute`, which prepares the pen, has the route laid out for the space left, and passes each
 * piece to `DrawPiece`, once for the shadow if there is one and once for the line itself.
 */
#include <ryx/controls/graphic/shapes/technical_line.h>

#include <algorithm>

namespace ryx {
namespace {

using enum TRYXSignPlaces;

/// A larger sign or a deeper shadow is drawn at this size, since GDI works a curve out even where it is cut off.
constexpr int kMaxDrawnSize = 2048;

}  // namespace

void TRYXTechnicalLine::Describe(TClassBuilder<TRYXTechnicalLine>& line) {
    using T = TRYXTechnicalLine;
    using enum TRYXLineEndings;
    line.Publish("About", "Align", "Bevel", "Color");
    // The defaults here repeat the initial values of the fields in the header, so change both
    // together.
    line.Property("LineType", &T::LineType, &T::SetLineType).Default(TRYXTechnicalLineTypes::lsStraightLeftToRight);
    line.Property("LineEndingsign", &T::LineEndingsign, &T::SetLineEndingsign).Default(leClosedArrowRight);
    line.Property("LineStartSign", &T::LineStartSign, &T::SetLineStartSign).Default(leNothing);
    line.Property("LineSettings", &T::LineSettings, &T::SetLineSettings);
    line.Property("SignSize", &T::SignSize, &T::SetSignSize).Default(40);
    line.Property("SignPlaces", &T::SignPlaces, &T::SetSignPlaces).Default(spEnd);
    line.Property("ShadowColor", &T::ShadowColor, &T::SetShadowColor).Default(clBtnShadow);
    line.Property("ShadowVisible", &T::ShadowVisible, &T::SetShadowVisible).Default(false);
    line.Property("ShadowDepth", &T::ShadowDepth, &T::SetShadowDepth).Default(6);
    line.Property("FillColor", &T::FillColor, &T::SetFillColor).Default(clNone);
    line.Property("Arrowed", &T::Arrowed, &T::SetArrowed).Default(false);
    line.Publish("Transparent", "DragCursor", "DragMode", "ParentColor", "ParentShowHint", "PopupMenu", "ShowHint",
                 "Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown",
                 "OnMouseEnter", "OnMouseExit", "OnMouseMove", "OnMouseUp", "OnStartDrag");
}

TRYXTechnicalLine::TRYXTechnicalLine(const TInit& init) : TRYXGraphicControl(init) {
    SetSize(130, 45);
    // `SetLineSettings` and edits through `LineSettings()` touch the pen alone and ask for no
    // repaint themselves, so that is left to this watch.
    Watch(lineSettings_);
}

void TRYXTechnicalLine::SetLineType(TRYXTechnicalLineTypes type) {
    if (!SetField(lineType_, type)) return;
    // Arrows turn just when the type changes. Setting `Arrowed` later leaves the signs as they are
    // until the next new type. The fields are written directly, so one `Invalidate` serves for all
    // three.
    if (arrowed_) {
        const TRYXRouteDirections directions = RYXRouteDirections(type);
        lineStartSign_ = RYXTurnArrow(lineStartSign_, directions.Start);
        lineEndingsign_ = RYXTurnArrow(lineEndingsign_, directions.End);
    }
    Invalidate();
}

void TRYXTechnicalLine::SetLineStartSign(TRYXLineEndings sign) {
    // A sign that `SignPlaces` hides is stored without a repaint, and shows once the places
    // include it.
    if (SetField(lineStartSign_, sign) && IsOneOf(signPlaces_, spStart, spBoth)) Invalidate();
}

void TRYXTechnicalLine::SetLineEndingsign(TRYXLineEndings sign) {
    if (SetField(lineEndingsign_, sign) && IsOneOf(signPlaces_, spEnd, spBoth)) Invalidate();
}

void TRYXTechnicalLine::SetArrowed(bool arrowed) {
    if (SetField(arrowed_, arrowed)) Invalidate();
}

void TRYXTechnicalLine::SetSignPlaces(TRYXSignPlaces places) {
    if (SetField(signPlaces_, places)) Invalidate();
}

void TRYXTechnicalLine::SetSignSize(int size) {
    if (SetField(signSize_, size)) Invalidate();
}

void TRYXTechnicalLine::SetFillColor(TColor color) {
    if (SetField(fillColor_, color)) Invalidate();
}

void TRYXTechnicalLine::SetShadowVisible(bool visible) {
    if (SetField(shadowVisible_, visible)) Invalidate();
}

void TRYXTechnicalLine::SetShadowDepth(int depth) {
    if (SetField(shadowDepth_, depth)) Invalidate();
}

void TRYXTechnicalLine::SetShadowColor(TColor color) {
    if (SetField(shadowColor_, color)) Invalidate();
}

void TRYXTechnicalLine::Paint() {
    DrawRoute(PaintGround(Bevel(), ClientRect()));
}

void TRYXTechnicalLine::DrawRoute(const TRect& inside) {
    TPen& pen = Canvas().Pen();
    pen.Assign(lineSettings_);
    // Limits the canvas pen to the longer side of the control. `lineSettings_` keeps the width
    // that was set.
    pen.SetWidth(std::min(pen.Width(), std::max(Width(), Height())));
    const int halfPen = pen.Width() / 2;
    // A stroke reaches half its width to either side of its points, so the route moves in by that
    // and one pixel more. A pen of 3 gives 3 / 2 + 1 = 2 pixels on each side.
    const TRect area = inside.Inflated(-halfPen - 1, -halfPen - 1);
    // A hidden shadow counts as depth 0, so the layout reserves no room for it. A depth of 3000
    // becomes 2048, and a negative one keeps its sign.
    const int depth = shadowVisible_ ? std::clamp(shadowDepth_, -kMaxDrawnSize, kMaxDrawnSize) : 0;
    // Hollow signs cast a hollow shadow.
    const TColor shadowFill = fillColor_ == clNone ? clNone : shadowColor_;

    const TRYXRouteSettings settings{.Type = lineType_,
                                     .Places = signPlaces_,
                                     .Area = area.Size(),
                                     .SignSize = std::clamp(signSize_, 0, kMaxDrawnSize),
                                     .ShadowDepth = depth,
                                     .HalfPenWidth = halfPen};
    for (const TRYXRoutePiece& piece : RYXLayOutRoute(settings)) {
        // The shadow goes first, so that its piece lies on top. The layout knows just the size of
        // the area, so its top left corner is added here.
        if (shadowVisible_) DrawPiece(piece, area.TopLeft() + TPoint(depth, depth), shadowColor_, shadowFill);
        DrawPiece(piece, area.TopLeft(), lineSettings_.Color(), fillColor_);
    }
}

void TRYXTechnicalLine::DrawPiece(const TRYXRoutePiece& piece, TPoint origin, TColor lineColor, TColor fillColor) {
    TCanvas& canvas = Canvas();
    canvas.Pen().SetColor(lineColor);
    // The canvas keeps its brush between pieces, so the fill of an earlier sign must be cleared.
    // The pen's width and style stay as `DrawRoute` set them; only the colour changes.
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    if (const auto* line = std::get_if<TRYXRouteLine>(&piece)) {
        canvas.Polyline({line->From + origin, line->To + origin});
    } else if (const auto* arc = std::get_if<TRYXRouteArc>(&piece)) {
        canvas.Arc(arc->Bounds.Moved(origin), arc->From + origin, arc->To + origin);
    } else if (const auto* sign = std::get_if<TRYXRouteSign>(&piece)) {
        if (fillColor != clNone) canvas.Brush().Set(fillColor);
        RYXDrawLineSign(canvas, sign->AtStart ? lineStartSign_ : lineEndingsign_, sign->Bounds.Moved(origin));
    }
}

}  // namespace ryx
