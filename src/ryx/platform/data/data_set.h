#pragma once

#include <ryx/platform/components/collection.h>
#include <ryx/platform/components/component.h>
#include <ryx/platform/data/field.h>
#include <ryx/platform/data/record.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ryx {

class TDataSet;
class TDataSource;

/// What a data set is doing. dsSetKey and dsCalcFields are named for those who report the state; the data sets of
/// this library never enter them. dsFilter holds while `OnFilterRecord` looks at a record.
RYX_ENUM(TDataSetState, dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey, dsCalcFields, dsFilter);

/// What a data set tells its data sources, and they their data links.
RYX_ENUM(TDataEvent, deFieldChange, deRecordChange, deDataSetChange, deDataSetScroll, deLayoutChange, deUpdateRecord,
         deUpdateState, deCheckBrowseMode);

using TDataSetNotifyEvent = TEvent<void(TDataSet* dataSet)>;
/// Decides whether the record that the data set's fields show belongs to the filtered records.
using TFilterRecordEvent = TEvent<void(TDataSet* dataSet, bool& accept)>;

/// The definition of one field: what a data set makes its field from when it opens.
class RYX_API TFieldDef : public TCollectionItem {
    RYX_CLASS(TFieldDef, TCollectionItem)
    static void Describe(TClassBuilder<TFieldDef>&);

public:
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);

    TFieldType DataType() const { return dataType_; }
    void SetDataType(TFieldType type);

    /// The most characters of a string; 0 for the other kinds.
    int Size() const { return size_; }
    void SetSize(int size);

    bool Required() const { return required_; }
    void SetRequired(bool required);

    /// Whether the field made from it takes no edits, as for a column that the store can't write back. The kind of
    /// data set sets it as it learns its columns; it is not stored.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

    std::string DisplayName() const override { return name_; }

    void Assign(const TPersistent& source) override;

private:
    std::string name_;
    TFieldType dataType_ = TFieldType::ftUnknown;
    int size_ = 0;
    bool required_ = false;
    bool readOnly_ = false;
};

class RYX_API TFieldDefs : public TCollectionOf<TFieldDef> {
    RYX_CLASS(TFieldDefs, TCollection)
    static void Describe(TClassBuilder<TFieldDefs>&);

public:
    explicit TFieldDefs(TDataSet* owner = nullptr);

    TFieldDef& Add(const std::string& name, TFieldType type, int size = 0, bool required = false);

    /// The place of the definition of that name, whatever its case; -1 when there is none.
    int IndexOf(std::string_view name) const;

protected:
    void Update(TCollectionItem* item) override;
};

/// Records with fields, a current record and a state: what data-aware controls show and edit through a `TDataSource`.
///
/// The data set holds its records in memory and does the moving, editing, filtering and finding itself; a kind of data
/// set supplies where the records come from and where a change goes (`OpenRecords`, `PostRecord`, `DeleteRecord`).
/// Moving off a record that is being edited posts it when it was changed and cancels it otherwise. A change that fails
/// (a field that rejects a value, a post that the store refuses) raises and leaves the record in edit mode with the
/// user's values.
class RYX_API TDataSet : public TComponent {
    RYX_CLASS(TDataSet, TComponent)
    static void Describe(TClassBuilder<TDataSet>&);

public:
    explicit TDataSet(const TInit& init);
    ~TDataSet() override;

    /// Opening reads the records and makes the fields; closing drops an unposted change. Set in a form file, it opens
    /// the data set once the whole file has been read.
    bool Active() const { return state_ != TDataSetState::dsInactive; }
    void SetActive(bool active);
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }

    TDataSetState State() const { return state_; }

    /// At the first record after opening, `First` or a move back from it; both when there is no record. (The C
    /// library's macro EOF keeps these from being spelled in capitals.)
    bool Bof() const { return bof_; }
    /// At the last record after `Last` or a move on from it; both when there is no record.
    bool Eof() const { return eof_; }
    bool IsEmpty() const;

    /// Whether records may be edited, inserted and deleted.
    virtual bool CanModify() const { return Active(); }
    /// Whether a field of the record in edit or insert mode has been written.
    bool Modified() const { return modified_; }

    /// The current record's place among the (filtered) records, from 1; 0 when there is none.
    int RecNo() const;
    void SetRecNo(int recNo);
    int RecordCount() const;
    /// The bytes that a record of these fields takes in a classic record buffer.
    int RecordSize() const;

    /// The fields in their order, while the data set is open.
    const std::vector<TField*>& Fields() const { return fields_; }
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    /// The field of that name, whatever its case; null when there is none.
    TField* FindField(std::string_view name) const;
    /// As `FindField`, but raises `EDatabaseError` when there is none.
    TField& FieldByName(std::string_view name) const;

    /// What the fields are made from. A kind of data set fills it from its store, or lets the user define it.
    TFieldDefs& FieldDefs() { return fieldDefs_; }
    const TFieldDefs& FieldDefs() const { return fieldDefs_; }
    void SetFieldDefs(const TFieldDefs& defs) { fieldDefs_.Assign(defs); }

    void First();
    void Prior() { MoveBy(-1); }
    void Next() { MoveBy(1); }
    void Last();
    /// Moves by up to `distance` records and tells by how many it moved.
    int MoveBy(int distance);

    /// Begins a new, empty record before the current one, or after the last one.
    void Insert();
    void Append();
    /// Edit mode for the current record; on an empty data set, insert mode.
    void Edit();
    /// Writes the record in edit or insert mode: the data links first write what their controls hold.
    void Post();
    /// Drops the change of the record in edit or insert mode.
    void Cancel();
    void Delete();
    /// Reads the records again from the store, staying on the current record when it is still there.
    void Refresh();
    /// Makes every field of the record in edit or insert mode null.
    void ClearFields();
    /// Has the data links write what their controls hold into the record in edit or insert mode.
    void UpdateRecord();
    /// Posts a record in edit or insert mode that was changed, and cancels one that was not.
    void CheckBrowseMode();

    /// Whether only the records that `OnFilterRecord` accepts are seen.
    bool Filtered() const { return filtered_; }
    void SetFiltered(bool filtered);

    /// Move to the first, previous, next or last record that `OnFilterRecord` accepts, whether or not `Filtered` is
    /// on, and tell whether there was one; else the data set stays where it is.
    bool FindFirst();
    bool FindPrior();
    bool FindNext();
    bool FindLast();
    /// What the last of them told.
    bool Found() const { return found_; }

    /// A bookmark of the current record; empty when there is none.
    TBookmark GetBookmark() const;
    /// Moves to the bookmarked record, or raises `EDatabaseError` when it is no longer among the records seen.
    void GotoBookmark(TBookmark bookmark);
    void FreeBookmark(TBookmark& bookmark) const { bookmark = {}; }
    /// Whether the bookmarked record is still among the records seen.
    bool BookmarkValid(TBookmark bookmark) const;
    /// Less than, equal to or more than 0 as `a` lies before, on or after `b`; an empty bookmark lies before all.
    int CompareBookmarks(TBookmark a, TBookmark b) const;

    /// Holds back what the data links hear until the last `EnableControls`, which tells them that all has changed.
    void DisableControls() { ++controlsDisabled_; }
    void EnableControls();
    bool ControlsDisabled() const { return controlsDisabled_ > 0; }

    TDataSetNotifyEvent BeforeOpen;
    TDataSetNotifyEvent AfterOpen;
    TDataSetNotifyEvent BeforeClose;
    TDataSetNotifyEvent AfterClose;
    TDataSetNotifyEvent BeforeInsert;
    TDataSetNotifyEvent AfterInsert;
    TDataSetNotifyEvent BeforeEdit;
    TDataSetNotifyEvent AfterEdit;
    TDataSetNotifyEvent BeforePost;
    TDataSetNotifyEvent AfterPost;
    TDataSetNotifyEvent BeforeCancel;
    TDataSetNotifyEvent AfterCancel;
    TDataSetNotifyEvent BeforeDelete;
    TDataSetNotifyEvent AfterDelete;
    TDataSetNotifyEvent BeforeScroll;
    TDataSetNotifyEvent AfterScroll;
    TDataSetNotifyEvent BeforeRefresh;
    TDataSetNotifyEvent AfterRefresh;
    /// After a new record has begun: the place to give its fields their first values.
    TDataSetNotifyEvent OnNewRecord;
    TFilterRecordEvent OnFilterRecord;

protected:
    /// Reads the records. A kind that learns its fields from the store fills `FieldDefs` here; each record holds one
    /// value for each definition, in their order.
    virtual std::vector<TRecord> OpenRecords() = 0;
    /// While the data set closes, with `Records` still there.
    virtual void CloseRecords() {}
    /// Stores a record: `original` is the record before it was edited, null for a new one. The store may change the
    /// record's values (a key that it gives). A throw refuses the change and keeps the data set in edit mode.
    virtual void PostRecord(const TRecord* original, TRecord& record);
    /// Removes a record from the store; a throw keeps it.
    virtual void DeleteRecord(const TRecord& record);
    /// Reads the records again; the same ones unless a kind has a store to read them from.
    virtual std::vector<TRecord> RefreshRecords();

    /// All records, filtered or not, in their order.
    const std::vector<TRecord>& Records() const { return records_; }

    void Loaded() override;
    void BeforeDestruction() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TField;
    friend class TDataSource;
    friend class TRecordPeek;

    enum class TCheck : std::uint8_t { Open, Editing, Modifiable };

    // data_set.cpp: opening, fields and telling the data sources.
    void DoOpen();
    void DoClose();
    void MakeFields();
    void FreeFields();
    void SetState(TDataSetState state);
    void DataEvent(TDataEvent event, TField* field = nullptr);
    void Check(TCheck check) const;
    void AddSource(TDataSource& source);
    void RemoveSource(TDataSource& source);
    void MoveField(TField& field, int index);
    const TFieldValue& FieldValue(const TField& field) const;
    void SetFieldValue(TField& field, TFieldValue value);
    bool Announce(const TDataSetNotifyEvent& event);

    // data_set_moving.cpp: the current record, filtering, finding and bookmarks.
    const TRecord* CurrentRecord() const;
    void BuildView();
    bool Accepts(const TRecord& record);
    std::ptrdiff_t PlaceOf(std::uint64_t id) const;
    std::ptrdiff_t ViewPlaceOf(std::uint64_t id) const;
    void MoveTo(std::size_t place);
    bool Find(bool forward, std::ptrdiff_t from);

    // data_set_editing.cpp: inserting, editing, posting, cancelling and deleting.
    void BeginInsert(bool append);
    void CheckRequired() const;
    /// Back to browsing after a record was stored or deleted, on the record `current` when it is still seen.
    void LeaveEditing(std::uint64_t current);

    TFieldDefs fieldDefs_{this};
    std::vector<TField*> fields_;  ///< In their order; each is also an owned component.
    std::vector<TDataSource*> sources_;
    std::vector<TRecord> records_;
    std::vector<std::size_t> view_;  ///< The places in `records_` of the records that are seen, in order.
    std::size_t cursor_ = 0;         ///< The current record's place in `view_`.
    TRecord buffer_;                 ///< The record in edit or insert mode.
    const TRecord* filterRecord_ = nullptr;
    const TRecord* peekRecord_ = nullptr;
    std::uint64_t lastId_ = 0;
    std::size_t slots_ = 0;  ///< The values of each record: the definitions when the data set opened.
    int controlsDisabled_ = 0;
    TDataSetState state_ = TDataSetState::dsInactive;
    bool streamedActive_ = false;
    bool bof_ = true;
    bool eof_ = true;
    bool modified_ = false;
    bool filtered_ = false;
    bool found_ = false;
    bool appending_ = false;      ///< The record in insert mode goes after the last one.
    bool changedHidden_ = false;  ///< Something changed while the controls were disabled.
    bool stateHidden_ = false;    ///< The state changed while the controls were disabled.
    bool layoutHidden_ = false;   ///< The fields were made again or moved while the controls were disabled.
};

/// While it lives, the data set's fields show another of the records seen, by its number from 1, without the data set
/// moving or telling its data links: the way to paint copies of controls for several records. A number outside the
/// records shows nulls.
class RYX_API TRecordPeek {
public:
    TRecordPeek(TDataSet& dataSet, int recNo);
    ~TRecordPeek();

    TRecordPeek(const TRecordPeek&) = delete;
    TRecordPeek& operator=(const TRecordPeek&) = delete;

    /// A bookmark of the record shown; empty for a number outside the records.
    TBookmark Bookmark() const;

private:
    TDataSet& dataSet_;
    const TRecord* previous_;
};

}  // namespace ryx
