#pragma once

#include <ryx/platform/runtime/export.h>
#include <ryx/platform/runtime/win32.h>

#include <functional>
#include <string>

namespace ryx {

/// Takes one font that a device context offers, with its `_FONTTYPE` flags. False stops the enumeration.
using TFontEnumerator = std::function<bool(const LOGFONTA& font, const TEXTMETRICA& metrics, DWORD type)>;

/// Hands `take` one font of each family that `dc` offers or, for a named family, each of its styles and, for a raster
/// font, each of its sizes. What `take` throws comes out of here, once the system's enumeration has returned.
RYX_API void EnumerateFonts(HDC dc, const std::string& family, const TFontEnumerator& take);

}  // namespace ryx
