#pragma once

// The clock belongs to the system, and the fuzzers build without one. Include this in one source of a fuzzer that
// reads dates: its clock stands still, so that a date without a year reads alike each time.

#include <ryx/platform/runtime/date_time.h>

namespace ryx {

TDateTime Date() {
    return EncodeDate(2000, 1, 1);
}

TDateTime Time() {
    return 0;
}

TDateTime Now() {
    return Date();
}

}  // namespace ryx
