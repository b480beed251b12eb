#pragma once

#include <ryx/platform/runtime/export.h>

#include <optional>
#include <string>
#include <string_view>

namespace ryx {

/// The URL for a text that is a web address (http, https, ftp or "www.") or a mail address; nothing for any other. The
/// result always names its scheme and has no blank or quote, so that a text from outside cannot be taken for a program,
/// a path or a further argument.
RYX_API std::optional<std::string> RYXLinkAddress(std::string_view text);

}  // namespace ryx
