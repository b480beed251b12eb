#pragma once

#include <ryx/foundation/base/ryx_component.h>
#include <ryx/platform/data/data_link.h>
#include <ryx/platform/data/data_set.h>

#include <memory>

namespace ryx {

class TRYXDBFilter;

/// The link of a data-set filter: it switches the filter off whenever the data set opens or closes.
class RYX_API TRYXFilterDataLink : public TDataLink {
    RYX_CLASS(TRYXFilterDataLink, TDataLink)
    static void Describe(TClassBuilder<TRYXFilterDataLink>&);

public:
    explicit TRYXFilterDataLink(TRYXDBFilter* filter) : filter_(filter) {}
    ~TRYXFilterDataLink() override { filter_ = nullptr; }

    /// The filter stops hearing of the data set.
    void ReleaseFilter() { filter_ = nullptr; }

protected:
    void ActiveChanged() override;

private:
    TRYXDBFilter* filter_;  ///< The owner of the link.
};

/// Filters the data set of a data source by `OnFilterRecord`, which it installs on the data set as its own.
///
/// `Filtered` switches the filter on and off at run time; a form file's value is read while loading and has no effect,
/// so the filter always starts off. It goes off again when the data set opens or closes, when `DataSource` changes and
/// when `OnFilterRecord` is given a new handler, which the data set gets at once. What the data set raises while it
/// filters reaches the caller of `SetFiltered`.
class RYX_API TRYXDBFilter : public TRYXComponent {
    RYX_CLASS(TRYXDBFilter, TRYXComponent)
    static void Describe(TClassBuilder<TRYXDBFilter>&);

public:
    explicit TRYXDBFilter(const TInit& init);

    TDataSource* DataSource() const { return link_->DataSource(); }
    void SetDataSource(TDataSource* source);

    /// Whether the data set filters, as it said when the filter was last switched on or off.
    bool Filtered() const { return filtered_; }
    void SetFiltered(bool filtered);

    /// Switches the filter off and gives the data set `handler` at once, also while the filter is off.
    void SetOnFilterRecord(const TFilterRecordEvent& handler);

    /// Does nothing while loading, nor without a data set.
    void ActivateFilter();
    /// Does nothing while loading. The data set keeps the handler.
    void DeActivateFilter();

    /// What a grid of controls asks a bound component for.
    TRYXFilterDataLink& DataLink() { return *link_; }

    /// Which records the filter lets through. Set it with `SetOnFilterRecord`; one set directly reaches the data set
    /// as the filter is switched on.
    TFilterRecordEvent OnFilterRecord;

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void BeforeDestruction() override;

private:
    TDataSet* DataSet() const { return link_->DataSet(); }

    void InstallHandler();

    std::unique_ptr<TRYXFilterDataLink> link_;
    bool filtered_ = false;
};

}  // namespace ryx
