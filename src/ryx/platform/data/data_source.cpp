/*
 * Stands between one data set and many data links: news comes in through DataEvent, goes to each
 * link and then to the source's own event handlers. state_ is a kept copy of the data set's state,
 * brought up to date by UpdateState and dsInactive while the source is disabled or has no data
 * set. links_ does not own its links. As a link may unbind itself or others when called, the loops
 * run over a copy of links_ and ask Holds before each call.
 */
#include <ryx/platform/data/data_source.h>

#include <ryx/platform/data/data_link.h>

#include <algorithm>

namespace ryx {

void TDataSource::Describe(TClassBuilder<TDataSource>& source) {
    // The defaults given here match the initial values of enabled_ and autoEdit_ in the class;
    // change them together.
    source.Property("AutoEdit", &TDataSource::AutoEdit, &TDataSource::SetAutoEdit).Default(true);
    source.Property("DataSet", &TDataSource::DataSet, &TDataSource::SetDataSet);
    source.Property("Enabled", &TDataSource::Enabled, &TDataSource::SetEnabled).Default(true);
    source.Event("OnStateChange", &TDataSource::OnStateChange);
    source.Event("OnDataChange", &TDataSource::OnDataChange);
    source.Event("OnUpdateData", &TDataSource::OnUpdateData);
}

TDataSource::TDataSource(const TInit& init) : TComponent(init) {}

TDataSource::~TDataSource() = default;

void TDataSource::BeforeDestruction() {
    // The links let go first, while the source is still whole; only then is the data set released.
    for (TDataLink* link : std::vector(links_)) {
        if (Holds(*link)) link->SetDataSource(nullptr);
    }
    SetDataSet(nullptr);
    Inherited::BeforeDestruction();
}

void TDataSource::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    if (operation == TOperation::opRemove && component == dataSet_.Get()) SetDataSet(nullptr);
}

/// The links hear that the old data set has gone before they hear of the new one, also where both are open, so that
/// they let go of its fields.
void TDataSource::SetDataSet(TDataSet* dataSet) {
    if (dataSet == dataSet_.Get()) return;
    if (TDataSet* old = dataSet_.Get()) {
        old->RemoveSource(*this);
        dataSet_ = nullptr;
        const TPin pin(this);
        // dataSet_ is empty by now, so the links hear dsInactive.
        UpdateState();
        // A link or handler may have begun to destroy the source, which must then not sign on with
        // a new data set.
        if (IsDestroying() && dataSet) return;
    }
    dataSet_ = dataSet;
    if (dataSet) {
        dataSet->AddSource(*this);
        dataSet->FreeNotification(*this);
    }
    UpdateState();
}

void TDataSource::SetEnabled(bool enabled) {
    if (SetField(enabled_, enabled)) UpdateState();
}

void TDataSource::Edit() {
    // Does nothing if the data set is being edited already, or if the source is disabled, as
    // state_ is then dsInactive.
    if (autoEdit_ && state_ == TDataSetState::dsBrowse) dataSet_->Edit();
}

void TDataSource::UpdateState() {
    const TDataSetState state = enabled_ && dataSet_ ? dataSet_->State() : TDataSetState::dsInactive;
    if (state == state_) return;
    // Stored before anyone is told, so that a nested call that finds the same state returns at
    // once.
    state_ = state;
    const TPin pin(this);
    for (TDataLink* link : std::vector(links_)) {
        if (IsDestroying()) break;
        if (Holds(*link)) link->UpdateState();
    }
    Fire(OnStateChange, this);
}

void TDataSource::DataEvent(TDataEvent event, TField* field) {
    // Comes before the test for dsInactive: this event is how an inactive source learns that its
    // data set has opened.
    if (event == TDataEvent::deUpdateState) return UpdateState();
    if (state_ == TDataSetState::dsInactive) return;
    const TPin pin(this);
    for (TDataLink* link : std::vector(links_)) {
        if (IsDestroying()) return;
        if (Holds(*link)) link->DataEvent(event, field);
    }
    switch (event) {
        case TDataEvent::deFieldChange: Fire(OnDataChange, this, field); break;
        case TDataEvent::deRecordChange:
        case TDataEvent::deDataSetChange:
        case TDataEvent::deDataSetScroll:
        case TDataEvent::deLayoutChange: Fire(OnDataChange, this, nullptr); break;
        // Fired after the links, so OnUpdateData sees the values they stored and has the last word
        // on them. Events not listed, such as deCheckBrowseMode, reach the links only.
        case TDataEvent::deUpdateRecord: Fire(OnUpdateData, this); break;
        default: break;
    }
}

void TDataSource::AddLink(TDataLink& link) {
    if (!Holds(link)) links_.push_back(&link);
}

void TDataSource::RemoveLink(TDataLink& link) {
    std::erase(links_, &link);
}

bool TDataSource::Holds(const TDataLink& link) const {
    return std::ranges::find(links_, &link) != links_.end();
}

}  // namespace ryx
