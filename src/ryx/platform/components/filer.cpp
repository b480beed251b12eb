#include <ryx/platform/components/filer.h>

#include <ryx/platform/runtime/exception.h>

#include <limits>

namespace ryx {

static_assert(std::numeric_limits<long double>::digits == 64, "Floats are stored as they lie in memory.");

int Deeper(int depth) {
    if (depth >= kMaxFormDepth) throw EStreamError("The nesting is too deep");
    return depth + 1;
}

}  // namespace ryx
