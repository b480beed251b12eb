#pragma once

#include <ryx/platform/runtime/win32.h>

#include <array>
#include <cstddef>

namespace ryx::test {

/// The innermost calls of a thread. Taking and printing one allocates nothing.
class TStackTrace {
public:
    /// The calls that led to the caller.
    static TStackTrace Here();

    /// The calls of a thread that has crashed or is suspended.
    static TStackTrace Of(CONTEXT context);

    /// One line of addresses, which tools/run-test replaces by source lines.
    std::array<char, 512> Text() const;

private:
    std::array<DWORD, 32> offsets_{};
    std::size_t count_ = 0;
};

}  // namespace ryx::test
