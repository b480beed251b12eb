#include <ryx/package.h>

#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/runtime/user_locale.h>
#include <ryx/platform/system/thread.h>

namespace ryx {

void Initialize() {
    LoadUserFormatSettings();
}

void Finalize() {
    TThread::StopReleasedThreads();
    UnregisterAllClasses();
    TClass::ReleaseTables();
    ResetFormatSettings();
}

}  // namespace ryx
