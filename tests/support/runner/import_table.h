#pragma once

#include <string_view>

namespace ryx::test {

/// Sends this program's calls of a system function to `replacement`. Returns the system's function, or null if the
/// program never calls it.
void* RedirectImport(std::string_view name, void* replacement);

template <typename TFunction>
TFunction* Redirect(std::string_view name, TFunction* replacement) {
    return reinterpret_cast<TFunction*>(RedirectImport(name, reinterpret_cast<void*>(replacement)));
}

}  // namespace ryx::test
