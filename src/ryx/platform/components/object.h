#pragma once

#include <ryx/platform/runtime/export.h>

#include <string>
#include <utility>

namespace ryx {

class TClass;

/// The root of all classes that know their own name. Objects have identity: they are neither copied nor moved.
class RYX_API TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject();

    static const TClass& Class();
    virtual const TClass& ClassType() const;
    std::string ClassName() const;

    /// Whether the object is of that class or of one derived from it.
    bool InheritsFrom(const TClass& ancestor) const;
};

/// Stores `value` in `field` and tells whether that changed it. A setter reads `if (SetField(lit_, lit))
/// Invalidate();`.
template <class T, class Value>
bool SetField(T& field, Value&& value) {
    if (field == value) return false;
    field = std::forward<Value>(value);
    return true;
}

}  // namespace ryx
