#pragma once

#include <ryx/platform/components/component.h>
#include <ryx/platform/ui/cursor.h>

#include <map>
#include <string>
#include <vector>

namespace ryx {

class TForm;

/// The display, its cursors and the forms on it.
class RYX_API TScreen {
public:
    int Width() const { return GetSystemMetrics(SM_CXSCREEN); }
    int Height() const { return GetSystemMetrics(SM_CYSCREEN); }
    /// The logical resolution, which form files record to be scaled by.
    int PixelsPerInch() const;

    /// Every form, from the front to the back: the active form first, then those that were active before it, the latest
    /// first, and behind them those that have not been active yet, oldest first.
    const std::vector<TForm*>& Forms() const { return forms_; }

    /// The form that has the focus, or had it last.
    TForm* ActiveForm() const;

    /// Anything but `crDefault` shows in place of the controls' own cursors.
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

    /// The table of cursors. A handle that is put into it stays the caller's; null removes it.
    HCURSOR CursorHandle(TCursor cursor) const;
    void SetCursorHandle(TCursor cursor, HCURSOR handle);

    /// The names of the fonts that the screen can show, in alphabetical order without regard to case. Read afresh each
    /// time, so that it follows fonts that are installed or removed.
    std::vector<std::string> Fonts() const;

private:
    friend class TForm;

    void AddForm(TForm& form);
    void RemoveForm(const TForm& form);
    void BringForward(TForm& form);

    std::vector<TForm*> forms_;
    std::vector<TForm*> formsByAge_;
    std::map<TCursor, HCURSOR> cursors_;
    TWeakPtr<TForm> activeForm_;
    TCursor cursor_ = crDefault;
};

RYX_API TScreen& Screen();

/// Whether Windows draws sunken edges, as every version since Windows 95 does. Clear it to get the older, flat look.
RYX_API bool& NewStyleControls();

}  // namespace ryx
