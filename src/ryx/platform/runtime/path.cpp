#include <ryx/platform/runtime/path.h>

#include <ryx/platform/runtime/win32.h>

namespace ryx {
namespace {

/// Goes forward, as the second byte of a double-byte character can look like a backslash.
std::size_t NameStart(std::string_view path) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (IsDBCSLeadByte(static_cast<BYTE>(path[i]))) {
            ++i;
        } else if (path[i] == '\\' || path[i] == '/' || path[i] == ':') {
            start = i + 1;
        }
    }
    return start;
}

std::size_t ExtensionStart(std::string_view path) {
    const std::size_t point = path.rfind('.');
    return point != std::string_view::npos && point >= NameStart(path) ? point : path.size();
}

}  // namespace

std::string ExtractFilePath(std::string_view path) {
    return std::string(path.substr(0, NameStart(path)));
}

std::string ExtractFileDir(std::string_view path) {
    std::string folder = ExtractFilePath(path);
    const bool isRoot = folder.size() <= 1 || folder.back() == ':' || folder[folder.size() - 2] == ':';
    if (!isRoot) folder.pop_back();
    return folder;
}

std::string ExtractFileName(std::string_view path) {
    return std::string(path.substr(NameStart(path)));
}

std::string ExtractFileExt(std::string_view path) {
    return std::string(path.substr(ExtensionStart(path)));
}

std::string ChangeFileExt(std::string_view path, std::string_view extension) {
    return std::string(path.substr(0, ExtensionStart(path))).append(extension);
}

std::string ExpandFileName(const std::string& path) {
    std::string full(GetFullPathNameA(path.c_str(), 0, nullptr, nullptr), '\0');
    const DWORD length = GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0 || length >= full.size()) return path;
    full.resize(length);
    return full;
}

}  // namespace ryx
