#pragma once

#include <ryx/platform/runtime/export.h>
#include <ryx/platform/runtime/win32.h>

namespace ryx {

/// All figures at once, and in full.
RYX_API MEMORYSTATUSEX RYXSIMemoryStatus();

/// Physical memory, the paging file and the process's address space, in bytes. 2 GB and more give `INT_MAX`.
RYX_API int RYXSIMemTotal();
RYX_API int RYXSIMemFree();
RYX_API int RYXSIMemPageTotal();
RYX_API int RYXSIMemPageFree();
RYX_API int RYXSIMemVirtTotal();
RYX_API int RYXSIMemVirtFree();

/// The percentage of memory that is in use.
RYX_API int RYXSIMemLoaded();

/// The percentage of free resources. Only the Windows 95 family measures them; elsewhere it is 100.
RYX_API int RYXSIFreeSysRes();
RYX_API int RYXSIFreeGDIRes();
RYX_API int RYXSIFreeUserRes();

}  // namespace ryx
