/*
 * Defines the message texts that the data sets and their fields raise as errors. constinit has
 * them initialized before any dynamic initialization, so static objects elsewhere can use them
 * whatever the order of the source files. The header repeats each text in a comment, to be changed
 * along with it.
 */
#include <ryx/platform/data/data_texts.h>

namespace ryx {

constinit TResourceString SDataSetClosed{"Cannot perform this operation on a closed dataset"};
constinit TResourceString SDataSetOpen{"Cannot perform this operation on an open dataset"};
constinit TResourceString SDataSetEmpty{"Cannot perform this operation on an empty dataset"};
constinit TResourceString SDataSetReadOnly{"Cannot modify a read-only dataset"};
constinit TResourceString SNotEditing{"Dataset not in edit or insert mode"};
constinit TResourceString SRecordNotFound{"Record not found"};
constinit TResourceString SFieldNotFound{"Field '%s' not found"};
constinit TResourceString SDuplicateField{"Duplicate field name '%s'"};
constinit TResourceString SFieldReadOnly{"Field '%s' cannot be modified"};
constinit TResourceString SFieldRequired{"Field '%s' must have a value"};
// The field's name comes first, then the type, as TField::RaiseMismatch passes them.
constinit TResourceString SFieldTypeMismatch{"Field '%s' is not of the type %s"};
// Takes four arguments, so it does not fit TField::RaiseInvalid, which passes only two.
constinit TResourceString SFieldRangeError{"%s is not a valid value for field '%s'. The allowed range is %d to %d"};
// Value first, then field name: the order in which TField::RaiseInvalid passes them. Swapping the
// placeholders would swap the two in the message.
constinit TResourceString SNotABoolean{"'%s' is not a valid boolean value for field '%s'"};
constinit TResourceString SNotAnInteger{"'%s' is not a valid integer value for field '%s'"};
constinit TResourceString SNotANumber{"'%s' is not a valid number for field '%s'"};
constinit TResourceString SNotADateTime{"'%s' is not a valid date and time for field '%s'"};
constinit TResourceString SFieldNameMissing{"A field definition has no name"};
constinit TResourceString SParamNotFound{"Parameter '%s' not found"};
constinit TResourceString SParamTypeMismatch{"Parameter '%s' is not of the type %s"};
constinit TResourceString SNoSQLStatement{"No SQL statement"};
constinit TResourceString SNoResultSet{"The SQL statement does not return a result set"};
constinit TResourceString SRecordChanged{"Record changed or deleted by another user"};
constinit TResourceString SRecordNotAdded{"The database did not add the record"};

}  // namespace ryx
