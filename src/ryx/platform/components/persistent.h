#pragma once

#include <ryx/platform/components/class_builder.h>
#include <ryx/platform/components/event.h>
#include <ryx/platform/components/object.h>

#include <string_view>

namespace ryx {

class TFiler;

/// An object that publishes properties, can be stored in a form file, and can take over the state of another.
class RYX_API TPersistent : public TObject {
    RYX_CLASS(TPersistent, TObject)
    static void Describe(TClassBuilder<TPersistent>&);

public:
    /// Takes over the state of `source`. An override handles the classes that it knows and passes the others on to
    /// here, where `source` is asked through `AssignTo`.
    virtual void Assign(const TPersistent& source);

    /// Reads or writes a published property by its path, such as "Font.Color". Raises `EPropertyError`.
    TValue PropertyValue(std::string_view path);
    void SetPropertyValue(std::string_view path, const TValue& value);

protected:
    /// Gives this object's state to a `target` that does not know its class. Here it raises `EConvertError`.
    virtual void AssignTo(TPersistent& target) const;

    /// Names the data that form files hold after the published properties.
    virtual void DefineProperties(TFiler& filer);

private:
    friend class TReader;
    friend class TWriter;

    /// `DefineProperties`, and what the object's parts define after it.
    virtual void DefineAllProperties(TFiler& filer) { DefineProperties(filer); }
};

}  // namespace ryx
