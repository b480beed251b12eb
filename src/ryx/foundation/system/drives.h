#pragma once

#include <ryx/platform/runtime/export.h>

#include <cstdint>
#include <string>

namespace ryx {

class TStrings;

/// The kind of a drive and the size of its disk.
struct TRYXDriveInfo {
    int DriveType = 0;   ///< One of the `DRIVE_` values.
    int TotalBytes = 0;  ///< `INT_MAX` from 2 GB on.
    int FreeBytes = 0;   ///< Likewise.
    int SectorsPerCluster = 0;
    int BytesPerSector = 0;

    /// The two sizes in full.
    std::uint64_t TotalBytes64 = 0;
    std::uint64_t FreeBytes64 = 0;
};

/// `root` is like "C:\", or empty for the current drive. The sizes are 0 where there is no disk to ask.
RYX_API TRYXDriveInfo RYXSIDriveInfo(const std::string& root);

/// Makes the roots of all drives the lines of `list`.
RYX_API void RYXSIDriveList(TStrings& list);

/// The name of one of the `DRIVE_` values.
RYX_API std::string RYXSIDriveTypeStr(int driveType);

RYX_API std::string RYXSIWindowsDirectory();
RYX_API std::string RYXSISystemDirectory();

/// The folder for temporary files, with a backslash at its end.
RYX_API std::string RYXSITempPath();

/// Makes an empty file there, which the caller deletes, and returns its path; empty when that fails.
RYX_API std::string RYXSITempFile();

}  // namespace ryx
