#include <ryx/foundation/system/computer.h>

#include <ryx/foundation/system/windows_version.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/runtime/standard_texts.h>
#include <ryx/platform/system/registry.h>

#include <array>
#include <memory>

namespace ryx {
namespace {

constexpr DWORD kNameCapacity = 257;

std::string QueryName(BOOL(WINAPI* query)(LPSTR, LPDWORD)) {
    std::array<char, kNameCapacity> name{};
    DWORD size = kNameCapacity;
    return query(name.data(), &size) ? name.data() : srUnknown.Text();
}

std::string Registration(const std::string& valueName) {
    const std::string product = RYXSIWindowsNT() ? "Windows NT" : "Windows";
    TRegistry registry(HKEY_LOCAL_MACHINE);
    if (!registry.OpenKeyReadOnly("SOFTWARE\\Microsoft\\" + product + "\\CurrentVersion")) return srUnknown;
    return registry.ReadString(valueName);
}

SYSTEM_INFO Hardware() {
    SYSTEM_INFO info{};
    GetSystemInfo(&info);
    return info;
}

TIME_ZONE_INFORMATION TimeZone() {
    TIME_ZONE_INFORMATION zone{};
    GetTimeZoneInformation(&zone);
    return zone;
}

}  // namespace

std::string RYXSIComputerName() {
    return QueryName(GetComputerNameA);
}

std::string RYXSIUserName() {
    return QueryName(GetUserNameA);
}

std::string RYXSIRegisteredOwner() {
    return Registration("RegisteredOwner");
}

std::string RYXSIRegisteredCompany() {
    return Registration("RegisteredOrganization");
}

int RYXSIProcessorCount() {
    return static_cast<int>(Hardware().dwNumberOfProcessors);
}

std::string RYXSIProcessorTypeStr() {
    constexpr DWORD kMipsR2000 = 2000;
    constexpr DWORD kMipsR3000 = 3000;

    switch (const DWORD type = Hardware().dwProcessorType) {
        case PROCESSOR_INTEL_386: return "Intel 386";
        case PROCESSOR_INTEL_486: return "Intel 486";
        case PROCESSOR_INTEL_PENTIUM: return "Intel Pentium";
        case kMipsR2000:
        case kMipsR3000:
        case PROCESSOR_MIPS_R4000: return "Mips R" + std::to_string(type);
        case PROCESSOR_ALPHA_21064: return "Alpha 21064";
        default: return std::to_string(type);
    }
}

int RYXSISystemDefaultLanguageID() {
    return GetSystemDefaultLangID();
}

std::string RYXSIGetTimeZone() {
    const TIME_ZONE_INFORMATION zone = TimeZone();
    std::array<char, kNameCapacity> name{};
    WideCharToMultiByte(CP_ACP, 0, zone.StandardName, std::size(zone.StandardName), name.data(), kNameCapacity - 1,
                        nullptr, nullptr);
    return name.data();
}

int RYXSIGetTimeZoneBias() {
    return TimeZone().Bias;
}

void RYXSIEnvironment(TStrings& list) {
    const std::unique_ptr<char, decltype(&FreeEnvironmentStringsA)> block(GetEnvironmentStringsA(),
                                                                          FreeEnvironmentStringsA);
    std::vector<std::string> lines;
    for (const char* line = block.get(); line && *line != '\0'; line += lines.back().size() + 1) {
        lines.emplace_back(line);
    }
    list.SetLines(std::move(lines));
}

}  // namespace ryx
