#include "pages/form_extenders.h"

#include <ryx/controls/graphic/labels/simple_label.h>
#include <ryx/forms/extenders/form_extender.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/runtime/path.h>
#include <ryx/platform/ui/screen.h>

namespace ryx::gallery {

void TFormExtendersPage::Describe(TClassBuilder<TFormExtendersPage>& page) {
    using T = TFormExtendersPage;
    page.Method("ShowDropped", &T::ShowDropped);
    page.Method("OpenExtendedForm", &T::OpenExtendedForm);
}

void TFormExtendersPage::ShowDropped(TObject*, int count, int x, int y, TStrings& files) {
    const std::string first = files.Empty() ? "" : ExtractFileName(files[0]);
    Component<TRYXSimpleLabel>("Dropped").SetCaption(Format("%d at %d, %d: %s", count, x, y, first));
}

/// A form of its own, as an extender acts on the whole window: it keeps between a third and a half of the screen wide,
/// and snaps to the screen's edges.
void TFormExtendersPage::OpenExtendedForm(TObject*) {
    auto& form = Make<TForm>();
    form.SetCaption("Drag me near an edge of the screen");
    form.SetBounds(Left() + 120, Top() + 120, Screen().Width() / 3, 200);
    auto& extender = form.Make<TRYXForm>();
    extender.SetTrackMinValues({-3, 150});
    extender.SetTrackMaxValues({-2, -2});
    extender.AutoDock().SetEnabled(true);
    extender.Init();
    auto& placement = form.Make<TRYXSimpleLabel>();
    placement.SetParent(&form);
    placement.SetBounds(12, 12, 400, 40);
    extender.OnMove = [&extender, &placement](TObject*) { placement.SetCaption(extender.GetIniString()); };
    form.Show();
}

}  // namespace ryx::gallery
