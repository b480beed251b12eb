#include <ryx/platform/ui/screen.h>

#include <ryx/platform/graphics/font_enumeration.h>
#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/runtime/user_locale.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/mouse.h>

#include <algorithm>

namespace ryx {

int TScreen::PixelsPerInch() const {
    return ScreenPixelsPerInch();
}

void TScreen::AddForm(TForm& form) {
    forms_.push_back(&form);
    formsByAge_.push_back(&form);
}

void TScreen::RemoveForm(const TForm& form) {
    std::erase(forms_, &form);
    std::erase(formsByAge_, &form);
}

void TScreen::BringForward(TForm& form) {
    const auto found = std::ranges::find(forms_, &form);
    if (found != forms_.end()) std::rotate(forms_.begin(), found, std::next(found));
}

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
    std::vector<std::string> fonts;
    EnumerateFonts(TScreenDC(), "", [&fonts](const LOGFONTA& font, const TEXTMETRICA&, DWORD) {
        fonts.emplace_back(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
        return true;
    });
    std::ranges::sort(fonts, [](const std::string& a, const std::string& b) { return AnsiCompareText(a, b) < 0; });
    // A family may come once for each of its character sets, and not always spelt alike.
    fonts.erase(
        std::ranges::unique(fonts, [](const std::string& a, const std::string& b) { return SameText(a, b); }).begin(),
        fonts.end());
    return fonts;
}

}  // namespace ryx
