/*
 * Turns an item into its present value or its caption, both as text. GetSystemInfoString asks
 * Number first and goes on to Text only when there is no number, so an item belongs in just one of
 * the two switches. Captions come from a table indexed by the item's ordinal. A new item therefore
 * needs an entry in the enumeration, a caption at the same position and a case in one switch.
 */
#include <ryx/foundation/system/system_info.h>

#include <ryx/foundation/base/texts.h>
#include <ryx/foundation/system/computer.h>
#include <ryx/foundation/system/display.h>
#include <ryx/foundation/system/drives.h>
#include <ryx/foundation/system/lock_keys.h>
#include <ryx/foundation/system/memory.h>
#include <ryx/foundation/system/program_version.h>
#include <ryx/foundation/system/windows_version.h>
#include <ryx/platform/runtime/date_text.h>
#include <ryx/platform/runtime/path.h>

#include <array>
#include <optional>

namespace ryx {
namespace {

using enum TRYXInfoType;

/// In the order of `TRYXInfoType`.
const std::array<const TResourceString*, kEnumCount<TRYXInfoType>> kCaptions{
    &IDS_USERNAME,
    &IDS_WINDOWSDIR,
    &IDS_CURRDIR,
    &IDS_FREESPACE,
    &IDS_DISKSIZE,
    &IDS_SYSTEMDIR,
    &IDS_REGISTEREDOWNER,
    &IDS_REGISTEREDCOMPANY,
    &IDS_VERSION,
    &IDS_COLORDEPTH,
    &IDS_SCREENSAVERDELAY,
    &IDS_MEMORYSIZE,
    &IDS_FREESYSTEMRESOURCES,
    &IDS_FREEGDIRES,
    &IDS_FREEUSERRES,
    &IDS_COMPUTERNAME,
    &IDS_MAJORVERSION,
    &IDS_BUILD,
    &IDS_MEMORYLOADED,
    &IDS_MEMORYFREE,
    &IDS_MEMORYFREEPAGES,
    &IDS_MEMORYTOTALPAGES,
    &IDS_MEMORYVIRTUALFREE,
    &IDS_MEMORYVIRTUALTOTAL,
    &IDS_PLATFORMID,
    &IDS_PLATFORM,
    &IDS_PROCESSORNUMBER,
    &IDS_PROCESSOR,
    &IDS_TEMPPATH,
    &IDS_DOSVERSION,
    &IDS_NUMLOCK,
    &IDS_CAPSLOCK,
    &IDS_SCROLL,
    &IDS_DATETIME,
    &IDS_COMPANYNAME,
    &IDS_PRODUCTNAME,
    &IDS_PRODUCTVERSION,
    &IDS_LEGALCOPYRIGHT,
    &IDS_TRADEMARK,
    &IDS_FILEDESCRIPTION,
    &IDS_COMMENTS,
};

/// None for an item that is a text.
std::optional<std::int64_t> Number(TRYXInfoType item) {
    // The optional keeps a real 0, which is shown as "0", apart from an item that is a text.
    switch (item) {
        // Takes the 64-bit field, as the int one stops at INT_MAX: 5 GB free with a divisor of
        // 1048576 gives "5120".
        case itCurrentDiskFree32: return RYXSIDriveInfo("").FreeBytes64;
        case itCurrentDiskSize32: return RYXSIDriveInfo("").TotalBytes64;
        case itColorDepth: return RYXSIColorDepth();
        case itScreenSaverDelay: return RYXSIScreenSaverDelay();
        // Read from the status itself, since RYXSIMemTotal would cap the value at INT_MAX.
        case itMemSize: return RYXSIMemoryStatus().ullTotalPhys;
        case itFreeSysRes: return RYXSIFreeSysRes();
        case itFreeGDIRes: return RYXSIFreeGDIRes();
        case itFreeUserRes: return RYXSIFreeUserRes();
        case itMajorVerNr32: return RYXSIMajorVersionNr();
        case itBuildNr32: return RYXSIBuildNr();
        case itMemLoaded32: return RYXSIMemLoaded();
        case itMemFree32: return RYXSIMemoryStatus().ullAvailPhys;
        case itMemPageFree32: return RYXSIMemoryStatus().ullAvailPageFile;
        case itMemPageTotal32: return RYXSIMemoryStatus().ullTotalPageFile;
        case itMemVirtFree32: return RYXSIMemoryStatus().ullAvailVirtual;
        case itMemVirtTotal32: return RYXSIMemoryStatus().ullTotalVirtual;
        case itPlatformID32: return RYXSIPlatformID();
        case itProcessorCont32: return RYXSIProcessorCount();
        default: return std::nullopt;
    }
}

std::string OnOrOff(bool on) {
    return on ? "On" : "Off";
}

std::string Text(TRYXInfoType item, std::string_view format) {
    using enum TRYXVersionInfoType;
    // Each of the seven version texts loads the program's version resource again, so showing them
    // all reads it seven times.
    switch (item) {
        case itUser: return RYXSIUserName();
        case itWinDir: return RYXSIWindowsDirectory();
        // The dot stands for the current directory, which is expanded to its full path.
        case itCurrentDir32: return ExpandFileName(".");
        case itSystemDir: return RYXSISystemDirectory();
        case itReg_Owner32: return RYXSIRegisteredOwner();
        case itReg_Company32: return RYXSIRegisteredCompany();
        case itVersion: return RYXSIVersionStr();
        case itComputerName32: return RYXSIComputerName();
        case itPlatform32: return RYXSIPlatformStr();
        case itProcessor32: return RYXSIProcessorTypeStr();
        case itTempPath32: return RYXSITempPath();
        case itDOSVersion: return "Win32";
        case itNumLock: return OnOrOff(RYXSINumLock());
        case itCapsLock: return OnOrOff(RYXSICapsLock());
        case itScroll: return OnOrOff(RYXSIScrollLock());
        // The only item that uses `format`.
        case itCurrentDateTime: return FormatDateTime(format, Now());
        case itProgCompany: return RYXSIVersionInfo(viCompany);
        case itProgName: return RYXSIVersionInfo(viName);
        case itProgVersion: return RYXSIVersionInfo(viVersion);
        case itProgCopyright: return RYXSIVersionInfo(viCopyright);
        case itProgTrademark: return RYXSIVersionInfo(viTrademark);
        case itProgDescription: return RYXSIVersionInfo(viDescription);
        case itProgComments: return RYXSIVersionInfo(viComments);
        // Also reached by a value outside the enumeration, for which Number has nothing either.
        default: return "";
    }
}

}  // namespace

std::string GetSystemInfoString(TRYXInfoType item, int divisor, std::string_view format) {
    const std::optional<std::int64_t> number = Number(item);
    // The divisor applies to every number, not just to sizes: a colour depth of 32 with a divisor
    // of 1024 gives "0". The remainder is dropped, so 1536 divided by 1024 gives "1".
    return number ? std::to_string(*number / (divisor == 0 ? 1 : divisor)) : Text(item, format);
}

std::string RYXSIInfoToString(TRYXInfoType item) {
    // The table holds pointers, so the text is fetched at the time of the call. A value past the
    // last item gives an empty text instead of an exception from `at`.
    return Ord(item) < kEnumCount<TRYXInfoType> ? kCaptions.at(Ord(item))->Text() : "";
}

}  // namespace ryx
