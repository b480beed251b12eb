#pragma once

#include <ryx/platform/runtime/export.h>
#include <ryx/platform/runtime/win32.h>
#include <ryx/platform/ui/win_control.h>

#include <commctrl.h>

namespace ryx {

/// Registers Windows' common control classes of a group, such as `ICC_BAR_CLASSES`; Windows does nothing for a group
/// that it has registered already. Raises
/// `EOutOfResources` when Windows cannot.
RYX_API void InitCommonControl(DWORD classes);

/// Has the control's window built on a class of Windows, such as "msctls_statusbar32": the window then behaves as one
/// of that class wherever the control leaves a message to the default handling. A common control's class must be
/// registered first, through `InitCommonControl`.
inline void CreateSubClass(TCreateParams& params, const char* systemClass) {
    params.SystemClass = systemClass;
}

}  // namespace ryx
