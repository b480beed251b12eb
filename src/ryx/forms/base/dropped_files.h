#pragma once

#include <ryx/platform/components/event.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/graphics/geometry.h>
#include <ryx/platform/runtime/win32.h>
#include <ryx/platform/system/message.h>

namespace ryx {

/// How the names of dropped files are handed on.
RYX_ENUM(TRYXCharCase, ccNormal, ccLowerCase, ccUpperCase);

/// `count` is the number of files dropped, also of those whose names were too long to be listed; (x, y) is where they
/// were let go, in the client area of the window that took them.
using TRYXFMDragDropEvent = TEvent<void(TObject* sender, int count, int x, int y, TStrings& fileList)>;

/// Reads a drop, which stays the caller's to free: where it was let go, in the client area of the window that took it,
/// and the names shorter than 255 characters, in the case asked for, added to `names`. Returns the number of files.
RYX_API int RYXReadDroppedFiles(HDROP drop, TRYXCharCase charCase, TPoint& point, TStrings& names);

/// Frees the drop of a WM_DROPFILES, once it has passed every receiver, and clears it from the message, so that of
/// several components on one window that asked for drops only the first to finish frees it.
RYX_API void RYXFinishFileDrop(TMessage& message);

/// Reads the drop of a WM_DROPFILES and fires `event` with it, unless no file came.
RYX_API void RYXFireFileDrop(HDROP drop, TRYXCharCase charCase, TObject* sender, const TRYXFMDragDropEvent& event);

}  // namespace ryx
