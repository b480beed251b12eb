#pragma once

#include <ryx/platform/runtime/export.h>

#include <string>

namespace ryx {

/// Asks for one line of text, modal to all of the program's windows: the caption, the prompt above an edit that
/// starts with `value` selected, and OK and Cancel buttons. On OK `value` takes the edit's text and the result is
/// true; Cancel, Esc or closing the window leave it as it was.
RYX_API bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);

}  // namespace ryx
