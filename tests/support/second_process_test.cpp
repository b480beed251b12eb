#include "support/second_process.h"

#include <ryx/platform/runtime/text.h>

#include <gtest/gtest.h>

#include <cstdio>

namespace ryx::test {
namespace {

TEST(SecondProcess, RunsTheSameTestAgainAndReportsBack) {
    if (const auto argument = SecondProcessArgument()) {
        std::printf("asked for %s\n", argument->c_str());
        std::fflush(stdout);
        ExitProcess(StrToInt(*argument) + 1);
    }
    const TSecondProcessResult result = RunSecondProcess("41");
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

}  // namespace
}  // namespace ryx::test
