#pragma once

#include "page.h"

namespace ryx::gallery {

/// The data-aware controls, all bound to one data set of people that the gallery carries in its resources.
class TDataAwarePage : public TPage {
    RYX_CLASS(TDataAwarePage, TPage)
    static void Describe(TClassBuilder<TDataAwarePage>&);

public:
    using TPage::TPage;

private:
    void OpenPeople(TObject* sender);
};

}  // namespace ryx::gallery
