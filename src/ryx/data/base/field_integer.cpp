/*
 * Reads a field as an integer, turning null and a refused conversion into 0.
 */
#include <ryx/data/base/field_integer.h>

#include <ryx/platform/data/record.h>

namespace ryx {

int FieldInteger(const TField* field) {
    if (!field || field->IsNull()) return 0;
    try {
        return field->AsInteger();
    } catch (const EDatabaseError&) {
        return 0;
    }
}

}  // namespace ryx
