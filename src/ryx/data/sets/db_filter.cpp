/*
 * Puts a record filter on whatever data set the link currently reaches and keeps a flag of whether
 * it is on. Switching goes through ActivateFilter and DeActivateFilter, which the link also calls
 * when the data set opens or closes.
 */
#include <ryx/data/sets/db_filter.h>

namespace ryx {

void TRYXFilterDataLink::Describe(TClassBuilder<TRYXFilterDataLink>&) {}

void TRYXFilterDataLink::ActiveChanged() {
    if (filter_) filter_->DeActivateFilter();
}

void TRYXDBFilter::Describe(TClassBuilder<TRYXDBFilter>& filter) {
    using T = TRYXDBFilter;
    filter.Publish("About");
    filter.Property("DataSource", &T::DataSource, &T::SetDataSource);
    filter.Property("Filtered", &T::Filtered, &T::SetFiltered).Default(false);
    filter.Event("OnFilterRecord", &T::OnFilterRecord);
}

TRYXDBFilter::TRYXDBFilter(const TInit& init)
    : TRYXComponent(init), link_(std::make_unique<TRYXFilterDataLink>(this)) {}

// The link forgets the filter first, so that news raised by dropping the data source cannot call
// back into a component being destroyed.
void TRYXDBFilter::BeforeDestruction() {
    link_->ReleaseFilter();
    link_->SetDataSource(nullptr);
    Inherited::BeforeDestruction();
}

void TRYXDBFilter::SetFiltered(bool filtered) {
    if (IsDesigning()) return;
    filtered ? ActivateFilter() : DeActivateFilter();
}

void TRYXDBFilter::ActivateFilter() {
    TDataSet* dataSet = DataSet();
    if (IsLoading() || !dataSet) return;
    // The handler goes in before filtering starts, so the first pass already uses it.
    dataSet->OnFilterRecord = OnFilterRecord;
    dataSet->SetFiltered(true);
    // The flag is read back from the data set instead of being assumed true.
    filtered_ = dataSet->Filtered();
}

void TRYXDBFilter::DeActivateFilter() {
    if (IsLoading()) return;
    if (TDataSet* dataSet = DataSet()) dataSet->SetFiltered(false);
    filtered_ = false;
}

void TRYXDBFilter::SetOnFilterRecord(const TFilterRecordEvent& handler) {
    if (filtered_) DeActivateFilter();
    OnFilterRecord = handler;
    InstallHandler();
}

void TRYXDBFilter::InstallHandler() {
    if (TDataSet* dataSet = DataSet()) {
        dataSet->OnFilterRecord = {};
        dataSet->OnFilterRecord = OnFilterRecord;
    }
}

void TRYXDBFilter::SetDataSource(TDataSource* source) {
    if (source == DataSource()) return;
    // This has to precede the change of source, because the old data set can only be reached
    // through the link.
    DeActivateFilter();
    link_->SetDataSource(source);
    if (source) source->FreeNotification(*this);
}

void TRYXDBFilter::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    if (operation == TOperation::opRemove && link_ && component == link_->DataSource()) SetDataSource(nullptr);
}

}  // namespace ryx
