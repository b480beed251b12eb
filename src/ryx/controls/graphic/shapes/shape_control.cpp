#include <ryx/controls/graphic/shapes/shape_control.h>

namespace ryx {

void TRYXShapeControl::Describe(TClassBuilder<TRYXShapeControl>& shape) {
    shape.Publish("Mode", "ImageList", "ImageIndex", "ListIndex", "Teeth");
}

// These start in another mode than the default one, so a form file must always name theirs.

void TRYXShapeLabel::Describe(TClassBuilder<TRYXShapeLabel>& shape) {
    shape.Amend("Mode").NoDefault();
}

void TRYXTeethShape::Describe(TClassBuilder<TRYXTeethShape>& shape) {
    shape.Amend("Mode").NoDefault();
}

void TRYXTeethShapeLabel::Describe(TClassBuilder<TRYXTeethShapeLabel>& shape) {
    shape.Amend("Mode").NoDefault();
}

}  // namespace ryx
