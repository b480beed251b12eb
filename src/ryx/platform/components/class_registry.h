#pragma once

#include <ryx/platform/components/class.h>

#include <string_view>
#include <vector>

namespace ryx {

/// Lets form files name the class. Registering it again does nothing, so a constructor may register the class of what
/// its instances stream each time it runs, also after `Finalize` has forgotten every class. Another class of exactly
/// the same name raises; names that differ in case name different classes.
RYX_API void RegisterClassType(const TClass& type);

template <class... Classes>
void RegisterClasses() {
    (RegisterClassType(Classes::Class()), ...);
}

/// The registered class of exactly that name, case included; null when there is none.
RYX_API const TClass* FindClass(std::string_view name);

/// As `FindClass`, but raises `EClassNotFound`.
RYX_API const TClass& GetClass(std::string_view name);

/// Ordered by name. A copy, so that the constructors of the classes may register others while it is walked.
RYX_API std::vector<const TClass*> RegisteredClasses();

RYX_API void UnregisterAllClasses();

}  // namespace ryx
