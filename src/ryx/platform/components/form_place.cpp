/*
 * Keeps the path to the value being read in one string, which grows on entry and is cut back by
 * `Leave`, and words the error messages from it.
 */
#include <ryx/platform/components/form_place.h>

namespace ryx {

std::size_t TFormPlace::EnterProperty(std::string_view name) {
    const std::size_t length = Property.size();
    Property += '.';
    Property += name;
    return length;
}

std::size_t TFormPlace::EnterItem(int index) {
    const std::size_t length = Property.size();
    // ".Sections" becomes ".Sections[2]" for index 2, and 9 is returned for `Leave`.
    Property += '[' + std::to_string(index) + ']';
    return length;
}

std::string TFormPlace::Describe(std::string_view message) const {
    const std::string line = Line > 0 ? "Line " + std::to_string(Line) + ": " : "";
    const std::string subject = Component.empty() ? "the form file" : Component + Property;
    return line + "Error reading " + subject + ": " + std::string(message);
}

}  // namespace ryx
