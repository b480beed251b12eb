#pragma once

#include <ryx/platform/runtime/export.h>

#include <string>

// The machine and whose it is. A name that Windows does not tell is `srUnknown`.

namespace ryx {

class TStrings;

RYX_API std::string RYXSIComputerName();
RYX_API std::string RYXSIUserName();

/// To whom Windows was registered.
RYX_API std::string RYXSIRegisteredOwner();
RYX_API std::string RYXSIRegisteredCompany();

RYX_API int RYXSIProcessorCount();

/// The processor's family, or its type number where that has no name.
RYX_API std::string RYXSIProcessorTypeStr();

RYX_API int RYXSISystemDefaultLanguageID();

/// The name of the zone's standard time.
RYX_API std::string RYXSIGetTimeZone();

/// The minutes that must be added to the zone's standard time to get UTC.
RYX_API int RYXSIGetTimeZoneBias();

/// Makes the process's environment variables the lines of `list`, as "Name=Value".
RYX_API void RYXSIEnvironment(TStrings& list);

}  // namespace ryx
