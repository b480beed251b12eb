#include <ryx/package.h>

#include <ryx/controls/graphic/register_classes.h>
#include <ryx/controls/windowed/register_classes.h>
#include <ryx/data/register_classes.h>
#include <ryx/forms/register_classes.h>
#include <ryx/foundation/containers/global_container.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/foundation/register_classes.h>
#include <ryx/platform/ui/platform.h>
#include <ryx/platform/ui/start_up.h>

namespace ryx {
namespace {

constinit int runCount = 0;

/// From the bottom layer up. `Finalize` undoes them the other way round, first freeing what the application owns.
constexpr TStartStep kLayers[] = {
    {StartPlatform, StopPlatform},
    {RegisterFoundationClasses, nullptr},
    {StartRYXApplication, StopRYXApplication},
    {StartGlobalContainer, StopGlobalContainer},
    {RegisterGraphicControls, nullptr},
    {RegisterWindowedControls, nullptr},
    {RegisterFormComponents, nullptr},
    {RegisterDataControls, nullptr},
    // What the freed components leave behind goes before the layers that it may still use.
    {nullptr, TComponent::ReleaseKept},
    {nullptr, FreeApplicationComponents},
};

}  // namespace

void Initialize() {
    if (runCount > 0) {
        ++runCount;
        return;
    }
    StartInOrder(kLayers);
    runCount = 1;
}

void Finalize() {
    if (runCount == 0 || --runCount > 0) return;
    TComponent::ReleaseKept();
    StopInOrder(kLayers);
    TComponent::ReleaseKept();
}

}  // namespace ryx
