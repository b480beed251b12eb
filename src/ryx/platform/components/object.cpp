/*
 * Answers questions about an object's class through the virtual ClassType, so ClassName and
 * InheritsFrom follow a derived class's override.
 */
#include <ryx/platform/components/object.h>

#include <ryx/platform/components/class.h>

namespace ryx {

TObject::~TObject() = default;

const TClass& TObject::Class() {
    // Both statics are set up once, on the first call.
    static TClass self({.Name = "TObject", .Type = &typeid(TObject)});
    static const TClass& shared = self.Intern();
    return shared;
}

const TClass& TObject::ClassType() const {
    return Class();
}

std::string TObject::ClassName() const {
    return std::string(ClassType().Name());
}

bool TObject::InheritsFrom(const TClass& ancestor) const {
    return ClassType().InheritsFrom(ancestor);
}

}  // namespace ryx
