/*
 * Reads the low bit of a lock key's state, which flips at each press, not the "held down" bit.
 */
#include <ryx/foundation/system/lock_keys.h>

#include <ryx/platform/runtime/win32.h>

namespace ryx {
namespace {

bool IsToggled(int key) {
    return (GetKeyState(key) & 1) != 0;
}

}  // namespace

bool RYXSINumLock() {
    return IsToggled(VK_NUMLOCK);
}

bool RYXSICapsLock() {
    return IsToggled(VK_CAPITAL);
}

bool RYXSIScrollLock() {
    return IsToggled(VK_SCROLL);
}

}  // namespace ryx
