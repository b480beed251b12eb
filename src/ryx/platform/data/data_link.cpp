/*
 * Keeps a control in step with the data set behind a data source. UpdateState derives active_ and
 * then editing_ from the source's state, while DataEvent turns the other events into virtual
 * calls, which TFieldDataLink narrows to one field. Handlers may free the link, so methods that go
 * on after a callback hold a weak pointer to life_ and stop once it has expired.
 */
#include <ryx/platform/data/data_link.h>

namespace ryx {
namespace {

bool IsEditing(TDataSetState state) {
    return state == TDataSetState::dsEdit || state == TDataSetState::dsInsert;
}

}  // namespace

// ---- TDataLink

void TDataLink::Describe(TClassBuilder<TDataLink>&) {}

TDataLink::~TDataLink() {
    if (dataSource_) dataSource_->RemoveLink(*this);
}

/// A link that moves from one open data set to another hears that it lost the first before it hears of the second, so
/// that it lets go of what it held of the first, such as a field.
void TDataLink::SetDataSource(TDataSource* source) {
    if (source == dataSource_) return;
    if (dataSource_) {
        dataSource_->RemoveLink(*this);
        dataSource_ = nullptr;
        const std::weak_ptr<char> alive = life_;
        // With dataSource_ already null this turns active_ off, so ActiveChanged runs while the
        // link has no source.
        UpdateState();
        if (alive.expired()) return;
    }
    dataSource_ = source;
    if (source) source->AddLink(*this);
    UpdateState();
}

TDataSet* TDataLink::DataSet() const {
    return dataSource_ ? dataSource_->DataSet() : nullptr;
}

void TDataLink::SetReadOnly(bool readOnly) {
    if (SetField(readOnly_, readOnly)) UpdateEditing();
}

void TDataLink::UpdateState() {
    const bool active = dataSource_ && dataSource_->State() != TDataSetState::dsInactive;
    if (active != active_) {
        const std::weak_ptr<char> alive = life_;
        active_ = active;
        ActiveChanged();
        if (alive.expired()) return;
    }
    UpdateEditing();
}

void TDataLink::UpdateEditing() {
    SetEditing(SourceEditing());
}

bool TDataLink::SourceEditing() const {
    // active_ is tested first: it is true only with a source, so a null dataSource_ is not
    // followed here.
    return active_ && !readOnly_ && IsEditing(dataSource_->State());
}

void TDataLink::SetEditing(bool editing) {
    if (SetField(editing_, editing)) EditingChanged();
}

bool TDataLink::Edit() {
    if (!readOnly_ && dataSource_) dataSource_->Edit();
    return editing_;
}

void TDataLink::UpdateRecord() {
    const std::weak_ptr<char> alive = life_;
    // While this is set, DataEvent holds back RecordChanged, so a control that writes its value is
    // not told to reload in the middle of it.
    updating_ = true;
    try {
        UpdateData();
    } catch (...) {
        if (!alive.expired()) updating_ = false;
        throw;
    }
    if (!alive.expired()) updating_ = false;
}

void TDataLink::DataEvent(TDataEvent event, TField* field) {
    switch (event) {
        case TDataEvent::deFieldChange:
        case TDataEvent::deRecordChange:
            if (!updating_) RecordChanged(field);
            break;
        case TDataEvent::deDataSetChange:
        case TDataEvent::deDataSetScroll: DataSetChanged(); break;
        case TDataEvent::deLayoutChange: LayoutChanged(); break;
        case TDataEvent::deUpdateRecord: UpdateRecord(); break;
        case TDataEvent::deCheckBrowseMode: CheckBrowseMode(); break;
        case TDataEvent::deUpdateState: break;
    }
}

// ---- TFieldDataLink

void TFieldDataLink::Describe(TClassBuilder<TFieldDataLink>&) {}

void TFieldDataLink::SetFieldName(const std::string& name) {
    if (ryx::SetField(fieldName_, name)) UpdateField();
}

bool TFieldDataLink::CanModify() const {
    return !ReadOnly() && field_ && field_->CanModify();
}

bool TFieldDataLink::Edit() {
    if (CanModify()) TDataLink::Edit();
    return Editing();
}

void TFieldDataLink::UpdateField() {
    TField* field = nullptr;
    if (Active() && !fieldName_.empty()) field = DataSet()->FindField(fieldName_);
    BindField(field);
}

void TFieldDataLink::BindField(TField* field) {
    if (field == field_.Get()) return;
    const std::weak_ptr<char> alive = Life();
    field_ = field;
    // Editing is settled before the control is told, so OnDataChange finds it right for the new
    // field. A null field is announced too.
    UpdateEditing();
    if (!alive.expired()) RecordChanged(nullptr);
}

// Without a handler the result is true, since nothing ran that could free the link. After false a
// caller must not touch members.
bool TFieldDataLink::Notify(const TNotifyEvent& event) {
    if (!event) return true;
    const std::weak_ptr<char> alive = Life();
    const TPin pin(control_.Get());
    event(this);
    return !alive.expired();
}

void TFieldDataLink::ActiveChanged() {
    const std::weak_ptr<char> alive = Life();
    UpdateField();
    if (!alive.expired()) Notify(OnActiveChange);
}

void TFieldDataLink::LayoutChanged() {
    UpdateField();
}

void TFieldDataLink::EditingChanged() {
    Notify(OnEditingChange);
}

void TFieldDataLink::RecordChanged(TField* field) {
    if (field && field != field_.Get()) return;
    // The mark goes after the handler has run, so a Modified call made while the control takes the
    // new value does not outlast it.
    if (Notify(OnDataChange)) modified_ = false;
}

void TFieldDataLink::UpdateData() {
    if (!modified_) return;
    // An exception from OnUpdateData leaves the mark set, so the value is still pending. Without a
    // field the mark is dropped and no event fires.
    if (field_ && !Notify(OnUpdateData)) return;
    modified_ = false;
}

void TFieldDataLink::UpdateEditing() {
    SetEditing(SourceEditing() && CanModify());
}

}  // namespace ryx
