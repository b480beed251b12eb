#pragma once

#include <ryx/platform/runtime/resource_string.h>

// The texts that many classes share. Those with a placeholder are meant for `Format`.

namespace ryx {

RYX_API extern TResourceString SListIndexError;   ///< "List index out of bounds (%d)"
RYX_API extern TResourceString SDuplicateString;  ///< "The list already holds '%s'"
RYX_API extern TResourceString SSortedListError;  ///< "This cannot be done to a sorted list"
RYX_API extern TResourceString SAssignError;      ///< "Cannot assign a %s to a %s"

RYX_API extern TResourceString SFOpenError;         ///< "Cannot open file %s"
RYX_API extern TResourceString SFCreateError;       ///< "Cannot create file %s"
RYX_API extern TResourceString SReadError;          ///< "The data ends too early"
RYX_API extern TResourceString SWriteError;         ///< "The data could not be written"
RYX_API extern TResourceString SSeekError;          ///< "Invalid stream position"
RYX_API extern TResourceString SResNotFound;        ///< "Resource %s not found"
RYX_API extern TResourceString SSettingWriteError;  ///< "Cannot write to %s"

RYX_API extern TResourceString SInvalidInteger;   ///< "'%s' is not a valid integer"
RYX_API extern TResourceString SInvalidFloat;     ///< "'%s' is not a valid number"
RYX_API extern TResourceString SInvalidDate;      ///< "'%s' is not a valid date"
RYX_API extern TResourceString SInvalidTime;      ///< "'%s' is not a valid time"
RYX_API extern TResourceString SInvalidDateTime;  ///< "'%s' is not a valid date and time"
RYX_API extern TResourceString SInvalidFormat;    ///< "The format '%s' is invalid or does not fit its arguments"

RYX_API extern TResourceString SNoTimers;        ///< "Not enough timers available"
RYX_API extern TResourceString SOutOfResources;  ///< "Out of system resources"

RYX_API extern TResourceString SInvalidBitmap;     ///< "The bitmap is not valid"
RYX_API extern TResourceString SInvalidImageSize;  ///< "Invalid image size"
RYX_API extern TResourceString STooManyImages;     ///< "Too many images"
RYX_API extern TResourceString SCustomColors;      ///< "Custom Colors"
RYX_API extern TResourceString srUnknown;          ///< "(Unknown)"

RYX_API extern TResourceString srNone;                 ///< "(None)"
RYX_API extern TResourceString SDeleteRecordQuestion;  ///< "Delete record?"
RYX_API extern TResourceString STextTrue;              ///< "True"
RYX_API extern TResourceString STextFalse;             ///< "False"

RYX_API extern TResourceString SCancelButton;    ///< "Cancel"
RYX_API extern TResourceString SMsgDlgYes;       ///< "&Yes"
RYX_API extern TResourceString SMsgDlgNo;        ///< "&No"
RYX_API extern TResourceString SMsgDlgOK;        ///< "OK"
RYX_API extern TResourceString SMsgDlgCancel;    ///< "Cancel"
RYX_API extern TResourceString SMsgDlgAbort;     ///< "&Abort"
RYX_API extern TResourceString SMsgDlgRetry;     ///< "&Retry"
RYX_API extern TResourceString SMsgDlgIgnore;    ///< "&Ignore"
RYX_API extern TResourceString SMsgDlgAll;       ///< "&All"
RYX_API extern TResourceString SMsgDlgNoToAll;   ///< "N&o to All"
RYX_API extern TResourceString SMsgDlgYesToAll;  ///< "Yes to A&ll"
RYX_API extern TResourceString SMsgDlgHelp;      ///< "&Help"

}  // namespace ryx
