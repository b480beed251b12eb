#include <ryx/foundation/drawing/button_drawing.h>

#include <ryx/foundation/core/ryx_application.h>
#include <ryx/foundation/drawing/frame.h>
#include <ryx/platform/ui/screen.h>

namespace ryx {
namespace {

using enum TRYXBorderStyle;
using enum TRYXButtonState;
using enum TRYXFaceFlag;
using enum TRYXUserButtonStyle;

constexpr int kContentInset = 3;

TRect Shrunk(const TRect& rect, int amount = 1) {
    return rect.Inflated(-amount, -amount);
}

TRYXUserButtonStyle Resolved(TRYXUserButtonStyle style) {
    if (style != ubsAutoDetect) return style;
    return NewStyleControls() ? ubsWin40 : ubsWin31;
}

/// One painting of a face.
class TFacePainter {
public:
    TFacePainter(TCanvas& canvas, TRYXUserButtonStyle style, TRYXButtonState state, TRYXFaceFlags flags, TColor color)
        : canvas_(canvas), style_(Resolved(style)), state_(state), flags_(flags), color_(color) {}

    TRect Paint(TRect rect) {
        if (HasFace()) Fill(rect);
        if (!Pressed() && flags_.ContainsAny({ffFocused, ffDarkFrame})) {
            DrawDarkFrame(rect, flags_.Contains(ffFillMiddle) ? BF_MIDDLE : 0);
            rect = Shrunk(rect);
        }
        DrawFrame(rect);
        // A pattern left in the brush would outlast the colours that later drawing sets.
        if (Checkered()) canvas_.Brush().Set(color_, TBrushStyle::bsSolid);

        if (style_ == ubsWin31) rect = Shrunk(rect);
        const int shift = Pressed() ? 1 : 0;
        if (flags_.Contains(ffFocused)) {
            canvas_.Brush().SetStyle(TBrushStyle::bsSolid);
            canvas_.DrawFocusRect(Shrunk(rect, kContentInset + shift));
        }
        return Shrunk(rect, kContentInset).Moved(shift, shift);
    }

private:
    bool Pressed() const { return RYXIsPressed(state_); }
    bool HasFace() const { return !IsOneOf(style_, ubsExplorer, ubsExplorerColored); }
    bool IsFlat() const { return !IsOneOf(style_, ubsWin31, ubsWin40, ubsIDE, ubsIntegrated); }
    bool Checkered() const {
        return HasFace() && state_ == bsOptionSet && !(IsFlat() && flags_.Contains(ffLatchPlain));
    }

    void Edge(const TRect& rect, UINT edge, UINT sides) {
        RECT box = rect;
        DrawEdge(canvas_.Handle(), &box, edge, sides);
    }

    void Outline(const TRect& rect, TColor color) {
        canvas_.Pen().SetColor(color);
        canvas_.Rectangle(rect);
    }

    void Lines(std::initializer_list<TPoint> points, TColor color) {
        canvas_.Pen().SetColor(color);
        canvas_.Polyline(points);
    }

    void Fill(const TRect& rect) {
        if (Checkered()) {
            canvas_.Brush().SetBitmap(&RYXApplication().GetBrushBitmap(color_));
        } else {
            canvas_.Brush().Set(color_, TBrushStyle::bsSolid);
        }
        canvas_.FillRect(rect);
    }

    /// Only the outermost dark frame has its corners cut.
    void DrawDarkFrame(const TRect& rect, UINT fill) {
        Edge(rect, BDR_SUNKENOUTER, BF_SOFT | BF_TOPLEFT | fill);
        Edge(rect, BDR_RAISEDOUTER, BF_BOTTOMRIGHT);
        if (style_ != ubsWin31 || !flags_.Contains(ffCutCorners)) return;
        flags_.Exclude(ffCutCorners);
        for (const int y : {rect.Top, rect.Bottom - 1}) {
            for (const int x : {rect.Left, rect.Right - 1}) canvas_.SetPixel(x, y, clBtnFace);
        }
    }

    void DrawFrame(const TRect& rect) {
        const bool speed = flags_.Contains(ffSpeedFrame);
        switch (style_) {
            case ubsWin31: return DrawWin31Frame(rect);
            case ubsWin40: return speed ? DrawWin40Frame(rect) : DrawIDEFrame(rect);
            case ubsIDE: return speed ? DrawFlatIDEFrame(rect) : DrawIDEFrame(rect);
            case ubsIntegrated: return DrawIntegratedFrame(rect);
            default: return DrawFlatFrame(rect);
        }
    }

    void DrawWin31Frame(const TRect& rect) {
        DrawDarkFrame(rect, 0);
        if (Pressed()) return Edge(Shrunk(rect), BDR_SUNKENINNER, BF_TOPLEFT);
        Edge(Shrunk(rect), BDR_RAISEDINNER, BF_RECT);
        Edge(Shrunk(rect, 2), BDR_RAISEDINNER, BF_RECT);
    }

    void DrawWin40Frame(TRect rect) {
        if (Pressed() && flags_.Contains(ffSunkenEdge)) return Edge(rect, EDGE_SUNKEN, BF_RECT);
        RYXDrawStdFrame(canvas_, rect, Pressed() ? lsLowered : lsRaisedspb);
    }

    void DrawIDEFrame(TRect rect) {
        if (!Pressed()) return RYXDrawStdFrame(canvas_, rect, lsRaisedspb);
        canvas_.Pen().SetStyle(TPenStyle::psSolid);
        Outline(rect, clBlack);
        Outline(Shrunk(rect), clGray);
        canvas_.Pen().SetColor(clBlack);
    }

    void DrawFlatIDEFrame(const TRect& rect) {
        canvas_.Pen().SetStyle(TPenStyle::psSolid);
        canvas_.Brush().Set(color_, TBrushStyle::bsClear);
        Outline(rect, clBlack);
        const TRect inner = Shrunk(rect);
        if (Pressed()) {
            Lines({inner.TopLeft(), {inner.Right, inner.Top}}, clGray);
            Lines({inner.TopLeft(), {inner.Left, inner.Bottom}}, clGray);
        } else {
            Edge(inner, BDR_RAISEDINNER, BF_RECT);
        }
    }

    void DrawFlatFrame(TRect rect) {
        if (!Pressed() && state_ != bsMouseOver) {
            if (HasFace()) canvas_.FillRect(rect);
            return;
        }
        if (IsOneOf(style_, ubsIDEFlat, ubsNavigator)) {
            canvas_.Rectangle(rect);
            rect = Shrunk(rect);
        }
        Edge(rect, Pressed() ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    }

    void DrawIntegratedFrame(const TRect& rect) {
        if (Pressed()) return Outline(rect, clGray);
        const auto [left, top, right, bottom] = rect;
        Outline(rect, clBlack);
        Lines({{right - 2, top}, {left, top}, {left, bottom - 1}}, clBtnFace);
        Outline(Shrunk(rect), clWhite);
        Lines({{right - 2, top + 1}, {right - 2, bottom - 2}, {left, bottom - 2}}, clGray);
    }

    TCanvas& canvas_;
    TRYXUserButtonStyle style_;
    TRYXButtonState state_;
    TRYXFaceFlags flags_;
    TColor color_;
};

}  // namespace

TRect RYXDrawBtnFace(TCanvas& canvas, const TRect& rect, TRYXUserButtonStyle style, TRYXButtonState state,
                     TRYXFaceFlags flags, TColor color) {
    return TFacePainter(canvas, style, state, flags, color).Paint(rect);
}

}  // namespace ryx
