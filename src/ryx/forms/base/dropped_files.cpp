/*
 * Turns a shell file drop into a list of names and a drop point, and hands them to an event.
 * Reading must come before RYXFinishFileDrop, because DragFinish frees the memory behind the
 * handle.
 */
#include <ryx/forms/base/dropped_files.h>

#include <string>

namespace ryx {
namespace {

/// Names of this length or more are left out.
constexpr UINT kNameLimit = 255;

void ChangeCase(std::string& name, TRYXCharCase charCase) {
    if (name.empty()) return;
    const auto length = static_cast<DWORD>(name.size());
    if (charCase == TRYXCharCase::ccLowerCase) CharLowerBuffA(name.data(), length);
    if (charCase == TRYXCharCase::ccUpperCase) CharUpperBuffA(name.data(), length);
}

}  // namespace

// Returns the number of files dropped, not of names added: three files, one with a 300-character
// name, give 3 and two names.
int RYXReadDroppedFiles(HDROP drop, TRYXCharCase charCase, TPoint& point, TStrings& names) {
    const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    if (count == 0) return 0;

    POINT where{};
    DragQueryPoint(drop, &where);
    point = {where.x, where.y};
    for (UINT i = 0; i < count; ++i) {
        const UINT length = DragQueryFileA(drop, i, nullptr, 0);
        if (length == 0 || length >= kNameLimit) continue;
        std::string name(length, '\0');
        // The reported length leaves out the terminating null, but the buffer size must count it.
        name.resize(DragQueryFileA(drop, i, name.data(), length + 1));
        ChangeCase(name, charCase);
        names.Add(name);
    }
    return static_cast<int>(count);
}

void RYXFinishFileDrop(TMessage& message) {
    if (message.Msg != WM_DROPFILES || message.WParam == 0) return;
    DragFinish(reinterpret_cast<HDROP>(message.WParam));
    // A second call with the same message then does nothing instead of freeing the handle twice.
    message.WParam = 0;
}

void RYXFireFileDrop(HDROP drop, TRYXCharCase charCase, TObject* sender, const TRYXFMDragDropEvent& event) {
    TPoint point;
    TStringList names;
    if (const int count = RYXReadDroppedFiles(drop, charCase, point, names); count > 0) {
        event(sender, count, point.X, point.Y, names);
    }
}

}  // namespace ryx
