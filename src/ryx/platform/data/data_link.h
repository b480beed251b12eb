#pragma once

#include <ryx/platform/components/class_builder.h>
#include <ryx/platform/components/component.h>
#include <ryx/platform/data/data_source.h>

#include <memory>
#include <string>

namespace ryx {

/// A control's hold on a data source: it hears of the data set through virtual operations. A link lets go of its
/// source when either goes, and may be freed from any of its own operations.
class RYX_API TDataLink : public TObject {
    RYX_CLASS(TDataLink, TObject)
    static void Describe(TClassBuilder<TDataLink>&);

public:
    TDataLink() = default;
    ~TDataLink() override;

    TDataSource* DataSource() const { return dataSource_; }
    void SetDataSource(TDataSource* source);

    /// The source's data set; null without a source.
    TDataSet* DataSet() const;

    /// While the source is enabled and its data set is open.
    bool Active() const { return active_; }
    /// While the data set is in edit or insert mode and the link is not read-only.
    bool Editing() const { return editing_; }

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

    /// Puts the data set into edit mode through its source, unless the link is read-only, and tells whether it is
    /// editing now.
    bool Edit();
    /// Has the link write its control's value into the record (`UpdateData`).
    void UpdateRecord();

protected:
    /// Whether the link still exists after what may have freed it.
    std::weak_ptr<char> Life() const { return life_; }

    /// After `Active` changed.
    virtual void ActiveChanged() {}
    /// After the data set moved or its records changed: here, as `RecordChanged` for the whole record.
    virtual void DataSetChanged() { RecordChanged(nullptr); }
    /// After the layout of the fields changed: here, as `DataSetChanged`.
    virtual void LayoutChanged() { DataSetChanged(); }
    /// After `Editing` changed.
    virtual void EditingChanged() {}
    /// After one field of the current record changed, or, for null, the whole record.
    virtual void RecordChanged(TField* /*field*/) {}
    /// Before the record is written: the place to write the control's value into it.
    virtual void UpdateData() {}
    /// Before the data set leaves edit or insert mode.
    virtual void CheckBrowseMode() {}

    /// Makes `Editing` what the source's state says, and tells of a change.
    virtual void UpdateEditing();
    /// Whether the source's data set is in edit or insert mode for a link that is not read-only.
    bool SourceEditing() const;

    void SetEditing(bool editing);

private:
    friend class TDataSource;

    void DataEvent(TDataEvent event, TField* field);
    void UpdateState();

    /// Lives as long as the link, so that a caller notices when a handler freed it.
    std::shared_ptr<char> life_ = std::make_shared<char>();
    TDataSource* dataSource_ = nullptr;
    bool active_ = false;
    bool editing_ = false;
    bool readOnly_ = false;
    bool updating_ = false;
};

/// The link of a control that shows one field of the current record.
///
/// It finds the field by `FieldName` whenever the data set opens or its fields move, and has none while the data set
/// is closed or the name matches no field. `OnDataChange` fires whenever the control should show the field again,
/// also without a field; `Modified` marks the control's value as changed, and `UpdateRecord` then has `OnUpdateData`
/// write it. Showing the field again drops that mark.
class RYX_API TFieldDataLink : public TDataLink {
    RYX_CLASS(TFieldDataLink, TDataLink)
    static void Describe(TClassBuilder<TFieldDataLink>&);

public:
    TFieldDataLink() = default;

    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(const std::string& name);
    TField* Field() const { return field_; }

    /// The control that the link serves; the link itself does nothing with it.
    TComponent* Control() const { return control_; }
    void SetControl(TComponent* control) { control_ = control; }

    /// Whether the field may be written through the link: it is not read-only and the field can be modified.
    bool CanModify() const;

    /// As `TDataLink::Edit`, for a field that can be modified. The data set's going into edit mode may fire
    /// `OnDataChange`.
    bool Edit();
    /// Marks the control's value as changed, so that `UpdateRecord` writes it.
    void Modified() { modified_ = true; }
    bool IsModified() const { return modified_; }
    /// Shows the field's stored value again, dropping the control's change.
    void Reset() { RecordChanged(nullptr); }

    TNotifyEvent OnDataChange;
    TNotifyEvent OnEditingChange;
    TNotifyEvent OnUpdateData;
    TNotifyEvent OnActiveChange;

protected:
    void ActiveChanged() override;
    void LayoutChanged() override;
    void EditingChanged() override;
    void RecordChanged(TField* field) override;
    void UpdateData() override;
    void UpdateEditing() override;

private:
    void UpdateField();
    void BindField(TField* field);
    /// Fires one of the link's events with its control kept alive, and tells whether the link still lives.
    bool Notify(const TNotifyEvent& event);

    std::string fieldName_;
    TWeakPtr<TField> field_;
    TWeakPtr<TComponent> control_;
    bool modified_ = false;
};

}  // namespace ryx
