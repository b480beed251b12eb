#include <ryx/foundation/styles/text_drawing.h>

#include <ryx/foundation/base/rotation.h>
#include <ryx/foundation/drawing/font_queries.h>
#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/numbers.h>

#include <cmath>
#include <numbers>

namespace ryx {
namespace {

using enum TRYXDisabledStyle;
using enum TRYXDrawTextStyle;
using enum TRYXThreeDStyle;

/// Wider than any screen shows two letters, and small enough for the width of a text to fit an integer.
constexpr int kMaxTracing = 8192;
constexpr int kEscapementPerDegree = 10;
constexpr long double kRadiansPerDegree = std::numbers::pi_v<long double> / 180;

int TracingOf(const TRYX3DCaption* caption) {
    return caption ? std::clamp(caption->Tracing(), -kMaxTracing, kMaxTracing) : 0;
}

int DepthOf(const TRYX3DCaption* caption) {
    return caption ? caption->EffectDepth() : 0;
}

/// Applies the letter spacing of a caption for a scope. Most have none, and then cost no call.
class [[nodiscard]] TTracingScope {
public:
    TTracingScope(TCanvas& canvas, const TRYX3DCaption* caption) {
        if (const int tracing = TracingOf(caption)) setting_.emplace(canvas.Handle(), SetTextCharacterExtra, tracing);
    }

private:
    std::optional<TDCSetting<int>> setting_;
};

struct TTextLook {
    TRYXThreeDStyle Effect;
    TColor Color;
};

TTextLook LookOf(const TCanvas& canvas, const TRYX3DCaption& caption, TRYXDrawTextStyles styles) {
    const TRYXDisabledStyle disabled = caption.DisabledStyle();
    if (styles.Contains(dtEnabled) || disabled == dsNone) {
        const bool likeBackground = IsOneOf(caption.Style(), tdPColorSunken, tdPColorRaised);
        return {caption.Style(), likeBackground ? canvas.Brush().Color() : canvas.Font().Color()};
    }
    const bool sunken = disabled == ds3d || (disabled == dsAuto && styles.Contains(dt3DDisabled));
    return {sunken ? tdSunken : caption.Style(), clGrayText};
}

/// Calls `draw` with the diagonal offset and the colour of each copy of the text, the hindmost first.
template <class Draw>
void DrawCopies(const TRYX3DCaption& caption, const TTextLook& look, Draw draw) {
    const int light = caption.LightDepth();
    const int shadow = caption.ShadowDepth();
    switch (look.Effect) {
        case tdNone: return draw(0, look.Color);
        case tdSunken: draw(light, caption.LightColor()); return draw(0, look.Color);
        case tdRaised: draw(0, caption.LightColor()); return draw(light, look.Color);
        case tdShadow: draw(shadow, caption.ShadowColor()); return draw(0, look.Color);
        case tdSunkenShadow:
        case tdPColorSunken:
            draw(0, caption.ShadowColor());
            draw(light + shadow, caption.LightColor());
            return draw(shadow, look.Color);
        case tdRaisedShadow:
        case tdPColorRaised:
            draw(light + shadow, caption.ShadowColor());
            draw(0, caption.LightColor());
            return draw(light, look.Color);
    }
}

void Turn(TFont& font, TRYXAngle angle) {
    LOGFONTA description = font.LogFont();
    description.lfEscapement = angle * kEscapementPerDegree;
    font.SetLogFont(description);
}

TRect Enlarged(const TRect& rect, int amount) {
    return {rect.Left, rect.Top, rect.Right + amount, rect.Bottom + amount};
}

TRect MeasureLevel(TCanvas& canvas, std::string_view text, const TRYX3DCaption* caption, const TRect& rect,
                   const TRYXTextFormat& format) {
    UINT flags = format.Flags | DT_CALCRECT | DT_EXPANDTABS;
    if (format.WordBreak) flags |= DT_WORDBREAK;
    if (!format.ShowAccel) flags |= DT_NOPREFIX;
    const bool blank = text.empty() || (format.ShowAccel && text == "&");
    const TTracingScope tracing(canvas, caption);
    return Enlarged(canvas.DrawText(blank ? " " : text, rect, flags), DepthOf(caption));
}

TSize TracedExtent(TCanvas& canvas, std::string_view text, const TRYX3DCaption& caption) {
    const TTracingScope tracing(canvas, &caption);
    return canvas.TextExtent(text);
}

std::uint16_t AsPosition(int position) {
    return static_cast<std::uint16_t>(std::clamp(position, 0, int{UINT16_MAX}));
}

/// Also moves the start of the text to where its centre comes to lie at the centre of the result.
TRect MeasureTurned(TCanvas& canvas, std::string_view text, TRYXFxCaption& caption) {
    const TSize line = TracedExtent(canvas, text, caption);
    const int depth = caption.EffectDepth();
    TRect bounds = Enlarged(TRect(line), depth);
    RYXCalcRotRect(bounds, caption.Angle());

    const long double sine = std::sin(caption.Angle() * kRadiansPerDegree);
    const long double cosine = std::cos(caption.Angle() * kRadiansPerDegree);
    const TPoint half = TRect(line).Center();
    const TPoint center = bounds.Center();
    const int lead = std::max(0, depth / 2 - 1);
    caption.SetPosX(AsPosition(Round(center.X - half.X * cosine - half.Y * sine) - lead));
    caption.SetPosY(AsPosition(Round(center.Y + half.X * sine - half.Y * cosine) - lead));
    return bounds;
}

}  // namespace

void RYXDrawTextExt(TCanvas& canvas, std::string_view text, const TRYX3DCaption* caption, const TRect& rect, UINT flags,
                    TRYXDrawTextStyles styles, const std::optional<TRect>& clipRect) {
    if (text.empty() || rect.Empty()) return;
    if (!caption) {
        canvas.DrawText(text, rect, flags);
        return;
    }

    std::optional<TClipScope> clip;
    if (styles.Contains(dtClip)) clip.emplace(canvas.Handle(), clipRect.value_or(rect));

    const TTextLook look = LookOf(canvas, *caption, styles);
    const auto* fx = dynamic_cast<const TRYXFxCaption*>(caption);
    const bool turned = fx && fx->Angle() != 0;
    const TPoint start = rect.TopLeft() + (fx ? TPoint(fx->PosX(), fx->PosY()) : TPoint());
    const TRect area(start.X, start.Y, rect.Right - caption->EffectDepth(look.Effect), rect.Bottom);

    if (turned) Turn(canvas.Font(), fx->Angle());
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    const TTracingScope tracing(canvas, caption);
    DrawCopies(*caption, look, [&](int offset, TColor color) {
        canvas.Font().SetColor(color);
        if (turned) return canvas.TextOut(start.X + offset, start.Y + offset, text);
        canvas.DrawText(text, area.Moved(offset, offset), flags);
    });
}

void RYXDrawText(TCanvas& canvas, std::string_view text, const TRYX3DCaption* caption, const TRect& rect, UINT flags) {
    RYXDrawTextExt(canvas, text, caption, rect, flags, {dtEnabled});
}

TRect RYXMeasureText(TCanvas& canvas, std::string_view text, TRYX3DCaption* caption, const TRect& rect,
                     const TRYXTextFormat& format, int extra) {
    const int margins = 2 * (extra + 1);
    if (auto* fx = dynamic_cast<TRYXFxCaption*>(caption)) {
        if (fx->Angle() != 0) return Enlarged(MeasureTurned(canvas, text, *fx), margins);
        fx->SetPosXY(0, 0);
    }
    return Enlarged(MeasureLevel(canvas, text, caption, rect, format), margins);
}

TRect RYXDrawTextCalc(std::string_view text, TRYX3DCaption* caption, const TRect& rect, const TFont& font,
                      const TRYXTextFormat& format, int extra) {
    const TScreenDC screen;
    TCanvas canvas(screen);
    canvas.Font().Assign(font);
    return RYXMeasureText(canvas, text, caption, rect, format, extra);
}

TRect RYXDrawTextCalcExt(TCanvas& canvas, std::string_view text, TRYX3DCaption* caption, const TRect& rect,
                         const TFont& font, const TRYXTextFormat& format, int extra) {
    canvas.Font().Assign(font);
    return RYXDrawTextCalc(text, caption, rect, font, format, extra);
}

TRect RYXAlignTextRect(TRYXAlignment alignment, std::string_view text, TRYX3DCaption* caption, const TRect& frame,
                       const TFont& font, const TRYXTextFormat& format) {
    const TRect available(frame.Left, frame.Top, frame.Right - 1, frame.Bottom);
    return RYXAlignRect(alignment, RYXDrawTextCalc(text, caption, available, font, format), frame);
}

int RYXGet3DTextWidth(std::string_view text, const TRYX3DCaption* caption, const TFont& font) {
    return caption ? RYXGetTextExtent(text, font, TracingOf(caption)).Width + caption->EffectDepth() : 0;
}

int RYXGet3DTextHeight(const TRYX3DCaption* caption, const TFont& font) {
    return RYXGetFontHeight(font) + DepthOf(caption);
}

}  // namespace ryx
