#include <ryx/platform/components/type_info.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/text.h>

namespace ryx {

std::string_view TTypeInfo::NameOf(std::int64_t value) const {
    if (value >= 0 && value < std::ssize(Members)) return Members[static_cast<std::size_t>(value)];
    for (const TIdent& ident : Idents) {
        if (ident.Value == value) return ident.Name;
    }
    return {};
}

std::optional<std::int64_t> TTypeInfo::ValueOf(std::string_view name) const {
    for (std::size_t i = 0; i < Members.size(); ++i) {
        if (SameText(Members[i], name)) return static_cast<std::int64_t>(i);
    }
    for (const TIdent& ident : Idents) {
        if (SameText(ident.Name, name)) return ident.Value;
    }
    return std::nullopt;
}

void RaiseInvalidPropertyValue() {
    throw EPropertyError("Invalid property value");
}

}  // namespace ryx
