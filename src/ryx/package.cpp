#include <ryx/package.h>

#include <ryx/platform/components/class_registry.h>

namespace ryx {

void Initialize() {}

void Finalize() {
    UnregisterAllClasses();
    TClass::ReleaseTables();
}

}  // namespace ryx
