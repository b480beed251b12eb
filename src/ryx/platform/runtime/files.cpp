#include <ryx/platform/runtime/files.h>

#include <ryx/platform/runtime/path.h>
#include <ryx/platform/runtime/win32.h>

namespace ryx {

bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool DirectoryExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool RenameFile(const std::string& oldPath, const std::string& newPath) {
    return MoveFileA(oldPath.c_str(), newPath.c_str()) != FALSE;
}

bool RemoveFile(const std::string& path) {
    return DeleteFileA(path.c_str()) != FALSE;
}

std::string GetDir(int drive) {
    constexpr int kDrives = 'Z' - 'A' + 1;
    if (drive < 1 || drive > kDrives) return ExpandFileName(".");
    // Windows keeps the current folder of each drive, and resolves a bare "X:" against it.
    const std::string root{static_cast<char>('A' + drive - 1), ':'};
    std::string path = ExpandFileName(root);
    if (path.size() <= root.size()) return root + '\\';
    // It adds a backslash to a folder that is not a root.
    if (path.size() > root.size() + 1 && path.back() == '\\') path.pop_back();
    return path;
}

}  // namespace ryx
