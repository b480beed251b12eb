/*
 * Guards the way into a property's setter and decides what a form file needs to hold. Set lets a
 * value through only if Accepts finds that its kind and range suit the property's type.
 */
#include <ryx/platform/components/property.h>

#include <ryx/platform/components/persistent.h>
#include <ryx/platform/runtime/exception.h>

namespace ryx {
namespace {

bool Accepts(const TTypeInfo& type, const TValue& value) {
    if (const auto* ordinal = std::get_if<std::int64_t>(&value)) {
        return type.IsOrdinal() && *ordinal >= type.Min && *ordinal <= type.Max;
    }
    if (const auto* object = std::get_if<TPersistent*>(&value)) {
        // Null clears a link to a component, but a sub-object cannot be replaced by nothing.
        if (!*object) return type.Kind == TTypeKind::Component;
        return type.ObjectClass && (*object)->InheritsFrom(type.ObjectClass());
    }
    if (std::holds_alternative<long double>(value)) return type.Kind == TTypeKind::Float;
    if (std::holds_alternative<std::string>(value)) return type.Kind == TTypeKind::String;
    return type.Kind == TTypeKind::Event;
}

}  // namespace

void TPropertyInfo::Set(TPersistent& instance, const TValue& value) const {
    if (!Setter) throw EPropertyError("Property is read-only");
    if (!Accepts(Type, value)) RaiseInvalidPropertyValue();
    Setter(instance, value);
}

bool TPropertyInfo::IsStored(TPersistent& instance) const {
    if (!Setter && Type.Kind != TTypeKind::Object) return false;
    return !StoredRule || StoredRule(instance);
}

// The value must be of the property's own kind, or std::get throws.
bool TPropertyInfo::IsDefault(const TValue& value) const {
    switch (Type.Kind) {
        case TTypeKind::Float: return !StoresEmpty && std::get<long double>(value) == 0;
        case TTypeKind::String: return !StoresEmpty && std::get<std::string>(value).empty();
        case TTypeKind::Object: return false;
        case TTypeKind::Component: return !std::get<TPersistent*>(value);
        case TTypeKind::Event: return !std::get<THandlerPtr>(value);
        // An ordinal without a Default never matches, not even at 0, because an empty optional
        // equals no number.
        default: return Default == std::get<std::int64_t>(value);
    }
}

}  // namespace ryx
