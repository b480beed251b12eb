/*
 * Publishes, copies and limits the settings that place a glyph, its text and a button's arrow, and
 * turns a focus style into drawing styles. Each class keeps its settings in one struct, so Assign
 * copies that struct whole. The button layout copies the block through its base and adds the
 * arrow.
 */
#include <ryx/foundation/styles/glyph_layout.h>

#include <algorithm>

namespace ryx {
namespace {

constexpr TRYXDDArrowSize kMinArrowSize = 2;
constexpr TRYXDDArrowSize kMaxArrowSize = 10;

}  // namespace

void TRYXGlyphTextLayout::Describe(TClassBuilder<TRYXGlyphTextLayout>& layout) {
    layout.Property("Alignment", &TRYXGlyphTextLayout::Alignment, &TRYXGlyphTextLayout::SetAlignment)
        .Default(TRYXAlignment::agTopLeft);
    layout.Property("AlignText2Glyph", &TRYXGlyphTextLayout::AlignText2Glyph, &TRYXGlyphTextLayout::SetAlignText2Glyph)
        .Default(TRYXTextArrange::taRight);
    layout.Property("OffsetX", &TRYXGlyphTextLayout::OffsetX, &TRYXGlyphTextLayout::SetOffsetX).Default(0);
    layout.Property("OffsetY", &TRYXGlyphTextLayout::OffsetY, &TRYXGlyphTextLayout::SetOffsetY).Default(0);
    layout.Property("Spacing", &TRYXGlyphTextLayout::Spacing, &TRYXGlyphTextLayout::SetSpacing).Default(2);
}

void TRYXGlyphTextLayout::Assign(const TPersistent& source) {
    if (&source == this) return;
    const auto* layout = dynamic_cast<const TRYXGlyphTextLayout*>(&source);
    if (!layout) return Inherited::Assign(source);
    // A button layout passes the cast too, and gives only its block. A field added to TBlock is
    // copied without further work here.
    block_ = layout->block_;
    Change();
}

void TRYXButtonLayout::Describe(TClassBuilder<TRYXButtonLayout>& layout) {
    // The constructor starts a button centred, so the inherited default of agTopLeft would not
    // match a new object.
    layout.Amend("Alignment").Default(TRYXAlignment::agCenter);
    layout.Property("Arrow", &TRYXButtonLayout::Arrow, &TRYXButtonLayout::SetArrow).Default(false);
    layout.Property("ArrowColor", &TRYXButtonLayout::ArrowColor, &TRYXButtonLayout::SetArrowColor).Default(clBlack);
    layout.Property("ArrowIndent", &TRYXButtonLayout::ArrowIndent, &TRYXButtonLayout::SetArrowIndent).Default(3);
    layout.Property("ArrowPosition", &TRYXButtonLayout::ArrowPosition, &TRYXButtonLayout::SetArrowPosition)
        .Default(TRYXArrowPosition::apRightText);
    layout.Property("ArrowSize", &TRYXButtonLayout::ArrowSize, &TRYXButtonLayout::SetArrowSize)
        .As("TRYXDDArrowSize")
        .Range(kMinArrowSize, kMaxArrowSize)
        .Default(3);
}

void TRYXButtonLayout::Assign(const TPersistent& source) {
    if (&source == this) return;
    const auto* layout = dynamic_cast<const TRYXButtonLayout*>(&source);
    // A plain glyph layout ends up here: the base takes its block and the arrow stays as it was.
    if (!layout) return Inherited::Assign(source);
    BeginUpdate();
    // The base calls Change while arrow_ still has its old values, so this belongs inside the
    // update, with the arrow copied before it ends.
    Inherited::Assign(source);
    arrow_ = layout->arrow_;
    Endupdate(true);
}

void TRYXButtonLayout::SetArrowSize(TRYXDDArrowSize size) {
    // A size of 1 becomes 2, and 40 becomes 10.
    ChangeTo(arrow_.Size, std::clamp(size, kMinArrowSize, kMaxArrowSize));
}

TRYXDrawTextStyles RYXConvertFocusStyle(TRYXGlyphTextFocusStyle style) {
    using enum TRYXDrawTextStyle;
    using enum TRYXGlyphTextFocusStyle;
    switch (style) {
        case fcText: return {dtRectText};
        case fcGlyph: return {dtRectGlyph};
        case fcGlyphText: return {dtRectGlyphText};
        // Both fcControl and fcNone give an empty set, so a caller that wants no focus rectangle
        // must test for fcNone itself.
        default: return {};
    }
}

}  // namespace ryx
