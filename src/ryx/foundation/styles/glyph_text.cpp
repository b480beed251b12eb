/*
 * Arranges a text, a glyph and an optional drop-down arrow as one block, draws them and returns a
 * focus rectangle. Both parts are first measured at the origin, and the one beside the arrow is
 * widened for it. Arrange then sets them side by side or one above the other, and Place moves the
 * block into the target rectangle. Drawing and the focus rectangle use the final positions, so the
 * steps must keep this order.
 */
#include <ryx/foundation/styles/glyph_text.h>

#include <ryx/foundation/drawing/blit.h>
#include <ryx/foundation/drawing/frame.h>

#include <algorithm>
#include <cstdlib>

namespace ryx {
namespace {

using enum TRYXArrowPosition;
using enum TRYXDrawTextStyle;
using enum TRYXTextArrange;

/// Far beyond any screen, yet sums of such distances fit an integer.
constexpr int kMaxDistance = 1 << 20;

// Cuts a distance to 1,048,576 either way, so that extreme offsets, spacings or indents can be
// added up without overflow.
int Bounded(int distance) {
    return std::clamp(distance, -kMaxDistance, kMaxDistance);
}

/// The room of the two parts. That of the part with the arrow includes it.
struct TParts {
    TRect Text;
    TRect Glyph;
};

/// The drop-down arrow of a layout.
class TArrow {
public:
    // Empty for a layout that is no button layout, or whose arrow is off. The result refers to the
    // layout and must not outlive it.
    static std::optional<TArrow> Of(const TRYXGlyphTextLayout& layout) {
        const auto* button = dynamic_cast<const TRYXButtonLayout*>(&layout);
        if (!button || !button->Arrow()) return std::nullopt;
        return TArrow(*button);
    }

    bool BesideText() const { return IsOneOf(layout_.ArrowPosition(), apRightText, apLeftText); }

    // The room is added on the right even for an arrow on the left; MakeWay later shifts the part
    // instead. Size 3 with indent 3 gives a width of 5 and a room of 8.
    void Widen(TParts& parts) const { PartIn(parts).Right += Room(); }

    /// Moves a part that has the arrow on its left out of the way.
    void MakeWay(TParts& parts) const {
        if (OnLeft()) PartIn(parts) = PartIn(parts).Moved(Room(), 0);
    }

    void Draw(TCanvas& canvas, const TRect& part, bool wordBreak, bool enabled) const {
        // Half the height above the centre: size 3 starts one pixel above it.
        const int size = layout_.ArrowSize();
        RYXDrawTriangle(canvas, Left(part, wordBreak), part.Center().Y - size / 2, size, layout_.ArrowColor(), true,
                        enabled);
    }

private:
    explicit TArrow(const TRYXButtonLayout& layout) : layout_(layout) {}

    bool OnLeft() const { return IsOneOf(layout_.ArrowPosition(), apLeftText, apLeftGlyph); }
    int Width() const { return 2 * layout_.ArrowSize() - 1; }
    int Room() const { return Width() + Bounded(layout_.ArrowIndent()); }
    TRect& PartIn(TParts& parts) const { return BesideText() ? parts.Text : parts.Glyph; }

    int Left(const TRect& part, bool wordBreak) const {
        // MakeWay has already moved the part by Room(), so this is where the part began before.
        if (OnLeft()) return part.Left - Room();
        if (!BesideText()) return part.Right - Width();
        // With size 3 the arrow starts 6 pixels before the right edge, or 4 with word break.
        return part.Right - (wordBreak ? layout_.ArrowSize() : Width()) - 1;
    }

    const TRYXButtonLayout& layout_;
};

/// Moves the parts from the origin to their places in the block, and returns its size.
TSize Arrange(TParts& parts, TRYXTextArrange arrange, int spacing) {
    // Take a text of 40 by 13, a glyph of 16 by 16, taRight and a spacing of 4. The height is 16,
    // the glyph stays at (0, 0), the text moves to (20, 1) and the block is 60 by 16.
    const TSize text = parts.Text.Size();
    const TSize glyph = parts.Glyph.Size();
    const bool textFirst = IsOneOf(arrange, taLeft, taLeftTop, taTop, taTopLeft);
    // For the other four values the glyph keeps to the top or left edge. The text is centred in
    // either case.
    const bool glyphCentered = IsOneOf(arrange, taLeft, taRight, taTop, taBottom);

    if (IsOneOf(arrange, taLeft, taLeftTop, taRight, taRightTop)) {
        const int height = std::max(text.Height, glyph.Height);
        parts.Text = parts.Text.Moved(textFirst ? 0 : glyph.Width + spacing, (height - text.Height) / 2);
        parts.Glyph =
            parts.Glyph.Moved(textFirst ? text.Width + spacing : 0, glyphCentered ? (height - glyph.Height) / 2 : 0);
        return {text.Width + spacing + glyph.Width, height};
    }
    // The same with the axes exchanged: the parts are stacked, and the wider one sets the width.
    const int width = std::max(text.Width, glyph.Width);
    parts.Text = parts.Text.Moved((width - text.Width) / 2, textFirst ? 0 : glyph.Height + spacing);
    parts.Glyph =
        parts.Glyph.Moved(glyphCentered ? (width - glyph.Width) / 2 : 0, textFirst ? text.Height + spacing : 0);
    return {width, text.Height + spacing + glyph.Height};
}

void Place(TParts& parts, TSize block, const TRect& rect, const TRYXGlyphTextLayout& layout, bool autoSize) {
    TPoint corner(Bounded(layout.OffsetX()), Bounded(layout.OffsetY()));
    // With autoSize the rectangle plays no part, and the corner is just the offsets.
    if (!autoSize) corner = corner + RYXAlignRect(layout.Alignment(), TRect(block), rect).TopLeft();
    // The text was measured with a margin of one pixel for each side.
    parts.Text = parts.Text.Moved(autoSize ? corner : corner + TPoint(1, 1));
    parts.Glyph = parts.Glyph.Moved(corner);
}

UINT TextFlags(const TRYXTextFormat& format, TRYXAlignment alignment) {
    UINT flags = format.Flags | DT_EXPANDTABS | DT_WORDBREAK;
    // Unwrapped text has a rectangle of its own size, which Place has aligned already. Wrapped
    // lines can be shorter than theirs and need the alignment again.
    if (format.WordBreak) flags |= RYXAlignFlags(alignment);
    if (!format.ShowAccel) flags |= DT_NOPREFIX;
    return flags;
}

void DrawGlyph(TCanvas& canvas, const TRect& rect, const TRYXGlyphSource& glyph) {
    TRYXBlitMode mode;
    // A mask wins over the transparent colour. With Transparent false the mode stays empty, even
    // if there is a mask.
    if (glyph.Transparent) mode.Include(glyph.Mask ? TRYXBlitFlag::bfMask : TRYXBlitFlag::bfTransparent);
    RYXBmpDrawExt(canvas, rect, *glyph.Canvas, glyph.Rect, mode, glyph.TransparentColor, {.Mask = glyph.Mask});
}

TRect BoundsOf(const TParts& parts) {
    const RECT text = parts.Text;
    const RECT glyph = parts.Glyph;
    RECT both{};
    // UnionRect ignores an empty rectangle, so a missing part does not stretch the bounds.
    UnionRect(&both, &text, &glyph);
    return both;
}

TRect FocusRect(const TParts& parts, const TRect& rect, bool hasGlyph, TRYXDrawTextStyles styles) {
    // The order of the tests is their precedence. dtRectGlyph without a glyph falls through to
    // dtRectText, and then to the target rectangle less one pixel on each side.
    if (styles.Contains(dtCalculate)) return BoundsOf(parts).Inflated(2, 2);
    if (styles.Contains(dtRectGlyphText)) return BoundsOf(parts).Inflated(1, 1);
    if (styles.Contains(dtRectGlyph) && hasGlyph) return parts.Glyph;
    if (styles.Contains(dtRectText)) return parts.Text.Inflated(1, 1);
    return rect.Inflated(-1, -1);
}

}  // namespace

TRect RYXDrawTextAndGlyphExt(TCanvas& canvas, std::string_view text, TRYX3DCaption* caption, const TRect& rect,
                             const TRYXGlyphSource& glyph, const TRYXGlyphTextLayout& layout,
                             const TRYXTextFormat& format, TRYXDrawTextStyles styles) {
    const bool hasText = !text.empty();
    const bool hasGlyph = glyph.Canvas && !glyph.Rect.Empty();
    const std::optional<TArrow> arrow = TArrow::Of(layout);

    TParts parts;
    // Measures from the origin, with the target's width as the limit. abs lets a rectangle with
    // exchanged sides work.
    if (hasText) parts.Text = RYXMeasureText(canvas, text, caption, TRect(0, 0, std::abs(rect.Width()), 0), format);
    if (hasGlyph) parts.Glyph = TRect(glyph.Rect.Size());
    // Has to come before Arrange, which reads the sizes, or the block would have no room for the
    // arrow.
    if (arrow) arrow->Widen(parts);
    // With just one of the two parts the spacing is 0, so that a lone text or glyph is aligned by
    // its own size.
    const TSize block = Arrange(parts, layout.AlignText2Glyph(), hasText == hasGlyph ? Bounded(layout.Spacing()) : 0);
    Place(parts, block, rect, layout, styles.Contains(dtAutoSize));
    // Must precede the drawing, since the arrow's left edge is counted back from the moved part.
    if (arrow) arrow->MakeWay(parts);

    const bool draws = !styles.Contains(dtCalculate);
    const bool enabled = styles.Contains(dtEnabled);
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    if (draws) RYXDrawTextExt(canvas, text, caption, parts.Text, TextFlags(format, layout.Alignment()), styles);
    if (arrow && arrow->BesideText()) arrow->Draw(canvas, parts.Text, format.WordBreak, enabled);
    if (draws && hasGlyph) DrawGlyph(canvas, parts.Glyph, glyph);
    // The glyph's rectangle includes the arrow's room, so an arrow beside the glyph is drawn after
    // it.
    if (arrow && !arrow->BesideText()) arrow->Draw(canvas, parts.Glyph, format.WordBreak, enabled);
    return FocusRect(parts, rect, hasGlyph, styles);
}

void RYXDrawTextAndGlyph(TCanvas& canvas, std::string_view text, TRYX3DCaption* caption, const TRect& rect,
                         const TBitmap* glyph, const TBitmap* mask, const TRYXGlyphTextLayout& layout,
                         const TRYXTextFormat& format, TRYXDrawTextStyles styles) {
    TRYXGlyphSource source;
    // A null or empty bitmap leaves the source without a canvas, which counts as no glyph.
    if (glyph && !glyph->Empty()) {
        source = {&glyph->Canvas(), glyph->Rect(), mask ? &mask->Canvas() : nullptr, glyph->TransparentColor()};
    }
    RYXDrawTextAndGlyphExt(canvas, text, caption, rect, source, layout, format, styles);
}

}  // namespace ryx
