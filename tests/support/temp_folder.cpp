/*
 * Makes a numbered folder under the system's temporary path, serves files in it by relative name,
 * and deletes the whole tree on destruction.
 */
#include "support/temp_folder.h"

#include <ryx/platform/runtime/win32.h>

#include <array>
#include <fstream>
#include <iterator>

namespace ryx::test {
namespace {

void RemoveTree(const std::string& folder) {
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = found.cFileName;
        // Following these would delete the folder itself or climb into its parent.
        if (name == "." || name == "..") continue;
        const std::string path = folder + '\\' + name;
        // A read-only file cannot be deleted until the attribute is cleared.
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        // Only a folder that still has contents fails both calls, and is then emptied by
        // recursion.
        if (!DeleteFileA(path.c_str()) && !RemoveDirectoryA(path.c_str())) RemoveTree(path);
    } while (FindNextFileA(search, &found));
    // An open search would keep the folder from being removed.
    FindClose(search);
    RemoveDirectoryA(folder.c_str());
}

}  // namespace

TTempFolder::TTempFolder() {
    std::array<char, MAX_PATH> temp{};
    GetTempPathA(temp.size(), temp.data());
    int number = 0;
    do {
        path_ = temp.data() + ("ryx" + std::to_string(++number));
    } while (!CreateDirectoryA(path_.c_str(), nullptr) && GetLastError() == ERROR_ALREADY_EXISTS);
}

TTempFolder::~TTempFolder() {
    RemoveTree(path_);
}

std::string TTempFolder::Path(std::string_view name) const {
    return path_ + '\\' + std::string(name);
}

std::string TTempFolder::Write(std::string_view name, std::string_view bytes) const {
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Each separator ends a folder to create: `a/b/c.txt` makes `a`, then `a/b`. Failure for
        // one that exists is harmless.
        if (name[i] == '\\' || name[i] == '/') CreateDirectoryA(Path(name.substr(0, i)).c_str(), nullptr);
    }
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
}

std::string TTempFolder::Read(std::string_view name) const {
    std::ifstream file(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace ryx::test
