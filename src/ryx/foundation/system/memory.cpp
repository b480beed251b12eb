/*
 * Reports memory figures and free system resources. Each memory figure takes its own snapshot
 * through RYXSIMemoryStatus, so figures that must agree should come from a single call of it. The
 * resource figures come from a system DLL that is loaded for each query and released after it.
 */
#include <ryx/foundation/system/memory.h>

#include <ryx/foundation/base/paths.h>
#include <ryx/platform/runtime/numbers.h>
#include <ryx/platform/runtime/scope.h>

#include <bit>

namespace ryx {
namespace {

// The DLL receives these as the numbers 0, 1 and 2, so their order matters.
enum class TResourceKind : int { System, Gdi, User };

int FreeResources(TResourceKind kind) {
    constexpr int kAllFree = 100;

    // By its full path, so that no file of that name on the search path is run.
    HMODULE meter = LoadLibraryA((RYXCreatePathPrefix(TRYXPathPrefix::ppSystem, true) + "RSRC32.DLL").c_str());
    if (!meter) return kAllFree;
    const TFinally unload([meter] { FreeLibrary(meter); });

    const auto measure = std::bit_cast<int(WINAPI*)(int)>(GetProcAddress(meter, "_MyGetFreeSystemResources32@4"));
    return measure ? measure(Ord(kind)) : kAllFree;
}

}  // namespace

MEMORYSTATUSEX RYXSIMemoryStatus() {
    MEMORYSTATUSEX status{};
    // Must be set before the call, which otherwise fails and leaves all figures 0.
    status.dwLength = sizeof status;
    GlobalMemoryStatusEx(&status);
    return status;
}

int RYXSIMemTotal() {
    // A machine with 8 GB, for example, gives 2147483647.
    return Trunc(RYXSIMemoryStatus().ullTotalPhys);
}

int RYXSIMemFree() {
    return Trunc(RYXSIMemoryStatus().ullAvailPhys);
}

int RYXSIMemPageTotal() {
    return Trunc(RYXSIMemoryStatus().ullTotalPageFile);
}

int RYXSIMemPageFree() {
    return Trunc(RYXSIMemoryStatus().ullAvailPageFile);
}

int RYXSIMemVirtTotal() {
    return Trunc(RYXSIMemoryStatus().ullTotalVirtual);
}

int RYXSIMemVirtFree() {
    return Trunc(RYXSIMemoryStatus().ullAvailVirtual);
}

int RYXSIMemLoaded() {
    return static_cast<int>(RYXSIMemoryStatus().dwMemoryLoad);
}

int RYXSIFreeSysRes() {
    return FreeResources(TResourceKind::System);
}

int RYXSIFreeGDIRes() {
    return FreeResources(TResourceKind::Gdi);
}

int RYXSIFreeUserRes() {
    return FreeResources(TResourceKind::User);
}

}  // namespace ryx
