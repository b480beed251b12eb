#include "support/input.h"

#include "support/pump.h"

#include <array>
#include <iterator>

namespace ryx::test {
namespace {

struct TButtonCodes {
    int Key;
    DWORD Down;
    DWORD Up;
};

TButtonCodes CodesOf(TMouseButton button) {
    switch (button) {
        case TMouseButton::mbRight: return {VK_RBUTTON, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP};
        case TMouseButton::mbMiddle: return {VK_MBUTTON, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP};
        default: return {VK_LBUTTON, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    }
}

/// The system tells a double click by the time stamps of its presses, so these are chosen, not read from a clock.
DWORD pressTime = 1;

std::array<bool, 256> keysDown{};

void Send(INPUT input) {
    SendInput(1, &input, sizeof(input));
    Pump();
}

void SendButton(DWORD action) {
    Send({.type = INPUT_MOUSE, .mi = {0, 0, 0, action, pressTime, 0}});
}

bool IsExtendedKey(int key) {
    return (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
}

void SendKey(int key, DWORD action) {
    const auto scanCode = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    keysDown.at(key) = action != KEYEVENTF_KEYUP;
    if (IsExtendedKey(key)) action |= KEYEVENTF_EXTENDEDKEY;
    Send({.type = INPUT_KEYBOARD, .ki = {static_cast<WORD>(key), scanCode, action, 0, 0}});
}

/// For a character that no key of the layout gives.
void SendCharacter(char character) {
    wchar_t wide = 0;
    MultiByteToWideChar(CP_ACP, 0, &character, 1, &wide, 1);
    Send({.type = INPUT_KEYBOARD, .ki = {0, wide, KEYEVENTF_UNICODE, 0, 0}});
    Send({.type = INPUT_KEYBOARD, .ki = {0, wide, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP, 0, 0}});
}

}  // namespace

void MoveMouse(TControl& control, std::optional<TPoint> point) {
    Pump();
    MoveMouse(control.ClientToScreen(point.value_or(control.ClientRect().Center())));
}

void MoveMouse(TPoint onScreen) {
    SetCursorPos(onScreen.X, onScreen.Y);
    Pump();
}

void MoveMouseAway() {
    MoveMouse({GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1});
}

void PressMouse(TControl& control, std::optional<TPoint> point, TMouseButton button) {
    MoveMouse(control, point);
    PressMouse(button);
}

void PressMouse(TMouseButton button) {
    pressTime += GetDoubleClickTime() + 1;
    SendButton(CodesOf(button).Down);
}

void ReleaseMouse(TMouseButton button) {
    SendButton(CodesOf(button).Up);
}

void Click(TControl& control, std::optional<TPoint> point, TMouseButton button) {
    PressMouse(control, point, button);
    ReleaseMouse(button);
}

void RightClick(TControl& control, std::optional<TPoint> point) {
    Click(control, point, TMouseButton::mbRight);
}

void DoubleClick(TControl& control, std::optional<TPoint> point) {
    Click(control, point);
    SendButton(MOUSEEVENTF_LEFTDOWN);
    ReleaseMouse();
}

void Drag(TControl& control, TPoint from, TPoint to) {
    const TPoint end = control.ClientToScreen(to);
    PressMouse(control, from);
    MoveMouse(end);
    ReleaseMouse();
}

void PressKey(int key) {
    SendKey(key, 0);
}

void ReleaseKey(int key) {
    SendKey(key, KEYEVENTF_KEYUP);
}

void TypeKey(int key) {
    TypeKeys({key});
}

void TypeKeys(std::initializer_list<int> keys) {
    for (const int key : keys) PressKey(key);
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) ReleaseKey(*key);
}

void TypeText(std::string_view text) {
    constexpr int kShifted = 1;
    for (const char character : text) {
        const SHORT stroke = VkKeyScanA(character);
        switch (HIBYTE(stroke)) {
            case 0: TypeKey(LOBYTE(stroke)); break;
            case kShifted: TypeKeys({VK_SHIFT, LOBYTE(stroke)}); break;
            default: SendCharacter(character);
        }
    }
}

void ResetInput() {
    for (const TMouseButton button : {TMouseButton::mbLeft, TMouseButton::mbRight, TMouseButton::mbMiddle}) {
        if (GetAsyncKeyState(CodesOf(button).Key) < 0) ReleaseMouse(button);
    }
    for (int key = 0; key < std::ssize(keysDown); ++key) {
        if (keysDown[key]) ReleaseKey(key);
    }
    MoveMouseAway();
}

}  // namespace ryx::test
