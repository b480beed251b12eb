/*
 * Runs the current test once more in a child process and collects its exit code and output. A
 * marked argument at the end of the command line tells the copy its role, and the copy reads it
 * back from there. Its output goes through an inherited handle to a temporary file, which is read
 * once the process has ended. The parent handles window messages while it waits, so that a message
 * from the copy does not stall both.
 */
#include "support/second_process.h"

#include <ryx/platform/runtime/kernel_handle.h>

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace ryx::test {
namespace {

constexpr std::string_view kFlag = " --ryx-second-process=";

std::string ProgramPath() {
    std::array<char, MAX_PATH> path{};
    GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    return path.data();
}

/// Handles this thread's messages meanwhile, as the copy may send some to a window of this one (the one-instance guard
/// restores and raises the first copy's window) and would wait until this one answers. False if it does not end in
/// time.
bool WaitServingMessages(HANDLE process, DWORD timeoutMilliseconds) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMilliseconds;
    std::optional<int> exitCode;  // a quit message is kept for the test's own loop
    bool ended = false;
    // Each round waits only for what is left of the time, so an arriving message does not start
    // the limit anew.
    for (ULONGLONG now = GetTickCount64(); now < deadline; now = GetTickCount64()) {
        const DWORD waited =
            MsgWaitForMultipleObjects(1, &process, FALSE, static_cast<DWORD>(deadline - now), QS_ALLINPUT);
        ended = waited == WAIT_OBJECT_0;
        // Result 0 is the process and 1 the message queue. A timeout or an error also ends the
        // loop, with `ended` false.
        if (waited != WAIT_OBJECT_0 + 1) break;
        MSG message{};
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                exitCode = static_cast<int>(message.wParam);
            } else {
                TranslateMessage(&message);
                DispatchMessageA(&message);
            }
        }
    }
    // Posted only now, because the loop above would take it out of the queue again.
    if (exitCode) PostQuitMessage(*exitCode);
    return ended;
}

std::string CurrentTestName() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return test ? std::string(test->test_suite_name()) + '.' + test->name() : std::string();
}

}  // namespace

TSecondProcessResult RunSecondProcess(std::string_view argument, DWORD timeoutMilliseconds) {
    // Declared before the handles, so it is destroyed after the output file is closed.
    const TTempFolder folder;
    const std::string outputPath = folder.Path("output.txt");
    SECURITY_ATTRIBUTES inherited{};
    inherited.nLength = sizeof(SECURITY_ATTRIBUTES);
    inherited.bInheritHandle = TRUE;
    const TKernelHandle output = AdoptKernelHandle(
        CreateFileA(outputPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, nullptr));
    if (!output) {
        ADD_FAILURE() << "Cannot make the second process's output file";
        return {};
    }

    // The argument goes last and takes the rest of the line, so it may hold blanks.
    std::string commandLine = '"' + ProgramPath() + "\" --gtest_filter=" + CurrentTestName();
    commandLine += kFlag;
    commandLine += argument;
    STARTUPINFOA startup{};
    startup.cb = sizeof(STARTUPINFOA);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    // Both streams share one handle and so one file position, which keeps them from overwriting
    // each other's text.
    startup.hStdOutput = output.get();
    startup.hStdError = output.get();
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started)) {
        ADD_FAILURE() << "Cannot start the second process: error " << GetLastError();
        return {};
    }
    const TKernelHandle process(started.hProcess);
    const TKernelHandle thread(started.hThread);

    TSecondProcessResult result;
    if (!WaitServingMessages(process.get(), timeoutMilliseconds)) {
        TerminateProcess(process.get(), 1);
        // `TerminateProcess` only starts the end. Without this wait the exit code could still say
        // that the process is running, and the copy could still hold its output file.
        WaitForSingleObject(process.get(), INFINITE);
        ADD_FAILURE() << "The second process did not end in time";
    }
    GetExitCodeProcess(process.get(), &result.ExitCode);
    result.Output = folder.Read("output.txt");
    return result;
}

std::optional<std::string> SecondProcessArgument() {
    const std::string_view commandLine = GetCommandLineA();
    const std::size_t at = commandLine.find(kFlag);
    if (at == std::string_view::npos) return std::nullopt;
    // A command line that ends in ` --ryx-second-process=41` gives `41`.
    return std::string(commandLine.substr(at + kFlag.size()));
}

}  // namespace ryx::test
