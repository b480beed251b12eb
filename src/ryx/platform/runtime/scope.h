#pragma once

#include <type_traits>
#include <utility>

namespace ryx {

/// Gives a variable a value until the end of the scope: `const TScopedValue painting(painting_, true);`.
template <class T>
class [[nodiscard]] TScopedValue {
public:
    TScopedValue(T& variable, std::type_identity_t<T> value)
        : variable_(variable), previous_(std::exchange(variable, std::move(value))) {}
    ~TScopedValue() { variable_ = std::move(previous_); }

    TScopedValue(const TScopedValue&) = delete;
    TScopedValue& operator=(const TScopedValue&) = delete;

private:
    T& variable_;
    T previous_;
};

/// Runs an action, which must not throw, at the end of the scope, however the scope is left.
template <class Action>
class [[nodiscard]] TFinally {
public:
    explicit TFinally(Action action) : action_(std::move(action)) {}
    ~TFinally() { action_(); }

    TFinally(const TFinally&) = delete;
    TFinally& operator=(const TFinally&) = delete;

private:
    Action action_;
};

}  // namespace ryx
