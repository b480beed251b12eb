#pragma once

#include <ryx/platform/runtime/export.h>

#include <optional>
#include <string>
#include <string_view>

namespace ryx {

/// The URL for a text that is a web address (http, https, ftp or "www.") or a mail address; nothing for any other. The
/// result always names its scheme, so the shell cannot take a text from outside for a program or a path.
RYX_API std::optional<std::string> RYXLinkAddress(std::string_view text);

}  // namespace ryx
