#pragma once

#include <ryx/foundation/base/ryx_object.h>
#include <ryx/foundation/drawing/alignment.h>
#include <ryx/foundation/styles/text_drawing.h>

namespace ryx {

/// On which side of the glyph the text lies. The two are centred on each other, except that a second word in the name
/// moves the glyph to that edge.
RYX_ENUM(TRYXTextArrange, taLeft, taLeftTop, taRight, taRightTop, taTop, taTopLeft, taBottom, taBottomLeft);

/// Beside which part, and on which side of it, a drop-down arrow stands.
RYX_ENUM(TRYXArrowPosition, apRightText, apLeftText, apRightGlyph, apLeftGlyph);

/// What a focus rectangle surrounds.
RYX_ENUM(TRYXGlyphTextFocusStyle, fcControl, fcText, fcGlyph, fcGlyphText, fcNone);

/// The height of a drop-down arrow, from 2 to 10 pixels.
using TRYXDDArrowSize = int;

/// How a glyph and a text are arranged as one block, and where that block lies in a rectangle.
class RYX_API TRYXGlyphTextLayout : public TRYXObject {
    RYX_CLASS(TRYXGlyphTextLayout, TRYXObject)
    static void Describe(TClassBuilder<TRYXGlyphTextLayout>&);

public:
    TRYXGlyphTextLayout() = default;

    void Assign(const TPersistent& source) override;

    TRYXAlignment Alignment() const { return block_.Alignment; }
    void SetAlignment(TRYXAlignment alignment) { ChangeTo(block_.Alignment, alignment); }

    TRYXTextArrange AlignText2Glyph() const { return block_.Arrange; }
    void SetAlignText2Glyph(TRYXTextArrange arrange) { ChangeTo(block_.Arrange, arrange); }

    /// Moves the block after it has been aligned.
    int OffsetX() const { return block_.Offset.X; }
    void SetOffsetX(int offset) { ChangeTo(block_.Offset.X, offset); }
    int OffsetY() const { return block_.Offset.Y; }
    void SetOffsetY(int offset) { ChangeTo(block_.Offset.Y, offset); }

    /// The gap between glyph and text.
    int Spacing() const { return block_.Spacing; }
    void SetSpacing(int spacing) { ChangeTo(block_.Spacing, spacing); }

protected:
    explicit TRYXGlyphTextLayout(TRYXAlignment alignment) { block_.Alignment = alignment; }

private:
    struct TBlock {
        TRYXAlignment Alignment = TRYXAlignment::agTopLeft;
        TRYXTextArrange Arrange = TRYXTextArrange::taRight;
        TPoint Offset;
        int Spacing = 2;
    };

    TBlock block_;
};

/// The layout of a button: centred, and with a drop-down arrow if it wants one.
class RYX_API TRYXButtonLayout : public TRYXGlyphTextLayout {
    RYX_CLASS(TRYXButtonLayout, TRYXGlyphTextLayout)
    static void Describe(TClassBuilder<TRYXButtonLayout>&);

public:
    TRYXButtonLayout() : TRYXGlyphTextLayout(TRYXAlignment::agCenter) {}

    void Assign(const TPersistent& source) override;

    bool Arrow() const { return arrow_.Shown; }
    void SetArrow(bool shown) { ChangeTo(arrow_.Shown, shown); }

    TColor ArrowColor() const { return arrow_.Color; }
    void SetArrowColor(TColor color) { ChangeTo(arrow_.Color, color); }

    /// The gap between the arrow and the text or glyph that it stands beside.
    int ArrowIndent() const { return arrow_.Indent; }
    void SetArrowIndent(int indent) { ChangeTo(arrow_.Indent, indent); }

    TRYXArrowPosition ArrowPosition() const { return arrow_.Position; }
    void SetArrowPosition(TRYXArrowPosition position) { ChangeTo(arrow_.Position, position); }

    TRYXDDArrowSize ArrowSize() const { return arrow_.Size; }
    void SetArrowSize(TRYXDDArrowSize size);

private:
    struct TArrow {
        bool Shown = false;
        TRYXArrowPosition Position = TRYXArrowPosition::apRightText;
        TColor Color = clBlack;
        int Indent = 3;
        TRYXDDArrowSize Size = 3;
    };

    TArrow arrow_;
};

/// The styles that make `RYXDrawTextAndGlyphExt` return that focus rectangle.
RYX_API TRYXDrawTextStyles RYXConvertFocusStyle(TRYXGlyphTextFocusStyle style);

}  // namespace ryx
