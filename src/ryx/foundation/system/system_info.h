#pragma once

#include <ryx/platform/runtime/enumeration.h>
#include <ryx/platform/runtime/export.h>

#include <string>
#include <string_view>

namespace ryx {

/// A fact about the system or the program that can be shown as text.
RYX_ENUM(TRYXInfoType, itUser, itWinDir, itCurrentDir32, itCurrentDiskFree32, itCurrentDiskSize32, itSystemDir,
         itReg_Owner32, itReg_Company32, itVersion, itColorDepth, itScreenSaverDelay, itMemSize, itFreeSysRes,
         itFreeGDIRes, itFreeUserRes, itComputerName32, itMajorVerNr32, itBuildNr32, itMemLoaded32, itMemFree32,
         itMemPageFree32, itMemPageTotal32, itMemVirtFree32, itMemVirtTotal32, itPlatformID32, itPlatform32,
         itProcessorCont32, itProcessor32, itTempPath32, itDOSVersion, itNumLock, itCapsLock, itScroll,
         itCurrentDateTime, itProgCompany, itProgName, itProgVersion, itProgCopyright, itProgTrademark,
         itProgDescription, itProgComments);

/// The item's present value. Numbers, which may exceed 32 bits here, are divided by `divisor` unless that is 0.
/// `format` is the pattern for `itCurrentDateTime`.
RYX_API std::string GetSystemInfoString(TRYXInfoType item, int divisor, std::string_view format);

/// The item's caption.
RYX_API std::string RYXSIInfoToString(TRYXInfoType item);

}  // namespace ryx
