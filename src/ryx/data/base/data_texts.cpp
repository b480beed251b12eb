/*
 * Defines the texts that the data-aware controls show for data set states, headings and yes/no
 * facts. `constinit` has the compiler reject a definition that would need initialization at run
 * time, so these objects are already set up when the dynamic initializers of other files refer to
 * them.
 */
#include <ryx/data/base/data_texts.h>

namespace ryx {

constinit TResourceString IDS_INACTIVE{"inactive"};
constinit TResourceString IDS_BROWSING{"browsing"};
constinit TResourceString IDS_EDITING{"editing"};
constinit TResourceString IDS_INSERTING{"inserting"};
constinit TResourceString IDS_CALCULATING{"calculating fields"};
constinit TResourceString IDS_SETKEY{"setting key"};
constinit TResourceString IDS_FILTER{"filter"};
constinit TResourceString IDS_RECORDS{"Records"};
constinit TResourceString IDS_CURRENTRECORD{"Current record"};
constinit TResourceString IDS_CURRENTALL{"Current/All"};
constinit TResourceString IDS_STATE{"State"};
constinit TResourceString IDS_RECORDSIZE{"Recordsize"};
constinit TResourceString IDS_FIELDS{"Fields"};
constinit TResourceString IDS_MODIFIED{"Modified"};
constinit TResourceString IDS_READONLY{"ReadOnly"};
constinit TResourceString IDS_NOTAVAILABLE{"n/a"};
constinit TResourceString IDS_YES{"yes"};
constinit TResourceString IDS_NO{"no"};

}  // namespace ryx
