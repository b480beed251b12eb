#include <ryx/platform/ui/screen.h>

#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/mouse.h>

namespace ryx {

TForm* TScreen::ActiveForm() const {
    return activeForm_;
}

void TScreen::SetCursor(TCursor cursor) {
    if (!SetField(cursor_, cursor)) return;
    ::SetCursor(CursorHandle(cursor));
    if (cursor == crDefault) Mouse().UpdateCursor();
}

HCURSOR TScreen::CursorHandle(TCursor cursor) const {
    const auto own = cursors_.find(cursor);
    return own == cursors_.end() ? StandardCursor(cursor) : own->second;
}

void TScreen::SetCursorHandle(TCursor cursor, HCURSOR handle) {
    if (handle) {
        cursors_[cursor] = handle;
    } else {
        cursors_.erase(cursor);
    }
}

}  // namespace ryx
