#include "support/input.h"

#include <ryx/platform/graphics/gdi.h>

#include "support/pump.h"

#include <algorithm>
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

bool IsExtendedKey(int key) {
    return (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
}

INPUT KeyInput(int key, DWORD action) {
    const auto scanCode = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    if (IsExtendedKey(key)) action |= KEYEVENTF_EXTENDEDKEY;
    return {.type = INPUT_KEYBOARD, .ki = {static_cast<WORD>(key), scanCode, action, 0, 0}};
}

/// Waits until the X server has answered all that was asked of it, and has Wine take in the events that this caused.
void CatchUpWithDisplay() {
    // Reading the screen waits for the server, but on another connection than the one that brings the events. So it is
    // done twice: the second answer cannot overtake them.
    for (int round = 0; round < 2; ++round) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
        GetPixel(TScreenDC(), 0, 0);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
}

/// Whenever a window gets the focus or the pointer, the X server reports its own keyboard, on which no key is down, and
/// Wine releases Shift, Ctrl and Alt to match. So no such report may be under way, and those released are pressed
/// again.
void KeepModifiersDown() {
    constexpr std::array kModifiers = {VK_SHIFT, VK_CONTROL, VK_MENU};
    if (std::ranges::none_of(kModifiers, [](int key) { return keysDown[key]; })) return;
    CatchUpWithDisplay();
    for (const int key : kModifiers) {
        if (!keysDown[key] || GetAsyncKeyState(key) < 0) continue;
        INPUT press = KeyInput(key, 0);
        SendInput(1, &press, sizeof(press));
    }
}

void Send(INPUT input) {
    SendInput(1, &input, sizeof(input));
    Pump();
}

void SendButton(DWORD action) {
    KeepModifiersDown();
    Send({.type = INPUT_MOUSE, .mi = {0, 0, 0, action, pressTime, 0}});
}

void SendKey(int key, DWORD action) {
    const bool press = action != KEYEVENTF_KEYUP;
    if (press) CatchUpWithDisplay();
    KeepModifiersDown();
    keysDown.at(key) = press;
    Send(KeyInput(key, action));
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

void DoubleClick() {
    PressMouse();
    ReleaseMouse();
    SendButton(MOUSEEVENTF_LEFTDOWN);
    ReleaseMouse();
}

void DoubleClick(TControl& control, std::optional<TPoint> point) {
    MoveMouse(control, point);
    DoubleClick();
}

void Drag(TControl& control, TPoint from, TPoint to) {
    const TPoint end = control.ClientToScreen(to);
    PressMouse(control, from);
    MoveMouse(end);
    ReleaseMouse();
}

void TurnWheel(TControl& control, int delta, std::optional<TPoint> point) {
    MoveMouse(control, point);
    TurnWheel(delta);
}

void TurnWheel(int delta) {
    KeepModifiersDown();
    Send({.type = INPUT_MOUSE, .mi = {0, 0, static_cast<DWORD>(delta), MOUSEEVENTF_WHEEL, 0, 0}});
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
