#pragma once

namespace ryx {

/// Lets form files name the data-aware controls and the components that work on a data set.
void RegisterDataControls();

}  // namespace ryx
