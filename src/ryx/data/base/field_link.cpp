/*
 * Connects a holder control to a field through its link: it passes on the source, supplies the
 * text to show, answers the holder's messages and detaches when the source or the holder goes.
 */
#include <ryx/data/base/field_link.h>

#include <ryx/platform/data/field.h>
#include <ryx/platform/system/message.h>
#include <ryx/platform/ui/control_messages.h>

namespace ryx {

TRYXFieldLink::TRYXFieldLink(TControl& holder) : TControlPart(holder) {
    link_.SetControl(&holder);
}

void TRYXFieldLink::SetDataSource(TDataSource* source) {
    if (source == link_.DataSource()) return;
    link_.SetDataSource(source);
    // Asks the source to tell the holder when it is freed, which is what `ComponentRemoved` relies
    // on.
    if (source) source->FreeNotification(Holder());
}

std::string TRYXFieldLink::FieldText() const {
    if (const TField* field = Field()) return field->DisplayText();
    return Holder().IsDesigning() ? Holder().Name() : std::string();
}

bool TRYXFieldLink::PaintingCopy() const {
    return Holder().ControlState().Contains(TControlStateFlag::csPaintCopy);
}

bool TRYXFieldLink::HolderMessage(TMessage& message) {
    if (message.Msg != CM_GETDATALINK) return false;
    message.Result = ToParam<TDataLink>(&link_);
    return true;
}

void TRYXFieldLink::ComponentRemoved(TComponent& component) {
    if (&component == link_.DataSource()) link_.SetDataSource(nullptr);
}

void TRYXFieldLink::HolderDestroying() {
    // The handlers go first, because detaching the source may raise these events and they would
    // run in a holder that is being destroyed.
    link_.OnDataChange = {};
    link_.OnEditingChange = {};
    link_.OnUpdateData = {};
    link_.OnActiveChange = {};
    link_.SetDataSource(nullptr);
}

}  // namespace ryx
