/*
 * Publishes, copies and range-checks the settings of a shape. Assignment goes through the setters,
 * so the percentage is clamped there as well.
 */
#include <ryx/foundation/shapes/shape.h>

#include <algorithm>

namespace ryx {

void TRYXShape::Describe(TClassBuilder<TRYXShape>& shape) {
    shape.Property("Bevel", &TRYXShape::Bevel, &TRYXShape::SetBevel);
    shape.Property("Brush", &TRYXShape::Brush, &TRYXShape::SetBrush);
    // The range repeats the clamp in `SetRoundPercent`, and the defaults here repeat the member
    // initialisers; change them together.
    shape.Property("RoundPercent", &TRYXShape::RoundPercent, &TRYXShape::SetRoundPercent)
        .As("TRYXPercent")
        .Range(0, 100)
        .Default(kDefaultRoundPercent);
    shape.Property("Shadow", &TRYXShape::Shadow, &TRYXShape::SetShadow);
    shape.Property("Shape", &TRYXShape::Shape, &TRYXShape::SetShape).Default(TRYXShapeType::stRectangle);
    shape.Property("Square", &TRYXShape::Square, &TRYXShape::SetSquare).Default(false);
}

void TRYXShape::Assign(const TPersistent& source) {
    const auto* shape = dynamic_cast<const TRYXShape*>(&source);
    if (!shape) return Inherited::Assign(source);
    if (shape == this) return;
    // The bracket makes one update of the six setters that follow.
    BeginUpdate();
    SetBevel(shape->bevel_);
    SetBrush(shape->brush_);
    SetRoundPercent(shape->roundPercent_);
    SetShadow(shape->shadow_);
    SetShape(shape->shape_);
    SetSquare(shape->square_);
    Endupdate(true);
}

void TRYXShape::SetRoundPercent(TRYXPercent percent) {
    // Out of range values are pulled in, not refused: 150 becomes 100 and -5 becomes 0.
    ChangeTo(roundPercent_, std::clamp(percent, 0, 100));
}

}  // namespace ryx
