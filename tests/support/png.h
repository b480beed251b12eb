#pragma once

#include <ryx/platform/graphics/geometry.h>

#include <functional>
#include <string>

namespace ryx::test {

/// The bytes of a PNG file, without compression.
std::string EncodePng(TSize size, const std::function<COLORREF(int x, int y)>& colorAt);

}  // namespace ryx::test
