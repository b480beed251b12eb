#pragma once

#include <ryx/platform/components/class.h>

#include <span>
#include <string_view>

namespace ryx {

/// Lets form files name the class. Registering it again does nothing; another class of the same name raises.
RYX_API void RegisterClassType(const TClass& type);

template <class... Classes>
void RegisterClasses() {
    (RegisterClassType(Classes::Class()), ...);
}

/// The registered class of that name, whatever its case; null when there is none.
RYX_API const TClass* FindClass(std::string_view name);

/// As `FindClass`, but raises `EClassNotFound`.
RYX_API const TClass& GetClass(std::string_view name);

/// Ordered by name.
RYX_API std::span<const TClass* const> RegisteredClasses();

RYX_API void UnregisterAllClasses();

}  // namespace ryx
