#include <ryx/package.h>

#include <ryx/controls/graphic/register_classes.h>
#include <ryx/foundation/containers/global_container.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/foundation/register_classes.h>
#include <ryx/platform/ui/platform.h>

namespace ryx {
namespace {

constinit int runCount = 0;

}  // namespace

void Initialize() {
    if (runCount++ > 0) return;
    StartPlatform();
    RegisterFoundationClasses();
    StartRYXApplication();
    StartGlobalContainer();
    RegisterGraphicControls();
}

void Finalize() {
    if (runCount == 0 || --runCount > 0) return;
    TComponent::ReleaseKept();
    FreeApplicationComponents();
    TComponent::ReleaseKept();
    StopGlobalContainer();
    StopRYXApplication();
    StopPlatform();
    TComponent::ReleaseKept();
}

}  // namespace ryx
