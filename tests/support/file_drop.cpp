#include "support/file_drop.h"

#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace ryx::test {

HDROP MakeFileDrop(const std::vector<std::string>& files, POINT point, bool inClient) {
    // The header, then each name with its zero, then one more zero; an empty list is two zeros.
    std::size_t size = sizeof(DROPFILES) + 1;
    for (const std::string& file : files) size += file.size() + 1;
    size = std::max(size, sizeof(DROPFILES) + 2);

    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (!block) throw std::runtime_error("Out of memory for a file drop");
    auto* bytes = static_cast<char*>(GlobalLock(block));
    auto* header = reinterpret_cast<DROPFILES*>(bytes);
    header->pFiles = sizeof(DROPFILES);
    header->pt = point;
    header->fNC = !inClient;
    header->fWide = FALSE;
    char* name = bytes + sizeof(DROPFILES);
    for (const std::string& file : files) {
        std::memcpy(name, file.data(), file.size());
        name += file.size() + 1;
    }
    GlobalUnlock(block);
    return static_cast<HDROP>(block);
}

LRESULT DropFiles(HWND window, const std::vector<std::string>& files, POINT point, bool receiverFinishes) {
    const HDROP drop = MakeFileDrop(files, point);
    const LRESULT answer = SendMessageA(window, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    if (!receiverFinishes) DragFinish(drop);
    return answer;
}

}  // namespace ryx::test
