/*
 * Checks the guard that disables the visible windows except the one it is given, and enables them
 * again at the end of its scope.
 */
#include <ryx/platform/ui/task_windows.h>

#include <ryx/platform/ui/form.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using TaskWindows = TFormTest;

TEST_F(TaskWindows, AreDisabledSaveOneAndOnlyThoseThatWereUsableComeBack) {
    TForm& other = Form().Make<TForm>();
    other.Show();
    TForm& disabled = Form().Make<TForm>();
    disabled.Show();
    // Disabled before the guard exists, so the guard must leave it disabled afterwards.
    EnableWindow(disabled.Handle(), FALSE);
    TForm& hidden = Form().Make<TForm>();
    hidden.HandleNeeded();
    TForm& dialog = Form().Make<TForm>();
    dialog.Show();
    {
        // The inner block ends the guard's life before the checks that follow it.
        const TDisabledTaskWindows disabling(dialog.Handle());
        EXPECT_FALSE(IsWindowEnabled(Form().Handle()));
        EXPECT_FALSE(IsWindowEnabled(other.Handle()));
        EXPECT_TRUE(IsWindowEnabled(dialog.Handle()));
        EXPECT_TRUE(IsWindowEnabled(hidden.Handle()));
    }
    EXPECT_TRUE(IsWindowEnabled(Form().Handle()));
    EXPECT_TRUE(IsWindowEnabled(other.Handle()));
    EXPECT_FALSE(IsWindowEnabled(disabled.Handle()));
    EXPECT_TRUE(IsWindowEnabled(hidden.Handle()));
}

}  // namespace
}  // namespace ryx::test
