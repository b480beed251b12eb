#pragma once

#include <ryx/platform/components/object.h>

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

namespace ryx {

/// What an event holds, with its signature forgotten.
class RYX_API THandler {
public:
    virtual ~THandler() = default;

    /// Whether both are the same lambda, or the same method of the same object.
    virtual bool Equals(const THandler& other) const { return this == &other.Target(); }

    /// The handler that does the work: another one if this one only passes the call on.
    virtual const THandler& Target() const { return *this; }
};

using THandlerPtr = std::shared_ptr<const THandler>;

namespace detail {

template <class... Args>
class TTypedHandler : public THandler {
public:
    virtual void Invoke(Args... args) const = 0;
};

template <class Function, class... Args>
class TFunctionHandler final : public TTypedHandler<Args...> {
public:
    explicit TFunctionHandler(Function function) : function_(std::move(function)) {}

    void Invoke([[maybe_unused]] Args... args) const override {
        if constexpr (std::invocable<Function&, Args...>) {
            function_(std::forward<Args>(args)...);
        } else {
            function_();
        }
    }

private:
    mutable Function function_;
};

/// Which method of which object, whatever the signature of the event that calls it.
template <class Object, class Method>
struct TBoundMethod {
    Object* Instance;
    Method Object::*Function;

    bool operator==(const TBoundMethod&) const = default;
};

/// How a handler holds the object of its method: plainly, for the caller to keep alive. The components specialize it
/// (component.h), so that a handler bound to one does nothing once it has gone.
template <class Object>
class TMethodTarget {
public:
    explicit TMethodTarget(Object* object) : object_(object) {}
    Object* Get() const { return object_; }

private:
    Object* object_;
};

template <class Object, class Method, class... Args>
class TMethodHandler final : public TTypedHandler<Args...>, public TBoundMethod<Object, Method> {
public:
    TMethodHandler(Object* object, Method Object::*method)
        : TBoundMethod<Object, Method>{object, method}, target_(object) {}

    void Invoke([[maybe_unused]] Args... args) const override {
        Object* object = target_.Get();
        if (!object) return;
        if constexpr (std::invocable<Method Object::*, Object*, Args...>) {
            (object->*this->Function)(std::forward<Args>(args)...);
        } else {
            (object->*this->Function)();
        }
    }

    bool Equals(const THandler& other) const override {
        const auto* bound = dynamic_cast<const TBoundMethod<Object, Method>*>(&other.Target());
        return bound && *bound == *this;
    }

private:
    TMethodTarget<Object> target_;
};

/// Lets a handler without arguments serve an event that has some.
template <class... Args>
class TArgumentDropper final : public TTypedHandler<Args...> {
public:
    explicit TArgumentDropper(std::shared_ptr<const TTypedHandler<>> target) : target_(std::move(target)) {}

    void Invoke(Args...) const override { target_->Invoke(); }
    bool Equals(const THandler& other) const override { return target_->Equals(other); }
    const THandler& Target() const override { return *target_; }

private:
    std::shared_ptr<const TTypedHandler<>> target_;
};

/// Whether a function can handle an event of these arguments: it takes all of them, or none.
template <class Function, class... Args>
concept Handles = std::invocable<Function&, Args...> || std::invocable<Function&>;

/// Whether a method of `Object` can handle an event of these arguments.
template <class Method, class Object, class... Args>
concept MethodHandles = std::invocable<Method Object::*, Object*, Args...> || std::invocable<Method Object::*, Object*>;

}  // namespace detail

template <class Signature>
class TEvent;

/// Holds one handler or none: a lambda, or an object and a method (`{this, &TMainForm::SaveClick}`). A handler takes
/// all of the event's arguments or none of them. Firing an empty event does nothing, and a handler may replace or
/// destroy the event while it runs.
template <class... Args>
class TEvent<void(Args...)> {
public:
    TEvent() = default;
    TEvent(std::nullptr_t) {}

    /// A lambda that captures must not outlive what it captures.
    template <class Function>
    requires(!std::same_as<std::remove_cvref_t<Function>, TEvent> && !std::same_as<Function, std::nullptr_t>)
        TEvent(Function function)
        : handler_(MakeFunctionHandler(std::move(function))) {}

    /// A virtual method binds late. A method of a component does nothing once that component has gone; any other
    /// object must outlive the event's use.
    template <class Object, class Method>
    TEvent(std::type_identity_t<Object>* object, Method Object::*method)
        : handler_(MakeMethodHandler(object, method)) {}

    void operator()(Args... args) const {
        if (const THandlerPtr running = handler_)
            static_cast<const TTyped&>(*running).Invoke(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return handler_ != nullptr; }

    friend bool operator==(const TEvent& a, const TEvent& b) {
        return a.handler_ && b.handler_ ? a.handler_->Equals(*b.handler_) : a.handler_ == b.handler_;
    }

    const THandlerPtr& Handler() const { return handler_; }

    /// Takes a handler whose signature is only known at run time. False, and no change, when it is another one.
    bool TrySetHandler(THandlerPtr handler) {
        if (handler && !dynamic_cast<const TTyped*>(handler.get())) {
            auto plain = std::dynamic_pointer_cast<const detail::TTypedHandler<>>(handler);
            if (!plain) return false;
            handler = std::make_shared<detail::TArgumentDropper<Args...>>(std::move(plain));
        }
        handler_ = std::move(handler);
        return true;
    }

private:
    using TTyped = detail::TTypedHandler<Args...>;

    template <class Function>
    static THandlerPtr MakeFunctionHandler(Function function) {
        static_assert(detail::Handles<Function, Args...>,
                      "This handler does not fit the event: a handler takes all of the event's arguments, in their "
                      "order and of their types, or none of them. See the event's type for them.");
        if constexpr (detail::Handles<Function, Args...>) {
            return std::make_shared<detail::TFunctionHandler<Function, Args...>>(std::move(function));
        } else {
            return nullptr;
        }
    }

    template <class Object, class Method>
    static THandlerPtr MakeMethodHandler(Object* object, Method Object::*method) {
        static_assert(detail::MethodHandles<Method, Object, Args...>,
                      "This method does not fit the event: a handler takes all of the event's arguments, in their "
                      "order and of their types, or none of them. See the event's type for them.");
        if constexpr (detail::MethodHandles<Method, Object, Args...>) {
            return std::make_shared<detail::TMethodHandler<Object, Method, Args...>>(object, method);
        } else {
            return nullptr;
        }
    }

    THandlerPtr handler_;
};

using TNotifyEvent = TEvent<void(TObject* sender)>;

}  // namespace ryx
