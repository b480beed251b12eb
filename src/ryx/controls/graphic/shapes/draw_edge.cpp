/*
 * Shows a frame, some of its sides or a diagonal, drawn by the Windows function DrawEdge or, for
 * esStandard, by RYXDrawStdFrame. The setters store a value and ask for a repaint if it changed,
 * and Paint turns the stored values into flags each time, so there is no derived state to keep up
 * to date.
 */
#include <ryx/controls/graphic/shapes/draw_edge.h>

#include <array>

namespace ryx {
namespace {

using enum TRYXDrawEdgeStyle;

// Paint indexes this with the ordinal of the diagonal style, so the entries must stay in the order
// of that enumeration.
constexpr std::array<UINT, kEnumCount<TRYXDiagonalStyle>> kDiagonalFlags = {
    BF_DIAGONAL_ENDBOTTOMLEFT, BF_DIAGONAL_ENDBOTTOMRIGHT, BF_DIAGONAL_ENDTOPLEFT, BF_DIAGONAL_ENDTOPRIGHT};

}  // namespace

void TRYXDrawEdge::Describe(TClassBuilder<TRYXDrawEdge>& edge) {
    using T = TRYXDrawEdge;
    edge.Property("DiagonalStyle", &T::DiagonalStyle, &T::SetDiagonalStyle).Default(TRYXDiagonalStyle::dsEndBottomLeft);
    edge.Property("EdgeStyle", &T::EdgeStyle, &T::SetEdgeStyle).Default(TRYXEdgeStyle::etEtched);
    edge.Property("Filled", &T::Filled, &T::SetFilled).Default(false);
    edge.Property("FrameSides", &T::FrameSides, &T::SetFrameSides).Default(kAllFrameSides);
    edge.Property("StandardStyle", &T::StandardStyle, &T::SetStandardStyle).Default(TRYXBorderStyle::lsSingleLowered);
    edge.Property("Soft", &T::Soft, &T::SetSoft).Default(false);
    edge.Property("Style", &T::Style, &T::SetStyle).Default(esEdge);
    edge.Publish("About", "Align", "Enabled", "ParentShowHint", "ShowHint", "Visible");
}

TRYXDrawEdge::TRYXDrawEdge(const TInit& init) : TRYXBaseGraphicControl(init) {
    SetSize(40, 40);
}

void TRYXDrawEdge::SetStyle(TRYXDrawEdgeStyle style) {
    if (SetField(style_, style)) Invalidate();
}

void TRYXDrawEdge::SetEdgeStyle(TRYXEdgeStyle style) {
    if (SetField(edgeStyle_, style)) Invalidate();
}

void TRYXDrawEdge::SetFrameSides(TRYXFrameSides sides) {
    if (SetField(frameSides_, sides)) Invalidate();
}

void TRYXDrawEdge::SetDiagonalStyle(TRYXDiagonalStyle style) {
    if (SetField(diagonalStyle_, style)) Invalidate();
}

void TRYXDrawEdge::SetStandardStyle(TRYXBorderStyle style) {
    if (SetField(standardStyle_, style)) Invalidate();
}

void TRYXDrawEdge::SetFilled(bool filled) {
    if (SetField(filled_, filled)) Invalidate();
}

void TRYXDrawEdge::SetSoft(bool soft) {
    if (SetField(soft_, soft)) Invalidate();
}

void TRYXDrawEdge::Paint() {
    // Both bits apply to all three styles.
    const UINT look = (soft_ ? BF_SOFT : 0) | (filled_ ? BF_MIDDLE : 0);
    if (style_ == esStandard) {
        TRect rect = ClientRect();
        return RYXDrawStdFrame(Canvas(), rect, standardStyle_, look);
    }
    // esStandard has already returned, so whatever isn't esEdge is a diagonal. For example,
    // esDiagonal with dsEndTopRight and a soft look passes BF_DIAGONAL_ENDTOPRIGHT and BF_SOFT.
    const UINT lines = style_ == esEdge ? RYXSideFlags(frameSides_) : kDiagonalFlags.at(Ord(diagonalStyle_));
    // DrawEdge takes a pointer to a rectangle it may write to, hence the local copy.
    RECT rect = ClientRect();
    DrawEdge(Canvas().Handle(), &rect, RYXEdgeFlags(edgeStyle_), lines | look);
}

}  // namespace ryx
