#pragma once

#include <ryx/platform/components/event.h>
#include <ryx/platform/runtime/enumeration.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace ryx {

class TPersistent;

enum class TTypeKind : std::uint8_t {
    Boolean,
    Char,
    Integer,
    Enumeration,
    Set,
    Float,
    String,
    Object,     ///< A sub-object that the instance owns: a font, a collection.
    Component,  ///< A reference to a component.
    Event,
};

/// The value of a property of any type. Kinds from `Boolean` to `Set` are ordinals, a set being its bits; `Object` and
/// `Component` are pointers.
using TValue = std::variant<std::int64_t, long double, std::string, TPersistent*, THandlerPtr>;

/// A name for one value of an integer type, such as `clRed`.
struct TIdent {
    std::string_view Name;
    std::int32_t Value = 0;
};

/// The type of a property.
struct RYX_API TTypeInfo {
    TTypeKind Kind = TTypeKind::Integer;
    std::string_view Name;  ///< For a set, the name of its members' enumeration.
    std::int64_t Min = 0;   ///< The range of an ordinal.
    std::int64_t Max = 0;
    std::span<const std::string_view> Members = {};  ///< The names in an enumeration or set.
    std::span<const TIdent> Idents = {};             ///< The named values of an integer type.
    const TClass& (*ObjectClass)() = nullptr;        ///< The class of a sub-object or referenced component.

    bool IsOrdinal() const { return Kind <= TTypeKind::Set; }

    /// The name of a member (by its position) or of a named integer; empty when there is none.
    std::string_view NameOf(std::int64_t value) const;

    /// The reverse of `NameOf`, whatever the case of `name`.
    std::optional<std::int64_t> ValueOf(std::string_view name) const;
};

/// Says how a C++ type is published: `Info()`, and the conversions `ToValue` and `FromValue`. Specialize it to publish
/// a new kind of value.
template <class T>
struct TTypeTraits;

/// The conversions of a type that is published as an ordinal.
template <class T, class Ordinal = std::int64_t>
struct TOrdinalTraits {
    static TValue ToValue(T value) { return std::int64_t{static_cast<Ordinal>(value)}; }
    static T FromValue(const TValue& value) { return static_cast<T>(std::get<std::int64_t>(value)); }
};

template <>
struct TTypeTraits<bool> : TOrdinalTraits<bool> {
    static TTypeInfo Info() { return {.Kind = TTypeKind::Boolean, .Name = "Boolean", .Max = 1}; }
};

template <>
struct TTypeTraits<char> : TOrdinalTraits<char, unsigned char> {
    static TTypeInfo Info() { return {.Kind = TTypeKind::Char, .Name = "Char", .Max = 0xFF}; }
};

template <std::integral T>
struct TTypeTraits<T> : TOrdinalTraits<T> {
    static_assert(sizeof(T) <= sizeof(std::int32_t), "Form files hold integers of up to 32 bits");

    static TTypeInfo Info() {
        return {.Name = "Integer", .Min = std::numeric_limits<T>::min(), .Max = std::numeric_limits<T>::max()};
    }
};

template <NamedEnum E>
struct TTypeTraits<E> : TOrdinalTraits<E> {
    static TTypeInfo Info() {
        return {.Kind = TTypeKind::Enumeration,
                .Name = DeclarationOf(E{}).Name,
                .Max = kEnumCount<E> - 1,
                .Members = EnumNames<E>()};
    }
};

template <NamedEnum E>
struct TTypeTraits<TSet<E>> {
    static TTypeInfo Info() {
        return {.Kind = TTypeKind::Set,
                .Name = DeclarationOf(E{}).Name,
                .Max = (std::int64_t{1} << kEnumCount<E>)-1,
                .Members = EnumNames<E>()};
    }
    static TValue ToValue(TSet<E> set) { return std::int64_t{set.Bits()}; }
    static TSet<E> FromValue(const TValue& value) {
        return TSet<E>::FromBits(static_cast<std::uint32_t>(std::get<std::int64_t>(value)));
    }
};

template <std::floating_point T>
struct TTypeTraits<T> {
    static TTypeInfo Info() { return {.Kind = TTypeKind::Float, .Name = "Float"}; }
    static TValue ToValue(T value) { return static_cast<long double>(value); }
    static T FromValue(const TValue& value) { return static_cast<T>(std::get<long double>(value)); }
};

template <>
struct TTypeTraits<std::string> {
    static TTypeInfo Info() { return {.Kind = TTypeKind::String, .Name = "String"}; }
    static TValue ToValue(const std::string& text) { return text; }
    static const std::string& FromValue(const TValue& value) { return std::get<std::string>(value); }
};

template <std::derived_from<TPersistent> T>
struct TTypeTraits<T> {
    static TTypeInfo Info() { return {.Kind = TTypeKind::Object, .Name = "Object", .ObjectClass = &T::Class}; }
    static TValue ToValue(T& object) { return static_cast<TPersistent*>(&object); }
    static const T& FromValue(const TValue& value) { return static_cast<const T&>(*std::get<TPersistent*>(value)); }
};

template <std::derived_from<TPersistent> T>
struct TTypeTraits<T*> {
    static TTypeInfo Info() { return {.Kind = TTypeKind::Component, .Name = "Component", .ObjectClass = &T::Class}; }
    static TValue ToValue(T* component) { return static_cast<TPersistent*>(component); }
    static T* FromValue(const TValue& value) { return static_cast<T*>(std::get<TPersistent*>(value)); }
};

[[noreturn]] RYX_API void RaiseInvalidPropertyValue();

template <class Signature>
struct TTypeTraits<TEvent<Signature>> {
    static TTypeInfo Info() { return {.Kind = TTypeKind::Event, .Name = "Event"}; }
    static TValue ToValue(const TEvent<Signature>& event) { return event.Handler(); }
    static TEvent<Signature> FromValue(const TValue& value) {
        TEvent<Signature> event;
        if (!event.TrySetHandler(std::get<THandlerPtr>(value))) RaiseInvalidPropertyValue();
        return event;
    }
};

}  // namespace ryx
