#pragma once

namespace ryx {

/// Lets form files name the foundation's components.
void RegisterFoundationClasses();

}  // namespace ryx
