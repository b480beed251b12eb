#pragma once

#include <ryx/platform/components/class.h>

#include <functional>
#include <type_traits>
#include <utility>

namespace ryx::detail {
/// Hides the base's `Describe` from the class's own lookup, so that only one the class declares is found.
struct TUndescribed;
}  // namespace ryx::detail

/// Opens the body of a class that has a descriptor, and gives it the name `Inherited` for its base. Right after it the
/// class declares `static void Describe(TClassBuilder<Self>&);`, and defines it, empty if it publishes nothing new.
#define RYX_CLASS(Self, Base)                                                                                    \
public:                                                                                                          \
    static const ::ryx::TClass& Class() {                                                                        \
        return ::ryx::detail::ClassOf<Self, Base>(#Self, [](::ryx::TClassTable& table) {                         \
            const auto describe = [](auto& builder) -> decltype(Describe(builder)) { Describe(builder); };       \
            static_assert(std::is_invocable_v<decltype(describe), ::ryx::TClassBuilder<Self>&>, #Self            \
                          " has RYX_CLASS but declares no Describe of its own. Write after RYX_CLASS: "          \
                          "static void Describe(ryx::TClassBuilder<" #Self ">&); and define it, empty if " #Self \
                          " publishes nothing new.");                                                            \
            ::ryx::TClassBuilder<Self> builder(table);                                                           \
            ::ryx::detail::DescribeWith(describe, builder);                                                      \
        });                                                                                                      \
    }                                                                                                            \
    const ::ryx::TClass& ClassType() const override {                                                            \
        return Class();                                                                                          \
    }                                                                                                            \
                                                                                                                 \
private:                                                                                                         \
    using Inherited = Base;                                                                                      \
    static void Describe(::ryx::detail::TUndescribed);

namespace ryx {

/// Refines the row that a `TClassBuilder` has just handed out.
template <class T>
class TPropertyBuilder {
public:
    explicit TPropertyBuilder(TPropertyInfo& property) : property_(property) {}

    /// The ordinal value that form files leave out. Without a default, an ordinal is always written.
    template <class Value>
    TPropertyBuilder Default(Value value) {
        property_.Default = std::get<std::int64_t>(TTypeTraits<Value>::ToValue(value));
        return *this;
    }

    /// Drops an inherited default, and writes even an empty string or a zero float. It suits a property whose
    /// constructor value is not empty.
    TPropertyBuilder NoDefault() {
        property_.Default.reset();
        property_.StoresEmpty = true;
        return *this;
    }

    /// As `NoDefault`, for the one property of a sub-object that this class's constructor changes.
    TPropertyBuilder NoDefaultFor(std::string_view path) {
        property_.StoredPart = path;
        return *this;
    }

    TPropertyBuilder Stored(bool stored) {
        property_.StoredRule = [stored](TPersistent&) { return stored; };
        return *this;
    }

    /// Stores the property only while `rule`, a method or a function of the instance, holds.
    template <std::predicate<T&> Rule>
    TPropertyBuilder Stored(Rule rule) {
        property_.StoredRule = [rule](TPersistent& self) { return std::invoke(rule, static_cast<T&>(self)); };
        return *this;
    }

    /// Narrows an integer; a form file with a value outside the range is refused.
    TPropertyBuilder Range(std::int64_t min, std::int64_t max) {
        property_.Type.Min = min;
        property_.Type.Max = max;
        return *this;
    }

    /// Names a type that differs from another only by name, as a caption does from a string.
    TPropertyBuilder As(std::string_view typeName) {
        property_.Type.Name = typeName;
        return *this;
    }

    TPropertyBuilder ReadOnly() {
        property_.Setter = nullptr;
        return *this;
    }

private:
    TPropertyInfo& property_;
};

/// What `Describe` writes a class's table with. All names must be string literals.
///
/// A getter is a method, or any function of the instance; a setter likewise, with the value as its last argument. Leave
/// the setter out for a read-only property. A data member alone serves as both. A sub-object's getter returns a
/// reference, and its setter assigns.
template <class T>
class TClassBuilder {
public:
    explicit TClassBuilder(TClassTable& table) : table_(table) {}

    /// Declares a property and publishes it.
    template <class Getter, class Setter = std::nullptr_t>
    TPropertyBuilder<T> Property(std::string_view name, Getter getter, Setter setter = nullptr) {
        Declare(name, getter, setter);
        return Publish(name);
    }

    /// Picks the changeable one of a sub-object's two getters.
    template <class Object, class Owner, class Setter = std::nullptr_t>
    TPropertyBuilder<T> Property(std::string_view name, Object& (Owner::*getter)(), Setter setter = nullptr) {
        Declare(name, getter, setter);
        return Publish(name);
    }

    /// Declares a property that descendants may publish by its name.
    template <class Getter, class Setter = std::nullptr_t>
    TPropertyBuilder<T> Declare(std::string_view name, Getter getter, Setter setter = nullptr) {
        return Add(name, getter, setter);
    }

    template <class Object, class Owner, class Setter = std::nullptr_t>
    TPropertyBuilder<T> Declare(std::string_view name, Object& (Owner::*getter)(), Setter setter = nullptr) {
        return Add(name, getter, setter);
    }

    /// Declares an event and publishes it.
    template <class Signature, class Owner>
    void Event(std::string_view name, TEvent<Signature> Owner::*event) {
        Property(name, event);
    }

    /// Declares an event without publishing it. Declare every event of a component: that is how they are silenced when
    /// it is freed from one of its own handlers.
    template <class Signature, class Owner>
    void DeclareEvent(std::string_view name, TEvent<Signature> Owner::*event) {
        Declare(name, event);
    }

    /// Publishes what this class or an ancestor has declared.
    TPropertyBuilder<T> Publish(std::string_view name) { return TPropertyBuilder<T>(table_.Publish(name)); }

    template <class... Names>
    void Publish(std::string_view first, std::string_view second, const Names&... others) {
        for (const auto name : {first, second, std::string_view(others)...}) table_.Publish(name);
    }

    /// Changes the default or the stored rule of an inherited property without publishing it.
    TPropertyBuilder<T> Amend(std::string_view name) { return TPropertyBuilder<T>(table_.Declared(name)); }

    /// Publishes a method, so that form files can name it as an event's handler.
    template <class Owner, class... Args>
    void Method(std::string_view name, void (Owner::*method)(Args...)) {
        const auto bind = [method](TPersistent& self) {
            return TEvent<void(Args...)>(static_cast<T*>(&self), method).Handler();
        };
        table_.Methods.insert(table_.Methods.begin(), {name, bind});
    }

private:
    template <class Getter, class Setter>
    TPropertyBuilder<T> Add(std::string_view name, Getter getter, [[maybe_unused]] Setter setter) {
        using Traits = TTypeTraits<std::remove_cvref_t<std::invoke_result_t<Getter, T&>>>;
        TPropertyInfo property{.Name = name, .Type = Traits::Info()};
        property.Getter = [getter](TPersistent& self) {
            return Traits::ToValue(std::invoke(getter, static_cast<T&>(self)));
        };
        if constexpr (!std::is_null_pointer_v<Setter>) {
            property.Setter = [setter](TPersistent& self, const TValue& value) {
                std::invoke(setter, static_cast<T&>(self), Traits::FromValue(value));
            };
        } else if constexpr (requires(T & self, TValue value) { self.*getter = Traits::FromValue(value); }) {
            property.Setter = [getter](TPersistent& self, const TValue& value) {
                static_cast<T&>(self).*getter = Traits::FromValue(value);
            };
        }
        return TPropertyBuilder<T>(table_.Declare(std::move(property)));
    }

    TClassTable& table_;
};

/// Binds an accessor that several properties share, and that takes the property's index before the value, to one
/// index. A getter and a setter alike: `Property("Sorted", Indexed(&T::GetBool, 4), Indexed(&T::SetBool, 4))`.
template <class Accessor>
auto Indexed(Accessor accessor, int index) {
    return [accessor, index](auto& self, auto&&... value) -> decltype(auto) {
        return std::invoke(accessor, self, index, std::forward<decltype(value)>(value)...);
    };
}

namespace detail {

// The global `new` is meant: if the constructor throws, there is no object for a component's `delete` to tear down.
template <class T>
constexpr TObject* (*Allocator())(const TInit*) {
    if constexpr (std::is_constructible_v<T, const TInit&>) {
        return [](const TInit* init) -> TObject* { return ::new T(*init); };
    } else if constexpr (std::is_default_constructible_v<T>) {
        return [](const TInit*) -> TObject* { return ::new T(); };
    } else {
        return nullptr;
    }
}

/// Calls the class's own `Describe`; when there is none, RYX_CLASS has already said so.
template <class Describer, class Builder>
void DescribeWith(Describer describe, Builder& builder) {
    if constexpr (std::is_invocable_v<Describer, Builder&>) describe(builder);
}

template <class T, class Base>
const TClass& ClassOf(std::string_view name, void (*describe)(TClassTable&)) {
    static_assert(std::is_base_of_v<Base, T>);
    static TClass self({name, &typeid(T), &Base::Class(), describe, Allocator<T>()});
    static const TClass& shared = self.Intern();
    return shared;
}

}  // namespace detail
}  // namespace ryx
