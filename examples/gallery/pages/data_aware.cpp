/*
 * Loads the same table of people into the data set of either page, and filters it on the second.
 * `MembersOnlyClick` only switches the filter on or off; `FilterMembers` decides on a single
 * record.
 */
#include "pages/data_aware.h"

#include <ryx/controls/windowed/buttons/check_box.h>
#include <ryx/data/sets/db_filter.h>
#include <ryx/platform/data/memory_data_set.h>
#include <ryx/platform/runtime/resource_stream.h>

namespace ryx::gallery {
namespace {

/// Reads the people that the gallery carries into the page's data set.
void OpenPeopleOf(TPage& page) {
    // A null name gives the module of the running executable, so the table must be linked into the
    // program itself as raw data named "PEOPLE".
    TResourceStream table(GetModuleHandleA(nullptr), "PEOPLE", RT_RCDATA);
    page.Component<TMemoryDataSet>("People").LoadFromStream(table);
}

}  // namespace

void TDataAwarePage::Describe(TClassBuilder<TDataAwarePage>& page) {
    page.Method("OpenPeople", &TDataAwarePage::OpenPeople);
}

void TDataAwarePage::OpenPeople(TObject*) {
    OpenPeopleOf(*this);
}

void TDataDisplaysPage::Describe(TClassBuilder<TDataDisplaysPage>& page) {
    using T = TDataDisplaysPage;
    page.Method("OpenPeople", &T::OpenPeople);
    page.Method("MembersOnlyClick", &T::MembersOnlyClick);
    page.Method("FilterMembers", &T::FilterMembers);
}

void TDataDisplaysPage::OpenPeople(TObject*) {
    OpenPeopleOf(*this);
}

void TDataDisplaysPage::MembersOnlyClick(TObject*) {
    Component<TRYXDBFilter>("Filter").SetFiltered(Component<TRYXCheckBox>("MembersOnly").GetChecked());
}

void TDataDisplaysPage::FilterMembers(TDataSet* people, bool& accept) {
    const TField& member = people->FieldByName("Member");
    // A record whose field is empty counts as no member; testing for null first also keeps
    // `AsBoolean` from being asked about it.
    accept = !member.IsNull() && member.AsBoolean();
}

}  // namespace ryx::gallery
