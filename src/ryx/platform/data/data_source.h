#pragma once

#include <ryx/platform/components/component.h>
#include <ryx/platform/data/data_set.h>

#include <vector>

namespace ryx {

class TDataLink;

/// Tells that the data set's records changed or that it moved; `field` names the one field that changed, if only one.
using TDataChangeEvent = TEvent<void(TObject* sender, TField* field)>;

/// What data-aware controls are bound to: it passes a data set's news on to their data links.
class RYX_API TDataSource : public TComponent {
    RYX_CLASS(TDataSource, TComponent)
    static void Describe(TClassBuilder<TDataSource>&);

public:
    explicit TDataSource(const TInit& init);
    ~TDataSource() override;

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);

    /// The data set's state; dsInactive without one or while the source is not enabled.
    TDataSetState State() const { return state_; }

    /// Whether the data links hear of the data set. One that is not enabled makes them inactive.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// Whether a control's first change puts the data set into edit mode.
    bool AutoEdit() const { return autoEdit_; }
    void SetAutoEdit(bool autoEdit) { autoEdit_ = autoEdit; }

    /// Puts a browsing data set into edit mode when `AutoEdit` allows it.
    void Edit();

    /// The data links bound to the source, in the order in which they came.
    const std::vector<TDataLink*>& DataLinks() const { return links_; }

    /// After the data set moved or its records or one field changed.
    TDataChangeEvent OnDataChange;
    /// After `State` changed.
    TNotifyEvent OnStateChange;
    /// Before the record is written: the place to put values into its fields.
    TNotifyEvent OnUpdateData;

protected:
    void BeforeDestruction() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TDataLink;
    friend class TDataSet;

    void DataEvent(TDataEvent event, TField* field);
    void UpdateState();
    void AddLink(TDataLink& link);
    void RemoveLink(TDataLink& link);
    bool Holds(const TDataLink& link) const;

    TWeakPtr<TDataSet> dataSet_;
    std::vector<TDataLink*> links_;
    TDataSetState state_ = TDataSetState::dsInactive;
    bool enabled_ = true;
    bool autoEdit_ = true;
};

}  // namespace ryx
