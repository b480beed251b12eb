#include "support/caret.h"

namespace ryx::test {

std::optional<TCaretReading> ReadCaret() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetCurrentThreadId(), &info) || !info.hwndCaret) return std::nullopt;
    return TCaretReading{info.hwndCaret, info.rcCaret};
}

}  // namespace ryx::test
