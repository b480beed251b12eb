#pragma once

#include <ryx/platform/components/value_reader.h>

#include <string>

namespace ryx {

/// The text form of the binary form file that `binary` is about to read. `ParseFormText` gives the same bytes back.
/// Raises `EReadError` for a file that is not well formed.
RYX_API std::string PrintFormText(TValueReader& binary);

}  // namespace ryx
