#pragma once

#include <ryx/platform/graphics/bitmap.h>
#include <ryx/platform/ui/win_control.h>

#include <string>

namespace ryx::gallery {

/// The client area of a control with all its children, as the screen shows it.
TBitmap Screenshot(TWinControl& control);

/// Raises `EInOutError`.
void SavePng(const TBitmap& bitmap, const std::string& path);

}  // namespace ryx::gallery
