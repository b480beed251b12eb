#include <ryx/foundation/register_classes.h>

#include <ryx/platform/components/class_registry.h>

namespace ryx {

void RegisterFoundationClasses() {
}

}  // namespace ryx
