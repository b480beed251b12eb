#include <ryx/platform/components/class_registry.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/text.h>

#include <algorithm>

namespace ryx {
namespace {

constinit std::vector<const TClass*> registry;

auto PlaceOf(std::string_view name) {
    return std::ranges::partition_point(registry,
                                        [name](const TClass* type) { return CompareText(type->Name(), name) < 0; });
}

}  // namespace

void RegisterClassType(const TClass& type) {
    const TClass* known = FindClass(type.Name());
    if (!known) {
        registry.insert(PlaceOf(type.Name()), &type);
    } else if (known != &type) {
        throw EComponentError("A class named " + std::string(type.Name()) + " already exists");
    }
}

const TClass* FindClass(std::string_view name) {
    const auto place = PlaceOf(name);
    return place != registry.end() && SameText((*place)->Name(), name) ? *place : nullptr;
}

const TClass& GetClass(std::string_view name) {
    if (const TClass* type = FindClass(name)) return *type;
    throw EClassNotFound("Class " + std::string(name) + " not found");
}

std::span<const TClass* const> RegisteredClasses() {
    return registry;
}

void UnregisterAllClasses() {
    registry = std::vector<const TClass*>();
}

}  // namespace ryx
