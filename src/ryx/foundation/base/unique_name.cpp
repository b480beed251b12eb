#include <ryx/foundation/base/unique_name.h>

#include <ryx/platform/components/component.h>

namespace ryx {

std::string RYXUniqueName(std::string_view baseName, const TComponent* owner) {
    if (baseName.starts_with('T') || baseName.starts_with('t')) baseName.remove_prefix(1);
    for (int number = 1;; ++number) {
        std::string name = std::string(baseName) + std::to_string(number);
        if (!owner || !owner->FindComponent(name)) return name;
    }
}

}  // namespace ryx
