#include "pages/bars_tabs.h"

#include <ryx/controls/graphic/labels/simple_label.h>
#include <ryx/controls/windowed/tabs/form_tab_control.h>

namespace ryx::gallery {
namespace {

/// A small form for a tab: its caption names the tab, and a label says what it holds.
TForm& SampleForm(TComponent& owner, const std::string& caption, TColor color) {
    auto& form = owner.Make<TForm>();
    form.SetCaption(caption);
    form.SetColor(color);
    form.SetBounds(0, 0, 200, 60);  // until the tab shows it and it fills the control
    auto& label = form.Make<TRYXSimpleLabel>();
    label.SetParent(&form);
    label.SetBounds(12, 12, 200, 20);
    label.SetCaption("The form \"" + caption + "\"");
    return form;
}

}  // namespace

void TBarsTabsPage::Describe(TClassBuilder<TBarsTabsPage>& page) {
    page.Method("Start", &TBarsTabsPage::Start);
}

void TBarsTabsPage::Start(TObject*) {
    auto& tabs = Component<TRYXFormTabControl>("FormTabs");
    tabs.AddForm(SampleForm(*this, "General", TColor(0x00F0E8E2)), true);
    tabs.AddForm(SampleForm(*this, "Details", TColor(0x00E2F0E8)), false);
}

}  // namespace ryx::gallery
