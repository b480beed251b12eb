#pragma once

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/win32.h>

#include <string>
#include <string_view>

namespace ryx {

/// The clipboard is held open by another program.
RYX_EXCEPTION(EClipboardException, Exception);

/// The system's clipboard. Every call opens it and closes it again before it returns, so that other programs are never
/// kept waiting; one that holds it open for a moment is waited for briefly before `EClipboardException` is raised.
class RYX_API TClipboard {
public:
    /// The text on the clipboard in the ANSI code page, as Windows converts it from whatever text there is. Empty when
    /// it holds none.
    std::string AsText() const;
    /// Replaces all that the clipboard holds. Text stops at an embedded zero, as `CF_TEXT` does.
    void SetAsText(std::string_view text);

    /// Whether the clipboard holds data of one of Windows' `CF_` formats, or one that Windows can make from it.
    bool HasFormat(UINT format) const;

    /// Empties the clipboard.
    void Clear();
};

RYX_API TClipboard& Clipboard();

}  // namespace ryx
