#include <ryx/forms/system/one_instance_guard.h>

#include <ryx/foundation/base/one_instance.h>
#include <ryx/foundation/base/texts.h>
#include <ryx/foundation/core/previous_instance.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/message_dialog.h>

namespace ryx {
namespace {

/// How many guards the program holds.
int guards = 0;

}  // namespace

void TRYXOneInstance::Describe(TClassBuilder<TRYXOneInstance>& guard) {
    using T = TRYXOneInstance;
    guard.Publish("About");
    guard.Property("Enabled", &T::Enabled, &T::SetEnabled).Default(true);
    guard.Property("Mode", &T::Mode, &T::SetMode).Default(TRYXOneInstanceMode::oiActivateOnly);
    guard.Event("OnCustom", &T::OnCustom);
}

TRYXOneInstance::TRYXOneInstance(const TInit& init) : TRYXComponent(init) {}

TRYXOneInstance::~TRYXOneInstance() {
    if (counted_) --guards;
}

void TRYXOneInstance::AfterConstruction() {
    Inherited::AfterConstruction();
    counted_ = true;
    if (++guards > 1) throw RYXEOneInstError(ClassName(), TRYXOneInstMode::PerProject);
}

void TRYXOneInstance::Loaded() {
    Inherited::Loaded();
    if (IsDesigning() || !enabled_ || !RYXApplication().AlreadyRunning()) return;
    switch (mode_) {
        case TRYXOneInstanceMode::oiActivateOnly: RYXActivatePrevInstance(); break;
        case TRYXOneInstanceMode::oiDefaultMessage:
            MessageDlg('"' + Application().Title() + "\" " + IDS_ALREADYSTARTED.Text(), TMsgDlgType::mtInformation,
                       {TMsgDlgBtn::mbOK});
            RYXActivatePrevInstance();
            break;
        case TRYXOneInstanceMode::oiCustom:
            if (OnCustom) {
                OnCustom(this);
            } else {
                RYXActivatePrevInstance();
            }
            break;
    }
    // The copy ends here, before any of its forms shows.
    Application().Terminate();
    ExitProcess(0);
}

}  // namespace ryx
