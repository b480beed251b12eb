#include "pages/data_aware.h"

#include <ryx/platform/data/memory_data_set.h>
#include <ryx/platform/runtime/resource_stream.h>

namespace ryx::gallery {

void TDataAwarePage::Describe(TClassBuilder<TDataAwarePage>& page) {
    page.Method("OpenPeople", &TDataAwarePage::OpenPeople);
}

void TDataAwarePage::OpenPeople(TObject*) {
    TResourceStream table(GetModuleHandleA(nullptr), "PEOPLE", RT_RCDATA);
    Component<TMemoryDataSet>("People").LoadFromStream(table);
}

}  // namespace ryx::gallery
