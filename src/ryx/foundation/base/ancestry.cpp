#include <ryx/foundation/base/ancestry.h>

#include <ryx/platform/ui/win_control.h>

namespace ryx {

bool RYXIsChild(const TControl* control, const TControl* parent) {
    while (control && control != parent) control = control->Parent();
    return control != nullptr;
}

}  // namespace ryx
