#pragma once

#include <ryx/platform/data/field.h>

namespace ryx {

/// The field's `AsInteger`, for a control that shows a number: a fraction is rounded as the field rounds it. Without a
/// field, for null, and for a value that is no number of 32 bits (a name in a text field), it is 0, so that moving to
/// such a record shows the control empty rather than raising in the middle of the move.
RYX_API int FieldInteger(const TField* field);

}  // namespace ryx
