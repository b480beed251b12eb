#include <ryx/platform/ui/input.h>

#include <utility>

namespace ryx {
namespace {

using enum TShiftKey;

bool IsDown(int key) {
    return GetKeyState(key) < 0;
}

char Upper(char character) {
    CharUpperBuffA(&character, 1);
    return character;
}

}  // namespace

TShiftState KeysToShiftState(WPARAM keys) {
    return TShiftState()
        .With(ssShift, keys & MK_SHIFT)
        .With(ssCtrl, keys & MK_CONTROL)
        .With(ssAlt, IsDown(VK_MENU))
        .With(ssLeft, keys & MK_LBUTTON)
        .With(ssRight, keys & MK_RBUTTON)
        .With(ssMiddle, keys & MK_MBUTTON);
}

WPARAM ShiftStateToKeys(TShiftState shift) {
    WPARAM keys = 0;
    for (const auto& [key, flag] : {std::pair{ssShift, MK_SHIFT},
                                    {ssCtrl, MK_CONTROL},
                                    {ssLeft, MK_LBUTTON},
                                    {ssRight, MK_RBUTTON},
                                    {ssMiddle, MK_MBUTTON}}) {
        if (shift.Contains(key)) keys |= flag;
    }
    return keys;
}

TShiftState KeyDataToShiftState(LPARAM keyData) {
    return TShiftState()
        .With(ssShift, IsDown(VK_SHIFT))
        .With(ssCtrl, IsDown(VK_CONTROL))
        .With(ssAlt, HIWORD(keyData) & KF_ALTDOWN);
}

bool IsAccel(WPARAM character, std::string_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == '&' && caption[++i] != '&') return Upper(caption[i]) == Upper(static_cast<char>(character));
    }
    return false;
}

}  // namespace ryx
