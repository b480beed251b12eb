#include <ryx/platform/components/callback_guard.h>

namespace ryx {
namespace {

constinit TExceptionReporter currentReporter = nullptr;

}  // namespace

void SetExceptionReporter(TExceptionReporter reporter) {
    currentReporter = reporter;
}

void ReportException(TObject* sender) noexcept {
    try {
        if (currentReporter) currentReporter(sender);
    } catch (...) {
        // The reporter was the last place to tell.
    }
}

}  // namespace ryx
