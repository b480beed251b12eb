#pragma once

#include <ryx/foundation/controls/base_control.h>
#include <ryx/foundation/styles/bevel.h>

namespace ryx {

RYX_ENUM(TRYXDrawEdgeStyle, esEdge, esDiagonal, esStandard);

/// The corner in which a diagonal ends.
RYX_ENUM(TRYXDiagonalStyle, dsEndBottomLeft, dsEndBottomRight, dsEndTopLeft, dsEndTopRight);

/// A frame, a separator or a diagonal in the user's 3D colours.
class RYX_API TRYXDrawEdge : public TRYXBaseGraphicControl {
    RYX_CLASS(TRYXDrawEdge, TRYXBaseGraphicControl)
    static void Describe(TClassBuilder<TRYXDrawEdge>&);

public:
    explicit TRYXDrawEdge(const TInit& init);

    TRYXDrawEdgeStyle Style() const { return style_; }
    void SetStyle(TRYXDrawEdgeStyle style);

    /// For `esEdge` and `esDiagonal`.
    TRYXEdgeStyle EdgeStyle() const { return edgeStyle_; }
    void SetEdgeStyle(TRYXEdgeStyle style);

    /// For `esEdge`.
    TRYXFrameSides FrameSides() const { return frameSides_; }
    void SetFrameSides(TRYXFrameSides sides);

    /// For `esDiagonal`.
    TRYXDiagonalStyle DiagonalStyle() const { return diagonalStyle_; }
    void SetDiagonalStyle(TRYXDiagonalStyle style);

    /// For `esStandard`.
    TRYXBorderStyle StandardStyle() const { return standardStyle_; }
    void SetStandardStyle(TRYXBorderStyle style);

    /// Fills the inside with the colour of a button's face.
    bool Filled() const { return filled_; }
    void SetFilled(bool filled);

    /// Takes the colours of a push button's edge in place of a window's.
    bool Soft() const { return soft_; }
    void SetSoft(bool soft);

protected:
    void Paint() override;

private:
    TRYXDrawEdgeStyle style_ = TRYXDrawEdgeStyle::esEdge;
    TRYXEdgeStyle edgeStyle_ = TRYXEdgeStyle::etEtched;
    TRYXFrameSides frameSides_ = kAllFrameSides;
    TRYXDiagonalStyle diagonalStyle_ = TRYXDiagonalStyle::dsEndBottomLeft;
    TRYXBorderStyle standardStyle_ = TRYXBorderStyle::lsSingleLowered;
    bool filled_ = false;
    bool soft_ = false;
};

}  // namespace ryx
