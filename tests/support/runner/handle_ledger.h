#pragma once

#include <string>

namespace ryx::test {

/// Starts to note each GDI object, device context, window and menu that this program asks the system for. What the
/// system makes for itself (stock brushes, its cache of device contexts, input method windows) is never noted.
void OpenHandleLedger();

/// Names the noted handles that are still live, with the calls that made them, and forgets all. Empty if there is none.
std::string TakeLeakedHandles();

}  // namespace ryx::test
