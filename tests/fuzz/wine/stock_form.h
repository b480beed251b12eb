#pragma once

#include <string>
#include <string_view>

namespace ryx::test {

/// The name of the image list that a form must own before it reads a file made by `WithStockClasses`.
inline constexpr std::string_view kStockImageList = "StockImages";

/// Makes an application's form file fit for a plain `TForm`, without that application's code. Its own classes become
/// panels, their properties and all handlers are left out, and the image lists of its other forms become
/// `kStockImageList`. The library's components stay as they are. The result is binary.
std::string WithStockClasses(std::string_view formText);

}  // namespace ryx::test
