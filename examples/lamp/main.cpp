/*
 * Shows a form with a lamp and keeps the form's caption in step with it. The form file supplies
 * the lamp and ties its event to `LampToggle` by name.
 */
#include "lamp.h"

#include <ryx/package.h>
#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/form.h>

using namespace ryx;

class TLampForm : public TForm {
    RYX_CLASS(TLampForm, TForm)
    static void Describe(TClassBuilder<TLampForm>&);

public:
    using TForm::TForm;

private:
    // Looks the lamp up by its name, so a lamp renamed in the form file must be renamed here too.
    void LampToggle() { SetCaption(Component<TLamp>("Lamp").Lit() ? "On" : "Off"); }
};

void TLampForm::Describe(TClassBuilder<TLampForm>& form) {
    form.Method("LampToggle", &TLampForm::LampToggle);
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const TLibrary library;
    try {
        // Must precede `CreateForm`, since reading the form file needs the class by its name.
        RegisterClasses<TLamp>();
        Application().CreateForm<TLampForm>();
    } catch (...) {
        Application().HandleException(nullptr);  // as when a form file cannot be read
        return 1;
    }
    Application().Run();
    return 0;
}
