#include <ryx/foundation/base/announcer.h>

namespace ryx {

void TRYXAnnouncer::Change() {
    if (!updating_) FireChange();
}

void TRYXAnnouncer::GetChange(TObject*) {
    Change();
}

void TRYXAnnouncer::Endupdate(bool announce) {
    updating_ = false;
    if (announce) Change();
}

}  // namespace ryx
