#include <ryx/foundation/base/delay.h>

#include <ryx/platform/runtime/win32.h>
#include <ryx/platform/ui/application.h>

namespace ryx {
namespace {

template <class Step>
void RepeatFor(int milliseconds, Step step) {
    if (milliseconds <= 0) return;
    const DWORD start = GetTickCount();
    do {
        step();
    } while (GetTickCount() - start <= static_cast<DWORD>(milliseconds));  // Unsigned, to survive the counter's wrap.
}

}  // namespace

void RYXDelay(int milliseconds) {
    RepeatFor(milliseconds, [] { Sleep(1); });
}

void RYXWait(int milliseconds) {
    RepeatFor(milliseconds, [] {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
        Application().ProcessMessages();
    });
}

}  // namespace ryx
