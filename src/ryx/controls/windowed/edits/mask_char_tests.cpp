/*
 * Gathers the Win32 ANSI character tests in one static table, so the returned reference stays
 * valid for as long as the program runs.
 */
#include <ryx/controls/windowed/edits/mask_char_tests.h>

#include <ryx/platform/runtime/win32.h>

namespace ryx {

const TRYXCharTests& SystemCharTests() {
    static constexpr TRYXCharTests kTests{
        [](char c) -> bool { return IsCharAlphaA(c); },
        [](char c) -> bool { return IsCharLowerA(c); },
        [](char c) -> bool { return IsCharUpperA(c); },
        [](char c) -> bool { return IsCharAlphaNumericA(c); },
    };
    return kTests;
}

}  // namespace ryx
