#pragma once

#include <ryx/platform/runtime/export.h>

#include <string>
#include <string_view>

// File names as text; nothing here looks at the disk. Both kinds of slash separate folders.

namespace ryx {

/// "C:\a\b.txt" gives "C:\a\".
RYX_API std::string ExtractFilePath(std::string_view path);

/// "C:\a\b.txt" gives "C:\a". A root keeps its backslash.
RYX_API std::string ExtractFileDir(std::string_view path);

/// "C:\a\b.txt" gives "b.txt".
RYX_API std::string ExtractFileName(std::string_view path);

/// "C:\a\b.txt" gives ".txt".
RYX_API std::string ExtractFileExt(std::string_view path);

/// Replaces the extension or adds one. `extension` includes its point; an empty one removes the old.
RYX_API std::string ChangeFileExt(std::string_view path, std::string_view extension);

/// The full name, with "." and ".." resolved, of a path that may be relative to the current folder.
RYX_API std::string ExpandFileName(const std::string& path);

}  // namespace ryx
