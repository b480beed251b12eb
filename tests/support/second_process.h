#pragma once

#include <ryx/platform/runtime/win32.h>

#include <optional>
#include <string>
#include <string_view>

namespace ryx::test {

/// How a second copy of the test program ended.
struct TSecondProcessResult {
    DWORD ExitCode = 0;
    std::string Output;  ///< what it wrote to its standard output and error
};

/// Starts the test program again, on the same display and in the same prefix, to run only the current test, and
/// waits for it to end. In that copy `SecondProcessArgument` gives `argument`, so that the test plays its small role
/// there and reports back through its exit code, its output or a file. Meanwhile it handles this thread's messages, so
/// that the copy may show, move or send messages to this one's windows. It fails the test and ends the copy when the
/// copy takes longer than `timeoutMilliseconds`.
///
///     TEST(Guard, RefusesASecondCopy) {
///         if (const auto role = SecondProcessArgument()) return PlayTheSecondCopy(*role);
///         ...
///         EXPECT_EQ(RunSecondProcess("second").ExitCode, kRefused);
///     }
TSecondProcessResult RunSecondProcess(std::string_view argument, DWORD timeoutMilliseconds = 20'000);

/// The argument that `RunSecondProcess` gave to this copy of the program; none in the first one.
std::optional<std::string> SecondProcessArgument();

}  // namespace ryx::test
