/*
 * Gives the exception types their shared storage and the helpers that throw.
 */
#include <ryx/platform/runtime/exception.h>

#include <ryx/platform/runtime/format.h>

#include <utility>

namespace ryx {

// Inlined, it would read the return address of its caller's own frame, one level too far out.
[[gnu::noinline]] const void* CallerAddress() noexcept {
    return __builtin_return_address(0);
}

Exception::Exception(std::string message, const void* address) : message_(std::move(message)), address_(address) {}

const char* Exception::what() const noexcept {
    return message_.c_str();
}

void Abort() {
    throw EAbort("Operation aborted");
}

void RaiseListIndexError(int index) {
    throw EListError(Format(SListIndexError, index));
}

}  // namespace ryx
