/*
 * Runs both waits against a faked tick counter, then against a window that logs a posted message.
 * Both must last longer than the time asked, even when the counter wraps, and RYXWait alone lets
 * the message through.
 */
#include <ryx/foundation/base/delay.h>

#include <ryx/platform/system/hidden_window.h>

#include "support/fake_call.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

TEST(Delay, LastsItsTimeWhenTheCounterWraps) {
    for (const auto wait : {RYXDelay, RYXWait}) {
        // Within 50 ticks the first start crosses the sign bit and the second wraps past zero.
        for (const DWORD start : {0x7FFFFFF0UL, 0xFFFFFFF0UL}) {
            DWORD now = start;
            // Each reading advances the clock by 10; with a clock that stood still, the wait could
            // not end.
            const TFakeCall<DWORD()> clock("GetTickCount", [&now] { return std::exchange(now, now + 10); });
            // A wait of 0 returns without reading the clock.
            wait(0);
            EXPECT_EQ(now, start);
            wait(50);
            EXPECT_EQ(now - start, 70U);  // The last reading was 60, the first above 50.
        }
    }
}

TEST(Delay, OnlyWaitHandlesMessages) {
    TEventLog log;
    const THiddenWindow window([&log](TMessage& message) {
        if (message.Msg == WM_USER) log.Add("message");
    });
    // The message stays queued through RYXDelay, and the later RYXWait delivers it.
    PostMessageA(window.Handle(), WM_USER, 0, 0);
    RYXDelay(1);
    EXPECT_EQ(log.Take(), "");
    RYXWait(1);
    EXPECT_EQ(log.Take(), "message");
}

}  // namespace
}  // namespace ryx::test
