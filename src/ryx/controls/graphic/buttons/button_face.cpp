/*
 * Describes no properties, since the class adds no state of its own.
 */
#include <ryx/controls/graphic/buttons/button_face.h>

namespace ryx {

void TRYXButtonFace::Describe(TClassBuilder<TRYXButtonFace>&) {}

}  // namespace ryx
