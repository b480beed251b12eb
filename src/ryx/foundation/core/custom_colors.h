#pragma once

#include <ryx/platform/runtime/export.h>

#include <string>

// A user's own colours as "Name=Value" lines, kept in one section of an INI file or a registry key.

namespace ryx {

class TCustomIniFile;
class TStrings;

/// Replaces the lines of `list`. Null settings do nothing.
RYX_API void RYXLoadCustomColorList(const TCustomIniFile* settings, const std::string& section, TStrings& list);

/// Skips lines without "=", and deletes nothing from the section. Of lines with one name, the first counts.
RYX_API void RYXSaveCustomColorList(TCustomIniFile* settings, const std::string& section, const TStrings& list);

RYX_API void RYXLoadCustomColorFromIniFile(const std::string& fileName, const std::string& section, TStrings& list);
RYX_API void RYXSaveCustomColorToIniFile(const std::string& fileName, const std::string& section, const TStrings& list);

/// The form designer's colours, which it keeps in RYXDesigner.ini in the Windows folder.
RYX_API void RYXLoadIDECustomColor(TStrings& list);
RYX_API void RYXSaveIDECustomColor(const TStrings& list);

}  // namespace ryx
