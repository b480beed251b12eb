#include <ryx/foundation/core/previous_instance.h>

#include <ryx/package.h>
#include <ryx/platform/runtime/kernel_handle.h>
#include <ryx/platform/runtime/path.h>
#include <ryx/platform/runtime/resource_stream.h>
#include <ryx/platform/ui/application.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// Whether a minimized window that looks like another instance's gets restored.
bool RestoresAnotherInstance() {
    HWND other = CreateWindowExA(0, "TApplication", Application().Title().c_str(), WS_POPUP | WS_MINIMIZE, 0, 0, 0, 0,
                                 nullptr, nullptr, LibraryModule(), nullptr);
    BringWindowToTop(Application().Handle());
    RYXActivatePrevInstance();
    const bool restored = !IsIconic(other);
    DestroyWindow(other);
    return restored;
}

TEST(PreviousInstance, IsRestoredOnlyByALaterOne) {
    EXPECT_FALSE(RestoresAnotherInstance());
    EXPECT_GT(GetWindowTextLengthA(Application().Handle()), 0);

    const TKernelHandle running(CreateMutexA(nullptr, FALSE, ExtractFileName(TApplication::ExeName()).c_str()));
    Finalize();
    Initialize();
    EXPECT_TRUE(RestoresAnotherInstance());
}

}  // namespace
}  // namespace ryx::test
