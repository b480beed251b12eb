#pragma once

#include "support/runner/import_table.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace ryx::test {

/// For one scope, answers the program's calls of a system function: for what the test machine cannot be made to say.
/// There can be one at a time for each signature.
///
///     const TFakeCall<decltype(GetKeyState)> held("GetKeyState", [](int) { return -128; });
template <class Signature>
class TFakeCall;

template <class Result, class... Args>
class [[nodiscard]] TFakeCall<Result(Args...)> {
public:
    TFakeCall(std::string name, std::function<Result(Args...)> answer)
        : name_(std::move(name)), answer_(std::move(answer)), real_(Redirect(name_, Call)) {
        if (!real_) throw std::logic_error("The program never calls " + name_);
        current = this;
    }
    ~TFakeCall() { Redirect(name_, real_); }

    TFakeCall(const TFakeCall&) = delete;
    TFakeCall& operator=(const TFakeCall&) = delete;

private:
    static Result Call(Args... args) { return current->answer_(args...); }

    static inline const TFakeCall* current = nullptr;

    std::string name_;
    std::function<Result(Args...)> answer_;
    Result (*real_)(Args...);
};

}  // namespace ryx::test
