#pragma once

#include <ryx/platform/components/object.h>

namespace ryx {

/// Receives an exception that has nowhere to go. It is called inside the `catch` block.
using TExceptionReporter = void (*)(TObject* sender);

/// The application installs its exception handler here.
RYX_API void SetExceptionReporter(TExceptionReporter reporter);

/// Hands the exception that is being handled to the reporter.
RYX_API void ReportException(TObject* sender) noexcept;

/// Runs `action` where no exception may pass, as in a Win32 callback, and reports what it throws.
template <class Action>
void Guarded(TObject* sender, Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        ReportException(sender);
    }
}

}  // namespace ryx
