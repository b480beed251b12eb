#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

/// Declares a scoped enumeration together with the names by which form files and inspectors know its values. Use it at
/// namespace scope; the values count from 0.
#define RYX_ENUM(Name, ...)                                 \
    enum class Name : std::uint8_t { __VA_ARGS__ };         \
    constexpr ::ryx::TEnumDeclaration DeclarationOf(Name) { \
        return {#Name, #__VA_ARGS__};                       \
    }                                                       \
    static_assert(true)

namespace ryx {

/// The text of a `RYX_ENUM`.
struct TEnumDeclaration {
    std::string_view Name;
    std::string_view Values;  ///< Separated by commas.
};

/// An enumeration declared with `RYX_ENUM`.
template <class E>
concept NamedEnum = requires(E value) {
    { DeclarationOf(value) } -> std::same_as<TEnumDeclaration>;
};

namespace detail {

constexpr std::size_t CountNames(std::string_view list) {
    std::size_t count = 1;
    for (const char c : list) count += c == ',' ? 1 : 0;
    return count;
}

template <std::size_t Count>
constexpr std::array<std::string_view, Count> SplitNames(std::string_view list) {
    std::array<std::string_view, Count> names;
    for (auto& name : names) {
        list.remove_prefix(list.find_first_not_of(", "));
        name = list.substr(0, list.find_first_of(", "));
        list.remove_prefix(name.size());
    }
    return names;
}

template <NamedEnum E>
inline constexpr auto kEnumNames = SplitNames<CountNames(DeclarationOf(E{}).Values)>(DeclarationOf(E{}).Values);

}  // namespace detail

/// The position of a value in its enumeration.
template <class E>
requires std::is_enum_v<E>
constexpr int Ord(E value) {
    return static_cast<int>(value);
}

template <NamedEnum E>
inline constexpr int kEnumCount = static_cast<int>(detail::kEnumNames<E>.size());

template <NamedEnum E>
constexpr std::span<const std::string_view> EnumNames() {
    return detail::kEnumNames<E>;
}

template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    return detail::kEnumNames<E>.at(static_cast<std::size_t>(value));
}

/// Every value of the enumeration, in order.
template <NamedEnum E>
constexpr std::array<E, kEnumCount<E>> EnumValues() {
    std::array<E, kEnumCount<E>> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<E>(i);
    return values;
}

/// A set of values of an enumeration with at most 32 of them. Value n is bit n.
template <class E>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> members) {
        for (const E member : members) Include(member);
    }

    static constexpr TSet FromBits(std::uint32_t bits) {
        TSet set;
        set.bits_ = bits;
        return set;
    }

    constexpr std::uint32_t Bits() const { return bits_; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr bool Contains(E member) const { return (bits_ & Bit(member)) != 0; }
    constexpr bool ContainsAny(TSet other) const { return (bits_ & other.bits_) != 0; }

    constexpr void Include(E member) { bits_ |= Bit(member); }
    constexpr void Exclude(E member) { bits_ &= ~Bit(member); }
    constexpr void Set(E member, bool included) { included ? Include(member) : Exclude(member); }

    /// A copy in which `member` is included or, for false, left out.
    [[nodiscard]] constexpr TSet With(E member, bool included = true) const {
        TSet copy = *this;
        copy.Set(member, included);
        return copy;
    }
    [[nodiscard]] constexpr TSet Without(E member) const { return With(member, false); }

    friend constexpr TSet operator|(TSet a, TSet b) { return FromBits(a.bits_ | b.bits_); }
    friend constexpr TSet operator&(TSet a, TSet b) { return FromBits(a.bits_ & b.bits_); }
    friend constexpr TSet operator-(TSet a, TSet b) { return FromBits(a.bits_ & ~b.bits_); }
    friend constexpr bool operator==(TSet, TSet) = default;

private:
    static constexpr std::uint32_t Bit(E member) { return 1U << static_cast<unsigned>(member); }

    std::uint32_t bits_ = 0;
};

/// Whether `value` is one of the `choices`.
template <class T, std::same_as<T>... Choices>
constexpr bool IsOneOf(T value, Choices... choices) {
    return ((value == choices) || ...);
}

}  // namespace ryx
