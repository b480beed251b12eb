#include <ryx/platform/ui/screen.h>

#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/user_locale.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/mouse.h>

#include <algorithm>
#include <exception>
#include <set>

namespace ryx {
namespace {

/// A family comes once for each of its character sets.
struct TFontNames {
    std::set<std::string> Names;
    std::exception_ptr Failure;
};

int CALLBACK TakeFontName(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM data) noexcept {
    auto& names = *reinterpret_cast<TFontNames*>(data);
    try {
        names.Names.emplace(font->lfFaceName, strnlen(font->lfFaceName, LF_FACESIZE));
        return 1;
    } catch (...) {
        // Nothing may cross the system's callback.
        names.Failure = std::current_exception();
        return 0;
    }
}

}  // namespace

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

std::vector<std::string> TScreen::Fonts() const {
    TFontNames names;
    LOGFONTA all{};
    all.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExA(TScreenDC(), &all, TakeFontName, reinterpret_cast<LPARAM>(&names), 0);
    if (names.Failure) std::rethrow_exception(names.Failure);
    std::vector<std::string> fonts(names.Names.begin(), names.Names.end());
    std::ranges::stable_sort(fonts,
                             [](const std::string& a, const std::string& b) { return AnsiCompareText(a, b) < 0; });
    return fonts;
}

}  // namespace ryx
