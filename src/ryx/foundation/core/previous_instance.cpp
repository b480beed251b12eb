#include <ryx/foundation/core/previous_instance.h>

#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/ui/application.h>

namespace ryx {

void RYXActivatePrevInstance() {
    if (!RYXApplication().AlreadyRunning()) return;

    SetWindowTextA(Application().Handle(), "");  // So that the search cannot find this instance.
    HWND previous = FindWindowA("TApplication", Application().Title().c_str());
    if (!previous) return;
    if (IsIconic(previous)) {
        ShowWindow(previous, SW_RESTORE);
    } else {
        BringWindowToTop(previous);
    }
}

}  // namespace ryx
