/*
 * Checks that start steps run in order, stop in the reverse order, and are rolled back when one of
 * them fails. The steps are plain functions that write to one shared log, and each test that uses
 * it empties it with Take at its end, so the next starts afresh.
 */
#include <ryx/platform/ui/start_up.h>

#include <ryx/platform/runtime/exception.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

TEventLog steps;

void StartA() {
    steps.Add("start a");
}
void StopA() {
    steps.Add("stop a");
}
void StartB() {
    steps.Add("start b");
}
void StopB() {
    steps.Add("stop b");
}
void FailToStart() {
    throw EInvalidOperation("There is no printer");
}
void StopFailed() {
    steps.Add("stop failed");
}

TEST(StartUp, StopsInTheReverseOrder) {
    // Either half of a step may be null and is then passed over.
    const TStartStep list[] = {{StartA, StopA}, {StartB, nullptr}, {nullptr, StopB}};
    StartInOrder(list);
    StopInOrder(list);
    EXPECT_EQ(steps.Take(), "start a, start b, stop b, stop a");
}

TEST(StartUp, AFailedStepUndoesThoseBeforeItAndSaysWhy) {
    // The stop of the failed step is not run, since it did not start, and the step after it is not
    // reached. The two steps before it stop in reverse.
    const TStartStep list[] = {{StartA, StopA}, {StartB, StopB}, {FailToStart, StopFailed}, {StartA, StopA}};
    testing::internal::CaptureStderr();
    {
        // The answer must be in place before the call that shows the message, and it keeps the
        // caption and text for the checks.
        const TModalAnswer answer(IDOK);
        EXPECT_THROW(StartInOrder(list), EInvalidOperation);
        EXPECT_EQ(answer.Caption(), "platform_ui_tests");
        EXPECT_EQ(answer.Text(), "The program cannot start: There is no printer.");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "platform_ui_tests: The program cannot start: There is no printer.\n");
    EXPECT_EQ(steps.Take(), "start a, start b, stop b, stop a");
}

TEST(StartUp, AFailureEndsInAFullStopUnlessItHasOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"No disk", "No disk."},
        {"No disk.", "No disk."},
        {"No caf\xE9", "No caf\xE9."},  // A letter of the upper half of the code page.
    };
    for (const auto& [reason, said] : cases) {
        testing::internal::CaptureStderr();
        {
            const TModalAnswer answer(IDOK);
            ReportStartFailure(reason);
            EXPECT_EQ(answer.Text(), std::string("The program cannot start: ") + said);
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("platform_ui_tests: The program cannot start: ") + said + "\n");
    }
}

}  // namespace
}  // namespace ryx::test
