#include <ryx/foundation/base/ryx_collection.h>

namespace ryx {

void TRYXCollection::Describe(TClassBuilder<TRYXCollection>&) {}

void TRYXCollection::GetChange(TObject*) {}

}  // namespace ryx
