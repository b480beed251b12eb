/*
 * Keeps the registered classes in one vector sorted by name, so that registering, finding and
 * spotting a duplicate share one binary search. It holds pointers to descriptors and does not own
 * them.
 */
#include <ryx/platform/components/class_registry.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/text.h>

#include <algorithm>

namespace ryx {
namespace {

constinit std::vector<const TClass*> registry;

/// Names that differ only in case are different classes; they stand side by side, so that the list reads
/// alphabetically.
bool ComesBefore(std::string_view a, std::string_view b) {
    const int order = CompareText(a, b);
    // The tie-break keeps the order strict: "Button" and "button" are equal as text, then "B"
    // sorts before "b".
    return order != 0 ? order < 0 : a < b;
}

// Gives the entry of that name or, without one, the place where it has to be inserted.
auto PlaceOf(std::string_view name) {
    return std::ranges::partition_point(registry,
                                        [name](const TClass* type) { return ComesBefore(type->Name(), name); });
}

}  // namespace

void RegisterClassType(const TClass& type) {
    const auto place = PlaceOf(type.Name());
    if (place == registry.end() || (*place)->Name() != type.Name()) {
        registry.insert(place, &type);
    } else if (*place != &type) {
        throw EComponentError("A class named " + std::string(type.Name()) + " already exists");
    }
}

const TClass* FindClass(std::string_view name) {
    const auto place = PlaceOf(name);
    return place != registry.end() && (*place)->Name() == name ? *place : nullptr;
}

const TClass& GetClass(std::string_view name) {
    if (const TClass* type = FindClass(name)) return *type;
    throw EClassNotFound("Class " + std::string(name) + " not found");
}

std::vector<const TClass*> RegisteredClasses() {
    return registry;
}

void UnregisterAllClasses() {
    // Assigning a new vector also gives back the memory, which `clear` would keep.
    registry = std::vector<const TClass*>();
}

}  // namespace ryx
