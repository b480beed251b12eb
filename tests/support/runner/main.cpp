#include <ryx/package.h>
#include <ryx/platform/ui/application.h>

#include "support/runner/checked_heap.h"
#include "support/runner/crash_report.h"
#include "support/runner/handle_ledger.h"
#include "support/runner/timers.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace ryx::test {
namespace {

/// Tells CTest that the filter selected none of this program's tests.
constexpr int kSkipped = 77;

/// Runs each test between its own `Initialize` and `Finalize`, and fails it if it leaves anything behind.
class TTestGuard : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        RestartWatchdog();
        // A common dialog may move the working folder, as it does for a program; the next test starts where this did.
        if (!GetCurrentDirectoryA(sizeof folder_, folder_)) folder_[0] = 0;
        start_ = MarkHeap();
        Initialize();
        Application().OnException = [](TObject*, const Exception& error) {
            ADD_FAILURE() << error.ClassName() << " reached the application's handler: " << error.Message();
        };
    }

    void OnTestEnd(const testing::TestInfo& test) override {
        Finalize();
        if (folder_[0]) SetCurrentDirectoryA(folder_);
        if (const std::string left = Leftovers(); !left.empty()) ADD_FAILURE_AT(test.file(), test.line()) << left;
        ForgetTimers();
        DiscardMessages();
        VerifyHeap();
        const std::string handles = TakeLeakedHandles();
        if (!handles.empty()) {
            ADD_FAILURE_AT(test.file(), test.line()) << "Leaked handles:\n" << handles;
            return;
        }

        // GoogleTest keeps the record of a failure or a skip on the heap.
        if (test.result()->total_part_count() > 0 || test.result()->test_property_count() > 0) return;
        if (const std::size_t count = CountLiveBlocks(start_)) {
            const std::string blocks = DescribeLiveBlocks(start_);
            ADD_FAILURE_AT(test.file(), test.line())
                << "Leaked memory, " << count << " blocks. Run this test by its name to see their origins.\n"
                << blocks;
        }
    }

    /// What the thread still holds once the application is gone: each of these would reach into the next test.
    static std::string Leftovers() {
        std::string left;
        GUITHREADINFO thread{};
        thread.cbSize = sizeof thread;
        GetGUIThreadInfo(GetCurrentThreadId(), &thread);
        if (thread.hwndCaret) left += "Left a caret behind.\n";
        if (GetCapture()) left += "Left the mouse captured.\n";
        if (const int timers = RunningTimerCount()) left += "Left " + std::to_string(timers) + " timers running.\n";
        return left;
    }

    /// Keeps what one test has posted, a quit message above all, from the next.
    static void DiscardMessages() {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_PAINT) continue;
    }

    THeapMark start_{};
    char folder_[MAX_PATH] = {};
};

/// Makes GoogleTest allocate what it keeps for good, which would otherwise look like a leak of the first test to use
/// it.
void WarmUpGoogleTest(int traceDepth = 16) {
    SCOPED_TRACE("");
    if (traceDepth > 0) return WarmUpGoogleTest(traceDepth - 1);

    testing::TestPartResultArray ignored;
    const testing::ScopedFakeTestPartResultReporter reporter(&ignored);
    ADD_FAILURE();
}

int RunTests() {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    ReportCrashesAndHangs();
    OpenHandleLedger();
    WatchTimers();
    WarmUpGoogleTest();
    RecordAllocationStacks(GTEST_FLAG_GET(filter) != "*");

    // Named before any test runs, where the working folder is still the one that the name is relative to.
    std::string counts;
    if (const char* name = std::getenv("RYX_TEST_COUNTS")) {
        char path[MAX_PATH];
        const DWORD length = GetFullPathNameA(name, sizeof path, path, nullptr);
        counts = length > 0 && length < sizeof path ? path : name;
    }

    testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    tests.listeners().Append(std::make_unique<TTestGuard>().release());
    const int status = RUN_ALL_TESTS();

    if (!counts.empty())
        std::ofstream(counts, std::ios::app | std::ios::binary) << tests.successful_test_count() << '\n';
    return status == 0 && tests.test_to_run_count() == 0 ? kSkipped : status;
}

}  // namespace
}  // namespace ryx::test

int main(int argc, char** argv) {
    GTEST_FLAG_SET(brief, !std::getenv("RYX_TEST_VERBOSE"));
    testing::InitGoogleTest(&argc, argv);
    return ryx::test::RunTests();
}
