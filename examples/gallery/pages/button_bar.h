#pragma once

#include <ryx/controls/windowed/button_bar/button_bar.h>
#include <ryx/platform/runtime/stream.h>

#include "page.h"

namespace ryx::gallery {

/// Fills the third bar from the first one's sections, written to a stream and read back; the carrier on the page holds
/// a copy of them as well.
class TButtonBarPage : public TPage {
    RYX_CLASS(TButtonBarPage, TPage)
    static void Describe(TClassBuilder<TButtonBarPage>&);

public:
    using TPage::TPage;

private:
    void Copy(TObject*) {
        TMemoryStream stream;
        Component<TRYXButtonBar>("Sidebar").StoreSectionsToStream(stream);
        stream.SetPosition(0);
        auto& copied = Component<TRYXButtonBar>("Copied");
        copied.LoadSectionsFromStream(stream);
        for (TRYXButtonBarSection& section : copied.Sections()) section.SetUseSmallImages(true);
        copied.SetActiveSection(1);
        Component<TRYXButtonBarStoreComp>("Carrier").SetSectionBtns(copied.Sections());
    }
};

inline void TButtonBarPage::Describe(TClassBuilder<TButtonBarPage>& page) {
    page.Method("Copy", &TButtonBarPage::Copy);
}

}  // namespace ryx::gallery
