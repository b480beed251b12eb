#include <ryx/controls/graphic/text_effects/transformed_text.h>

#include <ryx/controls/graphic/text_effects/heading.h>
#include <ryx/platform/graphics/gdi.h>

#include <string>
#include <vector>

namespace ryx {
namespace {

using enum TRYXLetterPath;
using enum TRYXPerspective;
using enum TRYXThreeDStyle;
using enum TRYXTransLabelAttributes;
using enum TRYXTransLabelTypes;

/// Tilts are in tenths of a degree, and the lifts of `Factor` in tenths of a pixel.
constexpr int kTenths = 10;

/// Of the first letter of an arch.
constexpr int kArchTilt = 10 * kTenths;

/// A letter that lies on its side moves forward by its height divided by this, to keep clear of the one before.
constexpr long double kHeightPerTiltShift = 2.5L;

/// Larger than any screen, and small enough for sums of a few.
int Bounded(int measure) {
    constexpr int kMax = 1 << 20;
    return std::clamp(measure, -kMax, kMax);
}

/// Radians anticlockwise from the right to the top of the letters.
float UpwardAngle(const TRYXFxCaption& fx) {
    return static_cast<float>(TRYXHeading::Radians(fx.Angle()) + TRYXHeading::kQuarterTurn);
}

TRYXHeading Forward(const TRYXFxCaption& fx) {
    return TRYXHeading(TRYXHeading::kQuarterTurn - UpwardAngle(fx));
}

/// The direction of the baseline, turned anticlockwise by `degrees`.
TRYXHeading Turned(const TRYXFxCaption& fx, int degrees) {
    return TRYXHeading(static_cast<float>(TRYXHeading::Radians(-fx.Angle() - degrees)));
}

int ExtrusionOf(const TRYXTextTransform& transform) {
    return transform.Attributes.Contains(taPerspective) ? Bounded(transform.PerspectiveDepth) : 0;
}

bool HasEqualLetters(const TRYXTextTransform& transform) {
    return transform.Attributes.Contains(taEqualLetters) && IsOneOf(transform.Type, tmWave, tmNone);
}

/// Where a path puts a letter, and the tilt that it has there.
struct TPose {
    TPoint Origin;
    int Tilt = 0;
};

/// `shrinkage` is how many points the letter is smaller than the font.
TPose PoseOnPath(const TRYXTextTransform& transform, float upwardAngle, int number, int length, TPoint pen,
                 int shrinkage) {
    const long double factor = Bounded(transform.Factor);
    const TRYXHeading upward(-upwardAngle);
    switch (const TRYXLetterPath path = RYXLetterPath(transform.Type)) {
        case MiddleLine: {
            const int lift = shrinkage / 2;
            return {TRYXHeading(upwardAngle).Step(pen, -lift)};
        }
        case Arrow: {
            const int steps = number < length - number ? number : length - number;
            return {TRYXHeading(-TRYXHeading::kQuarterTurn).Step(pen, steps * factor)};
        }
        case Wave: {
            const long double phase = number;
            return {upward.Step(pen, std::sin(phase) * (factor / kTenths)), Round(std::cos(phase) * factor)};
        }
        case Arch:
        case Sag: {
            const long double step = std::numbers::pi_v<long double> / std::max(length - 1, 1);
            const long double phase = static_cast<float>(step * (number - 1));
            const long double lift = std::sin(phase) * factor / kTenths;
            return {upward.Step(pen, path == Arch ? lift : -lift), Round(std::cos(phase) * kArchTilt)};
        }
        default: return {pen};
    }
}

int EscapementOf(const TRYXTextTransform& transform, const TRYXFxCaption& fx, int tilt) {
    const int following = transform.Attributes.Contains(taAutoToggled) ? tilt + kTenths * fx.Angle() : 0;
    return following + (transform.Attributes.Contains(taToggled) ? kTenths * Bounded(transform.Toggle) : 0);
}

int TiltShift(long double tilt, int height) {
    const long double lean = std::cos(TRYXHeading::Radians(tilt / kTenths) + TRYXHeading::kQuarterTurn);
    return std::abs(Round(lean * height / kHeightPerTiltShift));
}

/// While it lasts, the canvas draws from the baseline, with the spacing of a caption.
class [[nodiscard]] TLetterMode {
public:
    TLetterMode(TCanvas& canvas, const TRYXFxCaption& fx)
        : alignment_(canvas.Handle(), SetTextAlign, TA_BASELINE),
          tracing_(canvas.Handle(), SetTextCharacterExtra, Bounded(fx.Tracing())) {}

private:
    TDCSetting<UINT> alignment_;
    TDCSetting<int> tracing_;
};

/// The letters of a text, placed by a pen that starts at the origin.
struct TLine {
    std::vector<TRYXPlacedLetter> Letters;
    TPoint End;             ///< Of the pen.
    long double Width = 0;  ///< Along the baseline.
};

TSize WidestAndTallest(TCanvas& canvas, std::string_view text) {
    TSize most;
    for (const char& letter : text) {
        const TSize size = canvas.TextExtent({&letter, 1});
        most = {std::max(most.Width, size.Width), std::max(most.Height, size.Height)};
    }
    return most;
}

TLine LayOut(TCanvas& canvas, const TFont& font, const TRYXFxCaption& fx, std::string_view text,
             const TRYXTextTransform& transform) {
    canvas.Font().Assign(font);
    const TSize widest = HasEqualLetters(transform) ? WidestAndTallest(canvas, text) : TSize();
    const TRYXHeading forward = Forward(fx);
    TLine line;
    for (int number = 1; number <= std::ssize(text); ++number) {
        const TRYXPlacedLetter letter = CalcPosAndSize(canvas, font, fx, text, transform, number, line.End, widest);
        line.End = forward.Step(line.End, letter.Size.Width);
        line.Width += letter.Size.Width;
        line.Letters.push_back(letter);
    }
    return line;
}

/// The room that a text takes across its baseline.
struct TBand {
    int Height = 0;
    int Baseline = 0;  ///< From the bottom.

    void Widen(int above, int below) {
        Height += above + below;
        Baseline += below;
    }
};

TBand BandOfPath(const TRYXTextTransform& transform) {
    const int factor = Bounded(transform.Factor);
    const long double lift = static_cast<long double>(factor) / kTenths;
    switch (RYXLetterPath(transform.Type)) {
        case Wave: return {Round(2 * lift), factor / kTenths};
        case Sag: return {Round(lift), factor / kTenths};
        case Arch:
        case Arrow: return {Round(lift), 0};
        default: return {};
    }
}

/// How far the shadow of a sunken or raised text moves it forward.
int ShadowLead(const TRYXFxCaption& fx) {
    return IsOneOf(fx.Style(), tdSunkenShadow, tdRaisedShadow) ? fx.ShadowDepth() : 0;
}

TBand BandOf(const TRYXTextTransform& transform, const TRYXFxCaption& fx, int textHeight) {
    TBand band = BandOfPath(transform);
    band.Widen(textHeight - textHeight / 4, textHeight / 4);
    const int extrusion = ExtrusionOf(transform);
    transform.Perspective == tpBird ? band.Widen(0, extrusion) : band.Widen(extrusion, 0);
    band.Widen(ShadowLead(fx), fx.Style() == tdShadow ? fx.ShadowDepth() : 0);
    return band;
}

/// Where the pen starts, for the turned box round the text to stand in the bottom left corner of `rect`.
TPoint StartIn(const TRect& rect, const TRYXFxCaption& fx, long double width, const TBand& band) {
    const long double angle = TRYXHeading::Radians(fx.Angle());
    TPoint corner = TRYXHeading(-angle).Step({rect.Left, rect.Bottom}, ShadowLead(fx));
    int left = rect.Left;
    int bottom = INT_MIN;
    for (const int side : {0, 90, 180, 270}) {
        corner = Turned(fx, side).Step(corner, side % 180 == 0 ? width : band.Height);
        left = std::min(left, corner.X);
        bottom = std::max(bottom, corner.Y);
    }

    TPoint start = Turned(fx, 90).Step(corner, band.Baseline) + TPoint(rect.Left - left, rect.Bottom - bottom);
    const long double lead = std::cos(angle) * ShadowLead(fx);
    if (rect.Left > start.X - lead) start.X += Round(lead);
    return start;
}

void DrawCopy(TCanvas& canvas, char letter, TPoint origin, TColor color) {
    canvas.Font().SetColor(color);
    canvas.TextOut(origin.X, origin.Y, {&letter, 1});
}

/// Leaves out the copies whose origin lies above or below `reach`.
void DrawExtrusion(TCanvas& canvas, char letter, TPoint origin, const TRYXTextTransform& transform,
                   const TRect& reach) {
    const int depth = ExtrusionOf(transform);
    const int top = transform.Perspective == tpBird ? origin.Y + 1 : origin.Y - depth;
    for (int y = std::max(top, reach.Top); y < std::min(top + depth, reach.Bottom); ++y)
        DrawCopy(canvas, letter, {origin.X, y}, clBlack);
}

void DrawEffect(TCanvas& canvas, char letter, TPoint origin, const TRYXFxCaption& fx) {
    const auto drawLight = [&](int by) { DrawCopy(canvas, letter, origin + TPoint(by, by), fx.LightColor()); };
    const auto drawShadow = [&](int by) { DrawCopy(canvas, letter, origin + TPoint(by, by), fx.ShadowColor()); };
    const int light = fx.LightDepth();
    const int shadow = fx.ShadowDepth();
    switch (fx.Style()) {
        case tdNone: return;
        case tdSunken: return drawLight(light);
        case tdRaised: return drawLight(-light);
        case tdShadow: return drawShadow(shadow);
        case tdSunkenShadow:
        case tdPColorSunken: drawShadow(-shadow - light); return drawLight(light);
        case tdRaisedShadow:
        case tdPColorRaised: drawShadow(shadow - light); return drawLight(-light);
    }
}

}  // namespace

TRYXPlacedLetter CalcPosAndSize(TCanvas& canvas, const TFont& font, const TRYXFxCaption& fx, std::string_view text,
                                const TRYXTextTransform& transform, int number, TPoint pen, TSize widest) {
    const int length = static_cast<int>(text.size());
    // A font whose height includes its leading has a negative size.
    const int fontSize = std::abs(Bounded(font.Size()));
    const std::optional<int> points = RYXLetterPoints(transform.Type, fontSize, number, length);
    const TPose pose =
        PoseOnPath(transform, UpwardAngle(fx), number, length, pen, fontSize - points.value_or(fontSize));

    canvas.Font().Assign(font);
    if (points) canvas.Font().SetSize(font.Size() < 0 ? -*points : *points);
    LOGFONTA description = font.LogFont();
    description.lfHeight = canvas.Font().Height();
    description.lfEscapement = EscapementOf(transform, fx, pose.Tilt);
    canvas.Font().SetLogFont(description);

    TSize size = widest;
    if (!HasEqualLetters(transform)) {
        size = canvas.TextExtent(text.substr(number - 1, 1));
        size.Width += ExtrusionOf(transform);
    }
    const int shift = TiltShift(description.lfEscapement - kTenths * fx.Angle(), size.Height);
    return {description, Forward(fx).Step(pose.Origin, shift), size};
}

void SpecialTextOut(TCanvas& canvas, const TRect& rect, const TFont& font, const TRYXFxCaption& fx,
                    std::string_view text, const TRYXTextTransform& transform) {
    if (text.size() < 2) return;
    std::string letters(text);
    if (transform.Invert) std::ranges::reverse(letters);

    const TLetterMode mode(canvas, fx);
    canvas.Font().Assign(font);
    const TBand band = BandOf(transform, fx, canvas.TextHeight(letters));
    const TLine line = LayOut(canvas, font, fx, letters, transform);
    const TPoint start = StartIn(rect, fx, line.Width, band);
    const TRect visible = canvas.ClipRect();

    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const TRYXPlacedLetter& letter = line.Letters[i];
        const TPoint origin = start + letter.Origin;
        // At no tilt does a letter lie further from its origin than twice its height.
        const int margin = 2 * letter.Size.Height + fx.LightDepth() + fx.ShadowDepth();
        const TRect reach = visible.Inflated(margin, margin);
        if (origin.X < reach.Left || origin.X > reach.Right) continue;

        canvas.Font().SetLogFont(letter.Font);
        DrawExtrusion(canvas, letters[i], origin, transform, reach);
        DrawEffect(canvas, letters[i], origin, fx);
        DrawCopy(canvas, letters[i], origin, font.Color());
    }
}

TRect CalcSize(TCanvas& canvas, const TFont& font, const TRYXFxCaption& fx, std::string_view text,
               const TRYXTextTransform& transform) {
    const TLetterMode mode(canvas, fx);
    const TLine line = LayOut(canvas, font, fx, text, transform);
    int tallest = 0;
    int rise = std::abs(line.End.Y);
    for (const TRYXPlacedLetter& letter : line.Letters) {
        tallest = std::max(tallest, letter.Size.Height);
        rise = std::max(rise, std::abs(letter.Origin.Y));
    }

    int width = line.End.X != 0 ? line.End.X : tallest;
    if (HasEqualLetters(transform)) width = Bounded(Trunc(line.Width));
    const TPoint across = TRYXHeading(UpwardAngle(fx)).Step({}, tallest);
    return {0, 0, std::abs(across.X) + std::abs(width), std::abs(across.Y) + rise};
}

}  // namespace ryx
