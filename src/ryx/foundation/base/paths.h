#pragma once

#include <ryx/platform/runtime/enumeration.h>
#include <ryx/platform/runtime/export.h>

#include <string>
#include <string_view>

namespace ryx {

/// The folder in which a relative file name is placed. `ppFixed` leaves the name as it is.
RYX_ENUM(TRYXPathPrefix, ppWindows, ppSystem, ppProgram, ppFixed);

/// The folder for a prefix, with or without a backslash at its end. Always empty for `ppFixed`.
RYX_API std::string RYXCreatePathPrefix(TRYXPathPrefix prefix, bool withSlash);

/// The program's folder, with a backslash at its end.
RYX_API std::string RYXAppPath();

/// The program's usual registry key: "SOFTWARE\MyApp" for MyApp.exe.
RYX_API std::string RYXAppIniName();

RYX_API std::string RYXSystemDirectory();
RYX_API std::string RYXWindowsDirectory();

/// Appends a backslash unless the path ends in one. An empty path gets one too.
RYX_API std::string RYXSlashAdd(std::string_view path);

/// Removes one backslash from the end.
RYX_API std::string RYXSlashRemove(std::string_view path);

/// "C:\a\b.txt" gives "b".
RYX_API std::string RYXExtractFileName(std::string_view path);

/// A path for display, in which "..." stands for as many leading folders as must go to reach `maxLength` characters.
/// The file's own name is never cut, so the result may be longer.
RYX_API std::string RYXShrunkFileName(std::string_view path, int maxLength);

}  // namespace ryx
