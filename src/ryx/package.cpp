#include <ryx/package.h>

namespace ryx {

void Initialize() {}

void Finalize() {}

}  // namespace ryx
