#include <ryx/foundation/base/window_handle.h>

#include <ryx/platform/ui/win_control.h>

namespace ryx {

void RYXFreeResources(TWinControl* control) {
    if (control) control->DestroyHandle();
}

void RYXCreateHandle(TWinControl* control) {
    if (control) control->CreateHandle();
}

}  // namespace ryx
