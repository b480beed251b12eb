/*
 * Tells which Windows family and version is running. The family tests rest on Win32Platform, while
 * the version numbers come from Version, which asks Windows at each call. The tests for Windows 98
 * and for old NT combine the two.
 */
#include <ryx/foundation/system/windows_version.h>

#include <ryx/platform/runtime/environment.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/runtime/standard_texts.h>
#include <ryx/platform/runtime/win32.h>

namespace ryx {
namespace {

constexpr int kWindows98MinorVersion = 10;
constexpr int kFirstNewLookVersion = 4;

OSVERSIONINFOA Version() {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExA(&version);
    return version;
}

}  // namespace

bool RYXSIWindows95() {
    return Win32Platform() == VER_PLATFORM_WIN32_WINDOWS;
}

bool RYXSIWindows98() {
    // A lower bound, so a minor version of 90 counts as well.
    return RYXSIWindows95() && RYXSIMinorVersionNr() >= kWindows98MinorVersion;
}

bool RYXSIWindowsNT() {
    return Win32Platform() == VER_PLATFORM_WIN32_NT;
}

bool RYXSIOLDWindowsNT() {
    return RYXSIWindowsNT() && RYXSIMajorVersionNr() < kFirstNewLookVersion;
}

bool RYXSIWindowsExtension() {
    // Outside the Windows 95 family the answer is true without asking Windows.
    return !RYXSIWindows95() || SystemParametersInfoA(SPI_GETWINDOWSEXTENSION, 1, nullptr, 0);
}

int RYXSIMajorVersionNr() {
    return LOWORD(Version().dwMajorVersion);
}

int RYXSIMinorVersionNr() {
    return LOWORD(Version().dwMinorVersion);
}

int RYXSIBuildNr() {
    // In the Windows 95 family the high word repeats the version: 0x040003B6 gives 0x03B6, which
    // is 950.
    return LOWORD(Version().dwBuildNumber);
}

long double RYXSIVersionNr() {
    const int minor = RYXSIMinorVersionNr();
    // Ends as the first power of ten above the minor number: 10 needs 100, so version 4 with minor
    // 10 gives 4 + 10/100 = 4.1.
    long double scale = 10;
    while (scale <= minor) scale *= 10;
    return RYXSIMajorVersionNr() + minor / scale;
}

std::string RYXSIVersionStr() {
    return Format("%d.%d", RYXSIMajorVersionNr(), RYXSIMinorVersionNr());
}

std::string RYXSIVersionString() {
    // This is the service pack's text, such as "Service Pack 1", not the version number.
    return Version().szCSDVersion;
}

int RYXSIPlatformID() {
    return Win32Platform();
}

std::string RYXSIPlatformStr() {
    switch (Win32Platform()) {
        case VER_PLATFORM_WIN32s: return "Win32s";
        case VER_PLATFORM_WIN32_WINDOWS: return "Windows 95";
        case VER_PLATFORM_WIN32_NT: return "Windows NT";
        default: return srUnknown;
    }
}

}  // namespace ryx
