#pragma once

namespace ryx {

/// Lets form files name the form extenders, the dialogs and the components that wrap services of the system.
void RegisterFormComponents();

}  // namespace ryx
