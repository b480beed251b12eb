#pragma once

#include <ryx/controls/graphic/shapes/line_route.h>
#include <ryx/controls/graphic/shapes/line_sign.h>
#include <ryx/foundation/controls/ryx_graphic_control.h>

namespace ryx {

/// A connector of a technical drawing: a straight, angled or curved line across the control, with signs at its ends.
class RYX_API TRYXTechnicalLine : public TRYXGraphicControl {
    RYX_CLASS(TRYXTechnicalLine, TRYXGraphicControl)
    static void Describe(TClassBuilder<TRYXTechnicalLine>&);

public:
    explicit TRYXTechnicalLine(const TInit& init);

    TRYXTechnicalLineTypes LineType() const { return lineType_; }
    void SetLineType(TRYXTechnicalLineTypes type);

    /// Whether a new `LineType` turns the signs that are arrows along the route.
    bool Arrowed() const { return arrowed_; }
    void SetArrowed(bool arrowed);

    /// The pen of the line and of the signs.
    TPen& LineSettings() { return lineSettings_; }
    const TPen& LineSettings() const { return lineSettings_; }
    void SetLineSettings(const TPen& pen) { lineSettings_.Assign(pen); }

    /// Which of the two signs are drawn.
    TRYXSignPlaces SignPlaces() const { return signPlaces_; }
    void SetSignPlaces(TRYXSignPlaces places);
    TRYXLineEndings LineStartSign() const { return lineStartSign_; }
    void SetLineStartSign(TRYXLineEndings sign);
    TRYXLineEndings LineEndingsign() const { return lineEndingsign_; }
    void SetLineEndingsign(TRYXLineEndings sign);

    /// The side of a sign's square.
    int SignSize() const { return signSize_; }
    void SetSignSize(int size);

    /// Of the closed signs. `clNone` leaves them hollow.
    TColor FillColor() const { return fillColor_; }
    void SetFillColor(TColor color);

    /// The shadow falls to the right and downward, and the route shrinks to make room for it.
    bool ShadowVisible() const { return shadowVisible_; }
    void SetShadowVisible(bool visible);
    int ShadowDepth() const { return shadowDepth_; }
    void SetShadowDepth(int depth);
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor color);

    bool GetEmpty() const override { return false; }

protected:
    void Paint() override;

private:
    void DrawRoute(const TRect& inside);
    void DrawPiece(const TRYXRoutePiece& piece, TPoint origin, TColor lineColor, TColor fillColor);

    TPen lineSettings_;
    TRYXTechnicalLineTypes lineType_ = TRYXTechnicalLineTypes::lsStraightLeftToRight;
    TRYXSignPlaces signPlaces_ = TRYXSignPlaces::spEnd;
    TRYXLineEndings lineStartSign_ = TRYXLineEndings::leNothing;
    TRYXLineEndings lineEndingsign_ = TRYXLineEndings::leClosedArrowRight;
    int signSize_ = 40;
    int shadowDepth_ = 6;
    TColor fillColor_ = clNone;
    TColor shadowColor_ = clBtnShadow;
    bool shadowVisible_ = false;
    bool arrowed_ = false;
};

}  // namespace ryx
