#pragma once

#include <ryx/platform/runtime/export.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace ryx {

/// Says from which line of a text form file the binary form has come, from `Offset` on.
struct TLineMark {
    std::size_t Offset = 0;
    int Line = 0;
};

/// How far the reading of a form file has got, for error messages. It is not unwound by an exception, so the one
/// handler around the whole file finds the place of the fault here.
struct RYX_API TFormPlace {
    int Line = 0;           ///< 0 in a binary file.
    std::string Component;  ///< The name or, without one, the class.
    std::string Property;   ///< Such as ".Sections[2].Font.Color".

    /// These lengthen `Property`, and return the length to which `Leave` cuts it back.
    std::size_t EnterProperty(std::string_view name);
    std::size_t EnterItem(int index);
    void Leave(std::size_t length) { Property.resize(length); }

    /// "Line 7: Error reading Button1.Caption: " and `message`.
    std::string Describe(std::string_view message) const;
};

}  // namespace ryx
