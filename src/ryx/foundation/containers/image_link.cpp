/*
 * Ties a holder to an image source through a change link and reports changes through one handler.
 * The link itself remembers the source, so `SetList` moves it from the old source to the new one
 * before reporting.
 */
#include <ryx/foundation/containers/image_link.h>

#include <ryx/foundation/containers/global_container.h>
#include <ryx/platform/components/filer.h>

namespace ryx {

// `name` is kept as a view, so its text must outlive this part.
TRYXImageLink::TRYXImageLink(TComponent& holder, TNotifyEvent onChange, std::string_view name)
    : TComponentPart(holder), name_(name), onChange_(std::move(onChange)) {
    link_.OnChange = {this, &TRYXImageLink::Changed};
    link_.OnSenderFreed = [this] { Changed(nullptr); };
}

void TRYXImageLink::SetList(TRYXCustomImageList* list) {
    if (List()) List()->UnRegisterChanges(link_);
    if (list) list->RegisterChanges(link_);
    Changed(nullptr);
}

void TRYXImageLink::SetIndex(int& field, int index) {
    // An index set while there is no source is still stored, just silently.
    if (index >= 0 && SetField(field, index) && List()) Changed(nullptr);
}

void TRYXImageLink::Changed(TObject* sender) {
    Announce(onChange_, sender);
}

bool TRYXImageLink::IsStored() const {
    return List() && !RYXIsGlobalIdent(List());
}

void TRYXImageLink::DefineHolderProperties(TFiler& filer) {
    const auto read = [this](TReader& reader) { SetList(RYXReadGlobalIdent(reader)); };
    const auto write = [this](TWriter& writer) { RYXWriteGlobalIdent(writer, List()); };
    // Written just for the sources that `IsStored` excludes, so that no source is stored twice.
    filer.DefineProperty(name_, read, write, RYXIsGlobalIdent(List()));
}

}  // namespace ryx
