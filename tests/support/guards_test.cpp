#include <gtest/gtest.h>
#include <ryx/platform/runtime/win32.h>
TEST(Smoke, Runs) {
    SCOPED_TRACE("x");
    ReleaseDC(nullptr, GetDC(nullptr));
    DeleteObject(CreateSolidBrush(1));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), 0xC0C0C0u);
    EXPECT_EQ(GetACP(), 1252u);
}
