#pragma once

#include <ryx/platform/components/type_info.h>

#include <functional>
#include <optional>
#include <string_view>

namespace ryx {

/// One row of a class's table: a property or an event.
struct RYX_API TPropertyInfo {
    std::string_view Name;
    TTypeInfo Type;
    std::optional<std::int64_t> Default = {};  ///< An ordinal with this value is left out of form files.
    bool StoresEmpty = false;                  ///< An empty string or a zero float is written too.
    std::string_view StoredPart = {};          ///< A path in a sub-object that is written even at its default.
    std::function<TValue(TPersistent&)> Getter = {};
    std::function<void(TPersistent&, const TValue&)> Setter = {};  ///< Empty when the property is read-only.
    std::function<bool(TPersistent&)> StoredRule = {};             ///< Empty for "always".

    TValue Get(TPersistent& instance) const { return Getter(instance); }

    /// Raises `EPropertyError` when the property is read-only, or the value of another type or out of range.
    void Set(TPersistent& instance, const TValue& value) const;

    /// Whether the property belongs in form files at present, whatever its value. A read-only one does not, unless it
    /// is a sub-object.
    bool IsStored(TPersistent& instance) const;

    /// Whether `value` goes without saying: the default, an empty text, 0.0, no component or no handler.
    bool IsDefault(const TValue& value) const;
};

/// A method that form files can name as an event handler.
struct TMethodInfo {
    std::string_view Name;
    std::function<THandlerPtr(TPersistent&)> Bind;
};

}  // namespace ryx
