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

/// Sends WM_DROPFILES with a new drop of `files` to `window`, and returns what it answered. A receiver of the message
/// should free the drop with `DragFinish`; when `receiverFinishes` is false, as for a window that does not take dropped
/// files or that the test watches from a hook, the drop is freed here once the message has been answered.
LRESULT DropFiles(HWND window, const std::vector<std::string>& files, POINT point = {}, bool receiverFinishes = false);

}  // namespace ryx::test
