#pragma once

#include <ryx/platform/data/data_set.h>

#include "page.h"

namespace ryx::gallery {

/// The data-aware controls that edit, all bound to one data set of people that the gallery carries in its resources.
class TDataAwarePage : public TPage {
    RYX_CLASS(TDataAwarePage, TPage)
    static void Describe(TClassBuilder<TDataAwarePage>&);

public:
    using TPage::TPage;

private:
    void OpenPeople(TObject* sender);
};

/// Those that show a field or tell of the data set, and what moves through and filters it, on the same people.
class TDataDisplaysPage : public TPage {
    RYX_CLASS(TDataDisplaysPage, TPage)
    static void Describe(TClassBuilder<TDataDisplaysPage>&);

public:
    using TPage::TPage;

private:
    void OpenPeople(TObject* sender);
    void MembersOnlyClick(TObject* sender);
    void FilterMembers(TDataSet* people, bool& accept);
};

}  // namespace ryx::gallery
