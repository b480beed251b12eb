#pragma once

#include <ryx/platform/runtime/win32.h>

#include <string>
#include <vector>

namespace ryx::test {

/// Files dropped on a window, in the shell's own format, as a drag from a file manager hands them over. Each test
/// needs this, as no file manager runs here. The receiver of WM_DROPFILES frees the block with `DragFinish`.
///
/// `point` is where the files were let go, in the client area of the window, or in its whole area when `inClient` is
/// false.
HDROP MakeFileDrop(const std::vector<std::string>& files, POINT point = {}, bool inClient = true);

/// Sends WM_DROPFILES with a new drop of `files` to `window`, and returns what it answered. The window frees the drop,
/// as every receiver of the message must.
LRESULT DropFiles(HWND window, const std::vector<std::string>& files, POINT point = {});

}  // namespace ryx::test
