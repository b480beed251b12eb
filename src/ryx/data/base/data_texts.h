#pragma once

#include <ryx/platform/runtime/resource_string.h>

// The texts that the data-aware controls show: the states of a data set and the headings of the facts about it.

namespace ryx {

RYX_API extern TResourceString IDS_INACTIVE;       ///< "inactive"
RYX_API extern TResourceString IDS_BROWSING;       ///< "browsing"
RYX_API extern TResourceString IDS_EDITING;        ///< "editing"
RYX_API extern TResourceString IDS_INSERTING;      ///< "inserting"
RYX_API extern TResourceString IDS_CALCULATING;    ///< "calculating fields"
RYX_API extern TResourceString IDS_SETKEY;         ///< "setting key"
RYX_API extern TResourceString IDS_FILTER;         ///< "filter"
RYX_API extern TResourceString IDS_RECORDS;        ///< "Records"
RYX_API extern TResourceString IDS_CURRENTRECORD;  ///< "Current record"
RYX_API extern TResourceString IDS_CURRENTALL;     ///< "Current/All"
RYX_API extern TResourceString IDS_STATE;          ///< "State"
RYX_API extern TResourceString IDS_RECORDSIZE;     ///< "Recordsize"
RYX_API extern TResourceString IDS_FIELDS;         ///< "Fields"
RYX_API extern TResourceString IDS_MODIFIED;       ///< "Modified"
RYX_API extern TResourceString IDS_READONLY;       ///< "ReadOnly"
RYX_API extern TResourceString IDS_NOTAVAILABLE;   ///< "n/a": no open data set can be reached
RYX_API extern TResourceString IDS_YES;            ///< "yes"
RYX_API extern TResourceString IDS_NO;             ///< "no"

}  // namespace ryx
