#include <ryx/platform/runtime/standard_texts.h>

namespace ryx {

constinit TResourceString SListIndexError{"List index out of bounds (%d)"};
constinit TResourceString SDuplicateString{"The list already holds '%s'"};
constinit TResourceString SSortedListError{"This cannot be done to a sorted list"};
constinit TResourceString SAssignError{"Cannot assign a %s to a %s"};

constinit TResourceString SFOpenError{"Cannot open file %s"};
constinit TResourceString SFCreateError{"Cannot create file %s"};
constinit TResourceString SReadError{"The data ends too early"};
constinit TResourceString SWriteError{"The data could not be written"};
constinit TResourceString SSeekError{"Invalid stream position"};
constinit TResourceString SResNotFound{"Resource %s not found"};
constinit TResourceString SSettingWriteError{"Cannot write to %s"};

constinit TResourceString SInvalidInteger{"'%s' is not a valid integer"};
constinit TResourceString SInvalidFloat{"'%s' is not a valid number"};
constinit TResourceString SInvalidDate{"'%s' is not a valid date"};
constinit TResourceString SInvalidTime{"'%s' is not a valid time"};
constinit TResourceString SInvalidDateTime{"'%s' is not a valid date and time"};
constinit TResourceString SInvalidFormat{"The format '%s' is invalid or does not fit its arguments"};

constinit TResourceString SNoTimers{"Not enough timers available"};
constinit TResourceString SOutOfResources{"Out of system resources"};

constinit TResourceString SInvalidBitmap{"The bitmap is not valid"};
constinit TResourceString SInvalidImageSize{"Invalid image size"};
constinit TResourceString STooManyImages{"Too many images"};
constinit TResourceString SCustomColors{"Custom Colors"};
constinit TResourceString srUnknown{"(Unknown)"};

constinit TResourceString srNone{"(None)"};
constinit TResourceString SDeleteRecordQuestion{"Delete record?"};
constinit TResourceString STextTrue{"True"};
constinit TResourceString STextFalse{"False"};
constinit TResourceString SCancelButton{"Cancel"};
constinit TResourceString SMsgDlgYes{"&Yes"};
constinit TResourceString SMsgDlgNo{"&No"};
constinit TResourceString SMsgDlgOK{"OK"};
constinit TResourceString SMsgDlgCancel{"Cancel"};
constinit TResourceString SMsgDlgAbort{"&Abort"};
constinit TResourceString SMsgDlgRetry{"&Retry"};
constinit TResourceString SMsgDlgIgnore{"&Ignore"};
constinit TResourceString SMsgDlgAll{"&All"};
constinit TResourceString SMsgDlgNoToAll{"N&o to All"};
constinit TResourceString SMsgDlgYesToAll{"Yes to A&ll"};
constinit TResourceString SMsgDlgHelp{"&Help"};

}  // namespace ryx
