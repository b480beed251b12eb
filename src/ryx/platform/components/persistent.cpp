/*
 * Reaches published properties by dotted path and settles how one object takes over another's
 * state. Follow walks to the object that holds the last property, and the caller then gets or sets
 * it there. Assign hands the request from the target to the source's AssignTo, which ends in
 * EConvertError if neither class overrides its part.
 */
#include <ryx/platform/components/persistent.h>

#include <ryx/platform/runtime/exception.h>

namespace ryx {
namespace {

struct TPathEnd {
    TPersistent& Instance;
    const TPropertyInfo& Property;
};

// For "Font.Color" it reads Font, then looks up Color in the object that Font holds.
TPathEnd Follow(TPersistent& instance, std::string_view path) {
    const std::size_t dot = path.find('.');
    const std::string_view name = path.substr(0, dot);
    const TPropertyInfo* property = instance.ClassType().FindProperty(name);
    if (!property) throw EPropertyError("Property " + std::string(name) + " does not exist");
    if (dot == std::string_view::npos) return {instance, *property};
    if (property->Type.Kind != TTypeKind::Object) throw EPropertyError("Invalid property path");
    return Follow(*std::get<TPersistent*>(property->Get(instance)), path.substr(dot + 1));
}

}  // namespace

void TPersistent::Describe(TClassBuilder<TPersistent>&) {}

void TPersistent::Assign(const TPersistent& source) {
    source.AssignTo(*this);
}

void TPersistent::AssignTo(TPersistent& target) const {
    throw EConvertError("Cannot assign a " + ClassName() + " to a " + target.ClassName());
}

void TPersistent::DefineProperties(TFiler&) {}

TValue TPersistent::PropertyValue(std::string_view path) {
    const TPathEnd end = Follow(*this, path);
    return end.Property.Get(end.Instance);
}

void TPersistent::SetPropertyValue(std::string_view path, const TValue& value) {
    const TPathEnd end = Follow(*this, path);
    end.Property.Set(end.Instance, value);
}

}  // namespace ryx
