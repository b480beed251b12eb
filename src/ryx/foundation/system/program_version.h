#pragma once

#include <ryx/platform/runtime/enumeration.h>
#include <ryx/platform/runtime/export.h>

#include <string>

namespace ryx {

/// The texts that a version resource holds.
RYX_ENUM(TRYXVersionInfoType, viCompany, viName, viVersion, viCopyright, viTrademark, viDescription, viComments);

/// A text of the running program's version resource, in its first language. Empty when there is no such text.
RYX_API std::string RYXSIVersionInfo(TRYXVersionInfoType kind);

}  // namespace ryx
