#pragma once

// Real input, through the system's queue. Each function returns once the application has handled it. A point is in the
// control's client area; without one, the middle is meant.

#include <ryx/platform/ui/control.h>

#include <optional>
#include <string_view>

namespace ryx::test {

void MoveMouse(TControl& control, std::optional<TPoint> point = {});
void MoveMouse(TPoint onScreen);

/// Moves the mouse to a corner of the screen, off every control.
void MoveMouseAway();

void PressMouse(TControl& control, std::optional<TPoint> point = {}, TMouseButton button = TMouseButton::mbLeft);

/// These act wherever the mouse is.
void PressMouse(TMouseButton button = TMouseButton::mbLeft);
void ReleaseMouse(TMouseButton button = TMouseButton::mbLeft);
void DoubleClick();

/// Two clicks never make a double click, however quickly they follow.
void Click(TControl& control, std::optional<TPoint> point = {}, TMouseButton button = TMouseButton::mbLeft);
void RightClick(TControl& control, std::optional<TPoint> point = {});
void DoubleClick(TControl& control, std::optional<TPoint> point = {});

/// Presses the left button at `from`, moves to `to` and releases it.
void Drag(TControl& control, TPoint from, TPoint to);

/// Turns the wheel by `delta`, in the system's units: 120 (`WHEEL_DELTA`) is one notch away from the user. A
/// high-resolution wheel sends less at a time.
void TurnWheel(TControl& control, int delta, std::optional<TPoint> point = {});
void TurnWheel(int delta);

/// A key is a `VK_` code, a capital letter or a digit.
void PressKey(int key);
void ReleaseKey(int key);

/// Presses the keys in order and releases them in reverse: `TypeKey(VK_RETURN)`, `TypeKeys({VK_MENU, 'F'})`.
void TypeKey(int key);
void TypeKeys(std::initializer_list<int> keys);

void TypeText(std::string_view text);

/// Releases every button and key that is still down, and moves the mouse away.
void ResetInput();

}  // namespace ryx::test
