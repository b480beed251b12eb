#include "support/event_log.h"

#include <utility>

namespace ryx::test {

void TEventLog::Add(const std::string& entry) {
    if (!entries_.empty()) entries_ += ", ";
    entries_ += entry;
}

std::string TEventLog::Take() {
    return std::exchange(entries_, {});
}

}  // namespace ryx::test
