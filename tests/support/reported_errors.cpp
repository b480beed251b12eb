/*
 * Collects the application's exceptions during an action by putting a recording handler in
 * `OnException` for that time.
 */
#include "support/reported_errors.h"

#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/application.h>

#include "support/event_log.h"

namespace ryx::test {

std::string ReportedErrors(const std::function<void()>& action) {
    TEventLog errors;
    const TExceptionEvent record = [&errors](TObject*, const Exception& error) { errors.Add(error.Message()); };
    // Declared after `errors`, which the handler refers to, so it goes first.
    const TScopedValue recording(Application().OnException, record);
    action();
    return errors.Take();
}

}  // namespace ryx::test
