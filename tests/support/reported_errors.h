#pragma once

#include <functional>
#include <string>

namespace ryx::test {

/// Runs `action`, and returns the messages, joined by ", ", of the exceptions that reached the application's handler
/// meanwhile. At any other time such an exception fails the test.
std::string ReportedErrors(const std::function<void()>& action);

}  // namespace ryx::test
