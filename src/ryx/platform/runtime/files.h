#pragma once

#include <ryx/platform/runtime/export.h>

#include <string>

namespace ryx {

/// False for a folder.
RYX_API bool FileExists(const std::string& path);

RYX_API bool DirectoryExists(const std::string& path);

/// Returns false when it fails, as it does when `newPath` exists.
RYX_API bool RenameFile(const std::string& oldPath, const std::string& newPath);

/// Deletes a file. Returns false when it fails.
RYX_API bool RemoveFile(const std::string& path);

/// The current folder of a drive: 0 for the current drive, 1 for A, 2 for B and so on. A drive with no current folder
/// of its own gives its root, such as "X:\".
RYX_API std::string GetDir(int drive = 0);

}  // namespace ryx
