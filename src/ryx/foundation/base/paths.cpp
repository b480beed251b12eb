#include <ryx/foundation/base/paths.h>

#include <ryx/platform/runtime/environment.h>
#include <ryx/platform/runtime/path.h>
#include <ryx/platform/runtime/win32.h>

#include <array>

namespace ryx {
namespace {

constexpr std::string_view kEllipsis = "...\\";
constexpr std::string_view kRootAndEllipsis = "\\...\\";

std::string QueryDirectory(UINT(WINAPI* query)(LPSTR, UINT)) {
    std::array<char, MAX_PATH> buffer{};
    const UINT length = query(buffer.data(), MAX_PATH);
    return {buffer.data(), length < MAX_PATH ? length : 0};
}

std::string PrefixFolder(TRYXPathPrefix prefix) {
    if (prefix == TRYXPathPrefix::ppWindows) return RYXWindowsDirectory();
    if (prefix == TRYXPathPrefix::ppSystem) return RYXSystemDirectory();
    return RYXAppPath();
}

std::string WithoutFirstFolder(std::string folders) {
    if (folders == "\\") return "";

    const std::string root = folders.starts_with('\\') ? "\\" : "";
    folders.erase(0, root.size());
    if (folders.starts_with('.')) folders.erase(0, kEllipsis.size());
    const std::size_t slash = folders.find('\\');
    if (slash == std::string::npos) return root;
    return root + folders.replace(0, slash + 1, kEllipsis);
}

}  // namespace

std::string RYXCreatePathPrefix(TRYXPathPrefix prefix, bool withSlash) {
    if (prefix == TRYXPathPrefix::ppFixed) return "";
    return withSlash ? RYXSlashAdd(PrefixFolder(prefix)) : RYXSlashRemove(PrefixFolder(prefix));
}

std::string RYXAppPath() {
    return ExtractFilePath(ParamStr(0));
}

std::string RYXAppIniName() {
    return "SOFTWARE\\" + RYXExtractFileName(ParamStr(0));
}

std::string RYXSystemDirectory() {
    return QueryDirectory(GetSystemDirectoryA);
}

std::string RYXWindowsDirectory() {
    return QueryDirectory(GetWindowsDirectoryA);
}

std::string RYXSlashAdd(std::string_view path) {
    return RYXSlashRemove(path) + '\\';
}

std::string RYXSlashRemove(std::string_view path) {
    if (path.ends_with('\\')) path.remove_suffix(1);
    return std::string(path);
}

std::string RYXExtractFileName(std::string_view path) {
    return ChangeFileExt(ExtractFileName(path), "");
}

std::string RYXShrunkFileName(std::string_view path, int maxLength) {
    const std::string name = ExtractFileName(path);
    std::string folders = ExtractFilePath(path);
    std::string drive = folders.size() >= 2 && folders[1] == ':' ? folders.substr(0, 2) : "";
    folders.erase(0, drive.size());

    while (!(drive.empty() && folders.empty()) &&
           std::ssize(drive) + std::ssize(folders) + std::ssize(name) > maxLength) {
        if (folders == kRootAndEllipsis) {
            drive.clear();
            folders = kEllipsis;
        } else if (folders.empty()) {
            drive.clear();
        } else {
            folders = WithoutFirstFolder(folders);
        }
    }
    return drive + folders + name;
}

}  // namespace ryx
