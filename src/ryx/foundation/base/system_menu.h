#pragma once

#include <ryx/platform/runtime/enumeration.h>
#include <ryx/platform/runtime/export.h>
#include <ryx/platform/runtime/win32.h>

namespace ryx {

class TForm;

/// The commands of a system menu. Only the old look has `smSwitch`.
RYX_ENUM(TRYXSysMenuEntry, smRestore, smMove, smSize, smMinimize, smMaximize, smClose, smSwitch);
using TRYXSysMenuEntries = TSet<TRYXSysMenuEntry>;

/// Deletes what is not in `entries` from the system menu of a form, or of the application's window. It goes by
/// position, so the menu must still be complete. A null menu does nothing.
RYX_API void RYXCheckSystemMenu(TRYXSysMenuEntries entries, HMENU menu, bool applicationMenu);

/// A null form does nothing.
RYX_API void RYXCheckFormSysMenu(TForm* form, TRYXSysMenuEntries entries);
RYX_API void RYXCheckApplicationSysMenu(TRYXSysMenuEntries entries);

}  // namespace ryx
