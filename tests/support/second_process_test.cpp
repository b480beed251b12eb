/*
 * Checks the round trip through a second process with the real test program. Each test has two
 * roles: the copy finds an argument, plays its part and stops there, while the first process
 * starts it and checks what came back. A copy that went on would start a copy of its own.
 */
#include "support/second_process.h"

#include <ryx/platform/runtime/text.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace ryx::test {
namespace {

TEST(SecondProcess, RunsTheSameTestAgainAndReportsBack) {
    if (const auto argument = SecondProcessArgument()) {
        std::printf("asked for %s\n", argument->c_str());
        std::fflush(stdout);
        ExitProcess(StrToInt(*argument) + 1);
    }
    const TSecondProcessResult result = RunSecondProcess("41");
    // 41 plus 1, so the argument has arrived there and the exit code has come back.
    EXPECT_EQ(result.ExitCode, 42u);
    EXPECT_NE(result.Output.find("asked for 41"), std::string::npos) << result.Output;
    EXPECT_FALSE(SecondProcessArgument());
}

TEST(SecondProcess, AFailingTestThereEndsItWithAnErrorStatus) {
    if (SecondProcessArgument()) {
        ADD_FAILURE() << "meant to fail";
        return;
    }
    const TSecondProcessResult result = RunSecondProcess("fail");
    EXPECT_NE(result.ExitCode, 0u);
    EXPECT_NE(result.Output.find("meant to fail"), std::string::npos) << result.Output;
}

TEST(SecondProcess, MayRestoreAMinimizedWindowOfTheFirst) {
    if (const auto argument = SecondProcessArgument()) {
        // The handle travels as a decimal number, as window handles are valid across processes.
        const auto window = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(std::stoull(*argument)));
        ShowWindow(window, SW_RESTORE);
        ExitProcess(0);
    }
    HWND window = CreateWindowExA(0, "STATIC", "first", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, nullptr, nullptr,
                                  nullptr, nullptr);
    ASSERT_TRUE(window);
    ShowWindow(window, SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(window));
    // Restoring the window sends messages to this thread, which are handled while this call waits.
    const TSecondProcessResult result =
        RunSecondProcess(std::to_string(reinterpret_cast<std::uintptr_t>(window)), 5'000);
    EXPECT_EQ(result.ExitCode, 0u);
    EXPECT_FALSE(IsIconic(window));
    DestroyWindow(window);
}

}  // namespace
}  // namespace ryx::test
