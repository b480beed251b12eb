#include <ryx/platform/ui/common_controls.h>

#include <ryx/platform/runtime/exception.h>

namespace ryx {

void InitCommonControl(DWORD classes) {
    INITCOMMONCONTROLSEX request{sizeof request, classes};
    if (!InitCommonControlsEx(&request)) throw EOutOfResources("Windows cannot register its common controls");
}

}  // namespace ryx
