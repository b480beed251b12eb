#pragma once

#include <ryx/platform/runtime/export.h>

#include <string>
#include <string_view>

namespace ryx {

class TComponent;

/// `baseName` without a leading "T" or "t", followed by the lowest number from 1 that makes a name which no component
/// of `owner` has: "TPane" gives "Pane1". The owner may be null.
RYX_API std::string RYXUniqueName(std::string_view baseName, const TComponent* owner);

}  // namespace ryx
