/*
 * Destroys and recreates the windows of a hidden form while the form and panel objects live on.
 */
#include <ryx/foundation/base/window_handle.h>

#include <ryx/platform/ui/panel.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

TEST(WindowHandle, AHiddenFormGivesItsWindowsBackAndGetsNewOnes) {
    const auto form = Create<TForm>();
    auto& panel = form->Make<TPanel>();
    panel.SetParent(form.get());
    HWND panelWindow = panel.Handle();

    RYXFreeResources(form.get());
    EXPECT_FALSE(form->HandleAllocated());
    // The panel's window is a child of the form's, and Windows destroys children with their
    // parent.
    EXPECT_FALSE(IsWindow(panelWindow));

    RYXCreateHandle(form.get());
    EXPECT_TRUE(IsWindow(form->ExistingHandle()));
    EXPECT_EQ(GetParent(panel.Handle()), form->ExistingHandle());

    // Both functions accept a null form.
    RYXFreeResources(nullptr);
    RYXCreateHandle(nullptr);
}

}  // namespace
}  // namespace ryx::test
