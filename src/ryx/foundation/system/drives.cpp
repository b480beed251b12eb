/*
 * Describes the machine's drives and finds the folders of Windows and of temporary files. A
 * drive's type is asked first, and its sizes only if it has a root. The drive list and the
 * temporary path share one buffer helper.
 */
#include <ryx/foundation/system/drives.h>

#include <ryx/foundation/base/coded_string.h>
#include <ryx/foundation/base/paths.h>
#include <ryx/foundation/base/texts.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/runtime/numbers.h>
#include <ryx/platform/runtime/standard_texts.h>
#include <ryx/platform/runtime/win32.h>

#include <array>

namespace ryx {
namespace {

// Fits calls that return the text's length, 0 on failure, or the size needed when the buffer is
// too small; the last two give an empty text. Building the string by length keeps inner nulls, at
// which RYXSIDriveList splits.
std::string QueryText(DWORD(WINAPI* query)(DWORD, LPSTR)) {
    std::array<char, MAX_PATH> buffer{};
    const DWORD length = query(MAX_PATH, buffer.data());
    return {buffer.data(), length < MAX_PATH ? length : 0};
}

}  // namespace

TRYXDriveInfo RYXSIDriveInfo(const std::string& root) {
    const char* const path = root.empty() ? nullptr : root.c_str();
    TRYXDriveInfo info{.DriveType = static_cast<int>(GetDriveTypeA(path))};
    if (info.DriveType <= DRIVE_NO_ROOT_DIR) return info;

    DWORD sectorsPerCluster = 0;
    DWORD bytesPerSector = 0;
    DWORD freeClusters = 0;
    DWORD clusters = 0;
    // A CD drive without a disc fails here: its type is kept and its sizes stay 0.
    if (!GetDiskFreeSpaceA(path, &sectorsPerCluster, &bytesPerSector, &freeClusters, &clusters)) return info;

    // Widened before multiplying: 8 sectors of 512 bytes make 4096, and 2,000,000 such clusters
    // make 8,192,000,000 bytes, more than 32 bits hold.
    const std::uint64_t clusterSize = std::uint64_t{sectorsPerCluster} * bytesPerSector;
    info.SectorsPerCluster = static_cast<int>(sectorsPerCluster);
    info.BytesPerSector = static_cast<int>(bytesPerSector);
    info.TotalBytes64 = clusterSize * clusters;
    info.FreeBytes64 = clusterSize * freeClusters;
    info.TotalBytes = Trunc(info.TotalBytes64);
    info.FreeBytes = Trunc(info.FreeBytes64);
    return info;
}

void RYXSIDriveList(TStrings& list) {
    list.Clear();
    RYXParseToStrList(QueryText(GetLogicalDriveStringsA), '\0', list);
}

std::string RYXSIDriveTypeStr(int driveType) {
    switch (driveType) {
        case DRIVE_NO_ROOT_DIR: return IDS_NOROOTDIR;
        case DRIVE_REMOVABLE: return IDS_REMOVABLE;
        case DRIVE_FIXED: return IDS_FIXEDDRIVE;
        case DRIVE_REMOTE: return IDS_REMOTE;
        case DRIVE_CDROM: return IDS_CDROM;
        case DRIVE_RAMDISK: return IDS_RAMDISK;
        default: return srUnknown;
    }
}

std::string RYXSIWindowsDirectory() {
    return RYXWindowsDirectory();
}

std::string RYXSISystemDirectory() {
    return RYXSystemDirectory();
}

std::string RYXSITempPath() {
    return QueryText(GetTempPathA);
}

std::string RYXSITempFile() {
    const std::string folder = RYXSITempPath();
    std::array<char, MAX_PATH> path{};
    // The 0 makes Windows pick an unused name and create the file, which reserves that name.
    return !folder.empty() && GetTempFileNameA(folder.c_str(), "DEL", 0, path.data()) != 0 ? path.data() : "";
}

}  // namespace ryx
