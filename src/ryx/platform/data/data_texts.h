#pragma once

#include <ryx/platform/runtime/resource_string.h>

// The texts of the data sets and their fields. Those with a placeholder are meant for `Format`.

namespace ryx {

RYX_API extern TResourceString SDataSetClosed;      ///< "Cannot perform this operation on a closed dataset"
RYX_API extern TResourceString SDataSetOpen;        ///< "Cannot perform this operation on an open dataset"
RYX_API extern TResourceString SDataSetEmpty;       ///< "Cannot perform this operation on an empty dataset"
RYX_API extern TResourceString SDataSetReadOnly;    ///< "Cannot modify a read-only dataset"
RYX_API extern TResourceString SNotEditing;         ///< "Dataset not in edit or insert mode"
RYX_API extern TResourceString SRecordNotFound;     ///< "Record not found"
RYX_API extern TResourceString SFieldNotFound;      ///< "Field '%s' not found"
RYX_API extern TResourceString SDuplicateField;     ///< "Duplicate field name '%s'"
RYX_API extern TResourceString SFieldReadOnly;      ///< "Field '%s' cannot be modified"
RYX_API extern TResourceString SFieldRequired;      ///< "Field '%s' must have a value"
RYX_API extern TResourceString SFieldTypeMismatch;  ///< "Field '%s' is not of the type %s"
RYX_API extern TResourceString
    SFieldRangeError;  ///< "%s is not a valid value for field '%s'. The allowed range is %d to %d"
RYX_API extern TResourceString SNotABoolean;        ///< "'%s' is not a valid boolean value for field '%s'"
RYX_API extern TResourceString SNotAnInteger;       ///< "'%s' is not a valid integer value for field '%s'"
RYX_API extern TResourceString SNotANumber;         ///< "'%s' is not a valid number for field '%s'"
RYX_API extern TResourceString SNotADateTime;       ///< "'%s' is not a valid date and time for field '%s'"
RYX_API extern TResourceString SFieldNameMissing;   ///< "A field definition has no name"
RYX_API extern TResourceString SParamNotFound;      ///< "Parameter '%s' not found"
RYX_API extern TResourceString SParamTypeMismatch;  ///< "Parameter '%s' is not of the type %s"
RYX_API extern TResourceString SNoSQLStatement;     ///< "No SQL statement"
RYX_API extern TResourceString SNoResultSet;        ///< "The SQL statement does not return a result set"
RYX_API extern TResourceString SRecordChanged;      ///< "Record changed or deleted by another user"
RYX_API extern TResourceString SRecordNotAdded;     ///< "The database did not add the record"

}  // namespace ryx
