#pragma once

#include <ryx/platform/runtime/export.h>
#include <ryx/platform/runtime/standard_texts.h>

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace ryx {

/// The address of the code that calls this function.
RYX_API const void* CallerAddress() noexcept;

/// The ancestor of everything that the library throws.
class RYX_API Exception : public std::exception {
public:
    explicit Exception(std::string message, const void* address = CallerAddress());

    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override;

    /// Where the exception was raised.
    const void* Address() const noexcept { return address_; }

    virtual std::string_view ClassName() const noexcept { return "Exception"; }

private:
    std::string message_;
    const void* address_;
};

/// Declares a kind of exception: `RYX_EXCEPTION(EReadError, EStreamError);`
// NOLINTBEGIN(bugprone-macro-parentheses)
#define RYX_EXCEPTION(Name, Base)                                              \
    class Name : public Base {                                                 \
    public:                                                                    \
        using Base::Base;                                                      \
        std::string_view ClassName() const noexcept override { return #Name; } \
    }
// NOLINTEND(bugprone-macro-parentheses)

/// Ends an operation without a word: the application shows no message for it.
RYX_EXCEPTION(EAbort, Exception);
RYX_EXCEPTION(EConvertError, Exception);
RYX_EXCEPTION(EInvalidOperation, Exception);
RYX_EXCEPTION(EInvalidPointer, Exception);
RYX_EXCEPTION(EOutOfResources, Exception);
RYX_EXCEPTION(EInOutError, Exception);
RYX_EXCEPTION(EListError, Exception);

RYX_EXCEPTION(EStreamError, Exception);
RYX_EXCEPTION(EReadError, EStreamError);
RYX_EXCEPTION(EWriteError, EStreamError);
RYX_EXCEPTION(EFOpenError, EStreamError);
RYX_EXCEPTION(EFCreateError, EStreamError);
RYX_EXCEPTION(EResNotFound, Exception);

RYX_EXCEPTION(EComponentError, Exception);
RYX_EXCEPTION(EClassNotFound, EStreamError);
RYX_EXCEPTION(EPropertyError, Exception);

RYX_EXCEPTION(EInvalidGraphic, Exception);
RYX_EXCEPTION(EInvalidGraphicOperation, Exception);

/// Throws `EAbort`.
[[noreturn]] RYX_API void Abort();

/// Throws `EListError` with the text `SListIndexError`.
[[noreturn]] RYX_API void RaiseListIndexError(int index);

/// Throws `EListError` unless `index` names one of `count` items. Returns it, ready for use as a subscript.
inline std::size_t CheckIndex(int index, std::size_t count) {
    if (index < 0 || static_cast<std::size_t>(index) >= count) RaiseListIndexError(index);
    return static_cast<std::size_t>(index);
}

}  // namespace ryx
