#pragma once

#include <ryx/platform/runtime/export.h>

#include <string>

namespace ryx {

/// True for the whole Windows 95 family.
RYX_API bool RYXSIWindows95();
RYX_API bool RYXSIWindows98();
RYX_API bool RYXSIWindowsNT();

/// Windows NT before version 4.
RYX_API bool RYXSIOLDWindowsNT();

/// Whether the desktop extensions are there, which only Windows 95 can lack.
RYX_API bool RYXSIWindowsExtension();

RYX_API int RYXSIMajorVersionNr();
RYX_API int RYXSIMinorVersionNr();
RYX_API int RYXSIBuildNr();

/// The version as a number: 4.10 gives 4.1.
RYX_API long double RYXSIVersionNr();

/// The version as a text: "4.10".
RYX_API std::string RYXSIVersionStr();

/// The name of the service pack.
RYX_API std::string RYXSIVersionString();

/// One of the `VER_PLATFORM_` values.
RYX_API int RYXSIPlatformID();
RYX_API std::string RYXSIPlatformStr();

}  // namespace ryx
