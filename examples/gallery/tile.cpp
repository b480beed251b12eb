/*
 * Paints a card with two lines of text along its bottom edge and leaves the space above to child
 * controls. `Paint` draws the card first and the text over it, and sets pen, brush and font anew
 * each time.
 */
#include "tile.h"

#include "palette.h"

namespace ryx::gallery {
namespace {

constexpr int kFooterHeight = 44;
constexpr int kPadding = 12;
constexpr int kCorner = 8;

}  // namespace

void TTile::Describe(TClassBuilder<TTile>& tile) {
    tile.Publish("Caption");
    tile.Property("Note", &TTile::Note, &TTile::SetNote);
    tile.Property("Span", &TTile::span_).Range(1, 4).Default(1);
}

TTile::TTile(const TInit& init) : TCustomControl(init) {
    SetControlStyle(TControlStyleFlag::csAcceptsControls, true);
    SetColor(clWhite);
}

void TTile::SetNote(const std::string& note) {
    note_ = note;
    Invalidate();
}

void TTile::Paint() {
    PaintCard();
    // The lines hang from the bottom edge: in a tile 200 high the footer starts at 156, the
    // caption at 161 and the note at 178.
    const int footer = Height() - kFooterHeight;
    PaintLine(Caption(), footer + 5, 13, kInk, {TFontStyle::fsBold});
    PaintLine(note_, footer + 22, 11, kSlate, {});
}

void TTile::PaintCard() {
    // The parent's colour goes down first, as the rounded corners leave bits of the rectangle
    // uncovered.
    Canvas().Brush().Set(Parent()->Color());
    Canvas().FillRect(ClientRect());
    Canvas().Brush().Set(Color());
    Canvas().Pen().SetColor(kHairline);
    Canvas().RoundRect(ClientRect(), kCorner, kCorner);
}

void TTile::PaintLine(const std::string& text, int top, int height, TColor color, TFontStyles style) {
    TFont& font = Canvas().Font();
    font.Assign(Font());
    // A negative height sets the size of the characters themselves, without the leading above
    // them.
    font.SetHeight(-height);
    font.SetColor(color);
    font.SetStyle(style);
    Canvas().Brush().SetStyle(TBrushStyle::bsClear);
    Canvas().DrawText(text, {kPadding, top, Width() - kPadding, Height()},
                      DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

}  // namespace ryx::gallery
