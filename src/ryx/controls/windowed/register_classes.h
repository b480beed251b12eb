#pragma once

namespace ryx {

/// Lets form files name the windowed controls.
void RegisterWindowedControls();

}  // namespace ryx
