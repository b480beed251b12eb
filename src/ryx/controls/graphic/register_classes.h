#pragma once

namespace ryx {

/// Lets form files name the graphic controls.
void RegisterGraphicControls();

}  // namespace ryx
