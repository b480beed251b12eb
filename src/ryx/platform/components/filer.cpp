/*
 * Counts nesting one level at a time: 99 gives 100, 100 throws.
 */
#include <ryx/platform/components/filer.h>

#include <ryx/platform/runtime/exception.h>

namespace ryx {

int Deeper(int depth) {
    if (depth >= kMaxFormDepth) throw EStreamError("The nesting is too deep");
    return depth + 1;
}

}  // namespace ryx
