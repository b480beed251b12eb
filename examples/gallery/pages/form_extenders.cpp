/*
 * Shows components that change a whole window, mostly on separate forms so that the gallery's own
 * window is left alone. `Start` builds the named forms, sets up their extenders and fills the
 * displays; the handlers that open a form later find it by name and show it, so `Start` has to run
 * first. `OpenExtendedForm` differs in that it builds its form at the click. The extenders are
 * given their settings first and `Init` afterwards.
 */
#include "pages/form_extenders.h"

#include <ryx/controls/graphic/labels/simple_label.h>
#include <ryx/forms/extenders/caption_styler.h>
#include <ryx/forms/extenders/designer_icon_hider.h>
#include <ryx/forms/extenders/form_display.h>
#include <ryx/forms/extenders/form_extender.h>
#include <ryx/forms/extenders/form_fill.h>
#include <ryx/forms/extenders/form_shadow.h>
#include <ryx/forms/extenders/mouse_controls.h>
#include <ryx/forms/extenders/system_menu_extender.h>
#include <ryx/foundation/containers/image_list.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/runtime/path.h>
#include <ryx/platform/ui/screen.h>

namespace ryx::gallery {

void TFormExtendersPage::Describe(TClassBuilder<TFormExtendersPage>& page) {
    using T = TFormExtendersPage;
    page.Method("ShowDropped", &T::ShowDropped);
    page.Method("OpenExtendedForm", &T::OpenExtendedForm);
    page.Method("Start", &T::Start);
    page.Method("OpenStyledForm", &T::OpenStyledForm);
    page.Method("OpenShadowForm", &T::OpenShadowForm);
    page.Method("OpenSysMenuForm", &T::OpenSysMenuForm);
    page.Method("PositionCursor", &T::PositionCursor);
    page.Method("FenceCursor", &T::FenceCursor);
    page.Method("ReleaseCursor", &T::ReleaseCursor);
    page.Method("NextForm", &T::NextForm);
}

void TFormExtendersPage::ShowDropped(TObject*, int count, int x, int y, TStrings& files) {
    // The check for an empty list comes first because there is no entry 0 to read then.
    const std::string first = files.Empty() ? "" : ExtractFileName(files[0]);
    Component<TRYXSimpleLabel>("Dropped").SetCaption(Format("%d at %d, %d: %s", count, x, y, first));
}

/// A form of its own, as an extender acts on the whole window: it keeps between a third and a half of the screen wide,
/// and snaps to the screen's edges.
void TFormExtendersPage::OpenExtendedForm(TObject*) {
    // The page owns the form, so it outlives this method. Each call makes another one, unlike the
    // forms from `Start`, which are made once and shown again.
    auto& form = Make<TForm>();
    form.SetCaption("Drag me near an edge of the screen");
    form.SetBounds(Left() + 120, Top() + 120, Screen().Width() / 3, 200);
    auto& extender = form.Make<TRYXForm>();
    // Here -3 stands for a third of the screen and -2 for half. On a screen 1920 pixels wide the
    // width therefore stays between 640 and 960, and the form opens at the lower limit.
    extender.SetTrackMinValues({-3, 150});
    extender.SetTrackMaxValues({-2, -2});
    extender.AutoDock().SetEnabled(true);
    extender.Init();
    auto& placement = form.Make<TRYXSimpleLabel>();
    placement.SetParent(&form);
    placement.SetBounds(12, 12, 400, 40);
    // Both captured objects belong to the form and not to this method, so the references still
    // hold when the form is moved later.
    extender.OnMove = [&extender, &placement](TObject*) { placement.SetCaption(extender.GetIniString()); };
    form.Show();
}

TForm& TFormExtendersPage::DemoForm(const std::string& name, const std::string& caption) {
    auto& form = Make<TForm>();
    // The name is the only link between `Start` and the handlers that show these forms, so it must
    // match their lookup and be unique on the page. The form is not shown here.
    form.SetName(name);
    form.SetCaption(caption);
    form.SetBounds(Left() + 160, Top() + 140, 360, 220);
    return form;
}

void TFormExtendersPage::Start(TObject*) {
    auto& styler = DemoForm("StyledForm", "A caption with a gradient").Make<TRYXFormStyler>();
    // The default font is switched off so that the font chosen below can count.
    styler.SetOptions(styler.Options().Without(TRYXFormStyleOption::fsUseDefaultFont));
    styler.Font().SetName("Arial");
    styler.Font().SetSize(11);
    styler.Font().SetStyle({TFontStyle::fsBold, TFontStyle::fsItalic});
    styler.Font3D().SetStyle(TRYXThreeDStyle::tdRaisedShadow);
    styler.SetAlignment(TAlignment::taCenter);
    styler.Init();

    TForm& shadowed = DemoForm("ShadowForm", "A form with a shadow");
    shadowed.Make<TRYXFormShadow>().Init();

    auto& menu = DemoForm("SysMenuForm", "Open the system menu").Make<TRYXSysMenu>();
    menu.Items().SetLines({"About this form...", "-", "Say hello"});
    menu.SetInsertFrom(0);
    // Captures the page, because the label it writes to is on the page and not on the form with
    // the menu. The page owns that form, so the pointer serves for as long as the menu is there.
    menu.OnClick = [this](TObject*, int index, const std::string& caption) {
        Component<TRYXSimpleLabel>("Chosen").SetCaption(Format("%d: %s", index, caption));
    };
    menu.Init();

    TForm& filled = DemoForm("FilledForm", "A gradient background");
    auto& fill = filled.Make<TRYXFormFill>();
    TRYXGradient& gradient = fill.FillObject().Gradient();
    gradient.SetColor(TColor(0x00F0C090));
    gradient.SetEndColor(TColor(0x00402010));
    gradient.SetColorCount(64);
    fill.FillObject().SetStyle(TRYXFillStyle::sfGradient);
    // Shown inside the display first, as that gives the form a new window, which a hook does not follow.
    Component<TRYXFormDisplay>("FillView").Execute(&filled);
    // Comes after `Execute`, so that it hooks the window the form has inside the display.
    fill.Init();

    // A tile of two greens, drawn here.
    TForm& tiled = DemoForm("TiledForm", "A tiled background");
    auto& tiles = tiled.Make<TRYXImageList>();
    TBitmap tile;
    tile.SetSize({16, 16});
    tile.Canvas().Brush().SetColor(TColor(0x00C8E8C8));
    // The whole tile is painted in the lighter green first, then the upper left and lower right
    // quarters in the darker one. Repeated side by side, this makes a chequered pattern of 8-pixel
    // squares.
    tile.Canvas().FillRect(TRect(0, 0, 16, 16));
    tile.Canvas().Brush().SetColor(TColor(0x0090C890));
    tile.Canvas().FillRect(TRect(0, 0, 8, 8));
    tile.Canvas().FillRect(TRect(8, 8, 16, 16));
    tiles.Items(tiles.Add()).ConvertBmpToIML(tile, 1, false);
    auto& back = tiled.Make<TRYXBack>();
    // The list is kept on the same form as the component that uses it, so the two share an owner.
    back.SetImageList(&tiles);
    // The same order as for the gradient: into the display first, `Init` second.
    Component<TRYXFormDisplay>("BackView").Execute(&tiled);
    back.Init();

    auto& display = Component<TRYXFormDisplay>("Display");
    for (const auto& [caption, color] :
         {std::pair{"The first form", TColor(0x00F0E8E2)}, std::pair{"The second form", TColor(0x00E2F0E8)}}) {
        auto& form = display.AddFormClass(TForm::Class(), false);
        form.SetColor(color);
        form.SetBounds(0, 0, 100, 30);  // until it shows and fills the display
        auto& label = form.Make<TRYXSimpleLabel>();
        label.SetParent(&form);
        label.SetBounds(8, 8, 160, 20);
        label.SetCaption(caption);
    }
    // Chosen once both forms are in, so that index 0 exists.
    display.SetActiveFormIndex(0);
}

void TFormExtendersPage::OpenStyledForm(TObject*) {
    // Shows the form that `Start` built, with its extender already at work, and makes no new one.
    Component<TForm>("StyledForm").Show();
}

void TFormExtendersPage::OpenShadowForm(TObject*) {
    Component<TForm>("ShadowForm").Show();
}

void TFormExtendersPage::OpenSysMenuForm(TObject*) {
    Component<TForm>("SysMenuForm").Show();
}

void TFormExtendersPage::PositionCursor(TObject*) {
    Component<TRYXMousePositioner>("Positioner").Execute();
}

void TFormExtendersPage::FenceCursor(TObject*) {
    Component<TRYXMouseFencer>("Fencer").Execute();
}

void TFormExtendersPage::ReleaseCursor(TObject*) {
    // Must name the same component as `FenceCursor`, since this ends what `Execute` began there.
    Component<TRYXMouseFencer>("Fencer").Stop();
}

void TFormExtendersPage::NextForm(TObject*) {
    auto& display = Component<TRYXFormDisplay>("Display");
    const int next = display.ActiveFormIndex() + 1;
    // Wraps round after the last form: with two forms, index 1 leads to 2, which is not below the
    // count, so 0 is shown again.
    display.SetActiveFormIndex(next < display.Count() ? next : 0);
}

}  // namespace ryx::gallery
