/*
 * Answers what the process was started with and which Windows runs it, from the C runtime's
 * argument globals and system calls.
 */
#include <ryx/platform/runtime/environment.h>

#include <ryx/platform/runtime/win32.h>

#include <cstdlib>

namespace ryx {
namespace {

std::string ProgramFileName() {
    for (DWORD capacity = MAX_PATH;; capacity *= 2) {
        std::string name(capacity, '\0');
        name.resize(GetModuleFileNameA(nullptr, name.data(), capacity));
        // A name that fills the buffer may have been cut, so the capacity doubles, 260 to 520 and
        // on, until room is left.
        if (name.size() < capacity) return name;
    }
}

}  // namespace

int ParamCount() {
    return __argv && __argc > 0 ? __argc - 1 : 0;
}

std::string ParamStr(int index) {
    if (index == 0) return ProgramFileName();
    return index > 0 && index <= ParamCount() ? __argv[index] : "";
}

int Win32Platform() {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    return GetVersionExA(&version) ? static_cast<int>(version.dwPlatformId) : VER_PLATFORM_WIN32_NT;
}

}  // namespace ryx
