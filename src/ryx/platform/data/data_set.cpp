/*
 * Opens and closes a data set, makes its fields from the definitions, and carries field values and
 * events between records and data sources. DoOpen takes the records from OpenRecords, gives each
 * an Id and one value per definition, and makes the fields before it reports the new state. Fields
 * reach their values by fieldNo_, not by their place in fields_. What the data links hear passes
 * through DataEvent, which only notes it while controls are disabled, for EnableControls to report
 * later.
 */
#include <ryx/platform/data/data_set.h>

#include <ryx/platform/data/data_source.h>
#include <ryx/platform/data/data_texts.h>
#include <ryx/platform/data/field_kinds.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/runtime/text.h>

#include <algorithm>

namespace ryx {

// ---- TFieldDef, TFieldDefs

void TFieldDef::Describe(TClassBuilder<TFieldDef>& def) {
    def.Property("Name", &TFieldDef::Name, &TFieldDef::SetName);
    def.Property("DataType", &TFieldDef::DataType, &TFieldDef::SetDataType).Default(TFieldType::ftUnknown);
    def.Property("Size", &TFieldDef::Size, &TFieldDef::SetSize).Default(0);
    def.Property("Required", &TFieldDef::Required, &TFieldDef::SetRequired).Default(false);
}

void TFieldDef::Assign(const TPersistent& source) {
    if (!source.InheritsFrom(TFieldDef::Class())) return Inherited::Assign(source);
    const auto& def = static_cast<const TFieldDef&>(source);
    // The members are copied directly rather than through the setters, so the collection hears of
    // one change instead of up to five.
    name_ = def.name_;
    dataType_ = def.dataType_;
    size_ = def.size_;
    required_ = def.required_;
    readOnly_ = def.readOnly_;
    Changed(false);
}

void TFieldDef::SetName(const std::string& name) {
    if (SetField(name_, name)) Changed(false);
}

void TFieldDef::SetDataType(TFieldType type) {
    if (SetField(dataType_, type)) Changed(false);
}

void TFieldDef::SetSize(int size) {
    // A negative size is stored as 0, so SetSize(-5) on a definition of size 0 changes nothing and
    // reports nothing.
    if (SetField(size_, std::max(size, 0))) Changed(false);
}

void TFieldDef::SetRequired(bool required) {
    if (SetField(required_, required)) Changed(false);
}

void TFieldDef::SetReadOnly(bool readOnly) {
    if (SetField(readOnly_, readOnly)) Changed(false);
}

void TFieldDefs::Describe(TClassBuilder<TFieldDefs>&) {}

TFieldDefs::TFieldDefs(TDataSet* owner) : TCollectionOf<TFieldDef>(owner) {}

TFieldDef& TFieldDefs::Add(const std::string& name, TFieldType type, int size, bool required) {
    TFieldDef& def = TCollectionOf<TFieldDef>::Add();
    def.SetName(name);
    def.SetDataType(type);
    def.SetSize(size);
    def.SetRequired(required);
    return def;
}

int TFieldDefs::IndexOf(std::string_view name) const {
    for (int i = 0; i < Count(); ++i) {
        if (CompareText(Item(i).Name(), name) == 0) return i;
    }
    return -1;
}

void TFieldDefs::Update(TCollectionItem*) {
    // The fields of an open data set were made from the definitions as they were; they change at the next opening.
}

// ---- TDataSet: opening, closing and the fields

void TDataSet::Describe(TClassBuilder<TDataSet>& set) {
    set.Property("Active", &TDataSet::Active, &TDataSet::SetActive).Default(false);
    set.Property("Filtered", &TDataSet::Filtered, &TDataSet::SetFiltered).Default(false);
    set.Event("BeforeOpen", &TDataSet::BeforeOpen);
    set.Event("AfterOpen", &TDataSet::AfterOpen);
    set.Event("BeforeClose", &TDataSet::BeforeClose);
    set.Event("AfterClose", &TDataSet::AfterClose);
    set.Event("BeforeInsert", &TDataSet::BeforeInsert);
    set.Event("AfterInsert", &TDataSet::AfterInsert);
    set.Event("BeforeEdit", &TDataSet::BeforeEdit);
    set.Event("AfterEdit", &TDataSet::AfterEdit);
    set.Event("BeforePost", &TDataSet::BeforePost);
    set.Event("AfterPost", &TDataSet::AfterPost);
    set.Event("BeforeCancel", &TDataSet::BeforeCancel);
    set.Event("AfterCancel", &TDataSet::AfterCancel);
    set.Event("BeforeDelete", &TDataSet::BeforeDelete);
    set.Event("AfterDelete", &TDataSet::AfterDelete);
    set.Event("BeforeScroll", &TDataSet::BeforeScroll);
    set.Event("AfterScroll", &TDataSet::AfterScroll);
    set.Event("BeforeRefresh", &TDataSet::BeforeRefresh);
    set.Event("AfterRefresh", &TDataSet::AfterRefresh);
    set.Event("OnFilterRecord", &TDataSet::OnFilterRecord);
    set.Event("OnNewRecord", &TDataSet::OnNewRecord);
}

TDataSet::TDataSet(const TInit& init) : TComponent(init) {}

TDataSet::~TDataSet() = default;

void TDataSet::SetActive(bool active) {
    if (IsLoading()) {
        // While loading, the wish to open is only remembered, as the definitions and other
        // properties may not have been read yet. Loaded acts on it.
        streamedActive_ = active;
        return;
    }
    if (active == Active()) return;
    if (active) {
        DoOpen();
    } else {
        DoClose();
    }
}

void TDataSet::Loaded() {
    Inherited::Loaded();
    if (std::exchange(streamedActive_, false)) SetActive(true);
}

void TDataSet::DoOpen() {
    if (!Announce(BeforeOpen)) return;
    std::vector<TRecord> records = OpenRecords();
    // Counted only after OpenRecords, which may itself fill the definitions.
    slots_ = static_cast<std::size_t>(fieldDefs_.Count());
    for (TRecord& record : records) {
        record.Id = ++lastId_;
        // Makes each record match the definitions: with three of them, a record of two values
        // gains an empty third, and one of four loses its last.
        record.Values.resize(slots_);
    }
    try {
        MakeFields();
        records_ = std::move(records);
        BuildView();
    } catch (...) {
        // The kind of data set gets its records back, as at any closing.
        FreeFields();
        // If MakeFields threw, the records are still in the local vector and are moved over so
        // that CloseRecords can see them. If BuildView threw, they are in records_ already and the
        // local vector has been moved from.
        if (records_.empty()) records_ = std::move(records);
        view_.clear();
        CloseRecords();
        records_.clear();
        throw;
    }
    // The position is set before any event goes out, so handlers see the first record, or Bof and
    // Eof both true when there is none.
    cursor_ = 0;
    bof_ = true;
    eof_ = view_.empty();
    SetState(TDataSetState::dsBrowse);
    DataEvent(TDataEvent::deDataSetChange);
    if (Announce(AfterOpen) && !view_.empty()) Announce(AfterScroll);
}

void TDataSet::DoClose() {
    if (!Announce(BeforeClose)) return;
    buffer_ = {};
    // Announced while the fields still exist, so that field links can let go of them before
    // FreeFields. CloseRecords in turn needs records_ still filled.
    SetState(TDataSetState::dsInactive);
    CloseRecords();
    FreeFields();
    records_.clear();
    view_.clear();
    cursor_ = 0;
    bof_ = eof_ = true;
    Announce(AfterClose);
}

void TDataSet::BeforeDestruction() {
    // Works on a copy, since detaching a source may change sources_.
    for (TDataSource* source : std::vector(sources_)) source->SetDataSet(nullptr);
    if (Active()) {
        // Set directly, so neither the state event nor BeforeClose and AfterClose fire.
        // CloseRecords is called here because a virtual call from the destructor would not reach
        // the derived class.
        state_ = TDataSetState::dsInactive;
        CloseRecords();
    }
    FreeFields();
    records_.clear();
    view_.clear();
    Inherited::BeforeDestruction();
}

void TDataSet::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    // Covers a field that is freed from elsewhere, which would otherwise leave a dangling pointer
    // in the list.
    if (operation == TOperation::opRemove) std::erase(fields_, component);
}

void TDataSet::MakeFields() {
    for (int i = 0; i < fieldDefs_.Count(); ++i) {
        const TFieldDef& def = fieldDefs_[i];
        if (Trim(def.Name()).empty()) throw EDatabaseError(SFieldNameMissing);
        // Compares with the fields made so far, ignoring case: after "Id", a definition "ID"
        // raises. DoOpen frees the fields already made.
        if (FindField(def.Name())) throw EDatabaseError(Format(SDuplicateField, def.Name()));
        auto& field = static_cast<TField&>(Make(FieldClass(def.DataType())));
        field.dataSet_ = this;
        field.fieldName_ = def.Name();
        field.fieldNo_ = i + 1;
        if (def.DataType() == TFieldType::ftString) field.size_ = def.Size() > 0 ? def.Size() : 20;
        field.required_ = def.Required();
        field.readOnly_ = def.ReadOnly();
        fields_.push_back(&field);
    }
}

void TDataSet::FreeFields() {
    // The list is emptied first, so Notification, when it removes a freed field, does not alter
    // the sequence being walked.
    for (TField* field : std::exchange(fields_, {})) {
        field->dataSet_ = nullptr;
        field->Free();
    }
}

TField* TDataSet::FindField(std::string_view name) const {
    const auto found =
        std::ranges::find_if(fields_, [name](TField* field) { return CompareText(field->FieldName(), name) == 0; });
    return found != fields_.end() ? *found : nullptr;
}

TField& TDataSet::FieldByName(std::string_view name) const {
    TField* field = FindField(name);
    if (!field) throw EDatabaseError(Format(SFieldNotFound, name));
    return *field;
}

void TDataSet::MoveField(TField& field, int index) {
    const auto place = std::ranges::find(fields_, &field);
    if (place == fields_.end() || fields_.empty()) return;
    // The index is the field's place after the move: in A, B, C, D, moving A to 2 gives B, C, A,
    // D. fieldNo_ stays as it was, so each field keeps its value.
    const auto target = static_cast<std::ptrdiff_t>(std::clamp(index, 0, FieldCount() - 1));
    const auto from = place - fields_.begin();
    if (from == target) return;
    fields_.erase(place);
    fields_.insert(fields_.begin() + target, &field);
    DataEvent(TDataEvent::deLayoutChange);
}

int TDataSet::RecordSize() const {
    int size = 0;
    for (const TField* field : fields_) size += field->DataSize();
    return size;
}

const TFieldValue& TDataSet::FieldValue(const TField& field) const {
    static const TFieldValue null;
    const TRecord* record = CurrentRecord();
    const auto slot = static_cast<std::size_t>(field.fieldNo_ - 1);
    // A fieldNo_ of 0 would wrap round to a huge slot, so it is tested as well; field number 3
    // reads slot 2.
    if (!record || field.fieldNo_ < 1 || slot >= record->Values.size()) return null;
    return record->Values[slot];
}

void TDataSet::SetFieldValue(TField& field, TFieldValue value) {
    Check(TCheck::Editing);
    if (field.readOnly_) throw EDatabaseError(Format(SFieldReadOnly, field.fieldName_));
    const auto slot = static_cast<std::size_t>(field.fieldNo_ - 1);
    if (field.fieldNo_ < 1 || slot >= buffer_.Values.size())
        throw EDatabaseError(Format(SFieldNotFound, field.fieldName_));
    // The new value is in the buffer while OnValidate runs; the old one is kept in case the
    // handler throws.
    TFieldValue old = std::exchange(buffer_.Values[slot], std::move(value));
    if (field.OnValidate) {
        try {
            if (!field.Fire(field.OnValidate, &field)) return;
        } catch (...) {
            // The handler may have ended the edit before it threw, and then the buffer no longer
            // holds this change to undo.
            if (State() == TDataSetState::dsEdit || State() == TDataSetState::dsInsert)
                buffer_.Values[slot] = std::move(old);
            throw;
        }
    }
    modified_ = true;
    DataEvent(TDataEvent::deFieldChange, &field);
    field.Fire(field.OnChange, &field);
}

// ---- TDataSet: state and telling the data sources

void TDataSet::Check(TCheck check) const {
    switch (check) {
        case TCheck::Open:
            if (!Active()) throw EDatabaseError(SDataSetClosed);
            break;
        case TCheck::Editing:
            if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert) throw EDatabaseError(SNotEditing);
            break;
        case TCheck::Modifiable:
            if (!CanModify()) throw EDatabaseError(SDataSetReadOnly);
            break;
    }
}

void TDataSet::SetState(TDataSetState state) {
    if (state_ == state) return;
    state_ = state;
    // Cleared before the event goes out, so each new state starts as unmodified.
    modified_ = false;
    DataEvent(TDataEvent::deUpdateState);
}

void TDataSet::DataEvent(TDataEvent event, TField* field) {
    if (controlsDisabled_ > 0) {
        // A closing (the fields go) or a new layout must reach the links as one, so that they find their fields again.
        if (event == TDataEvent::deLayoutChange || (event == TDataEvent::deUpdateState && !Active())) {
            // For example, a data set closed and reopened while controls are disabled is in browse
            // mode again at the end. TDataLink::UpdateState would see no change of Active, and its
            // links would not look for the new fields.
            layoutHidden_ = true;
        }
        (event == TDataEvent::deUpdateState ? stateHidden_ : changedHidden_) = true;
        return;
    }
    const TPin pin(this);
    // A handler may detach or free sources, so the loop walks a copy and calls a source only if it
    // is still in the live list.
    for (TDataSource* source : std::vector(sources_)) {
        if (IsDestroying()) return;
        if (std::ranges::find(sources_, source) != sources_.end()) source->DataEvent(event, field);
    }
}

void TDataSet::EnableControls() {
    // Only the call that brings the count from 1 to 0 reports; a surplus call does nothing. Many
    // hidden changes become at most three events: state, then layout so that fields are found
    // again, then data.
    if (controlsDisabled_ == 0 || --controlsDisabled_ > 0) return;
    const bool layout = std::exchange(layoutHidden_, false);
    const bool changed = std::exchange(changedHidden_, false);
    if (std::exchange(stateHidden_, false)) DataEvent(TDataEvent::deUpdateState);
    if (layout) DataEvent(TDataEvent::deLayoutChange);
    if (changed || layout) DataEvent(TDataEvent::deDataSetChange);
}

bool TDataSet::Announce(const TDataSetNotifyEvent& event) {
    return Fire(event, this);
}

void TDataSet::AddSource(TDataSource& source) {
    if (std::ranges::find(sources_, &source) == sources_.end()) sources_.push_back(&source);
}

void TDataSet::RemoveSource(TDataSource& source) {
    std::erase(sources_, &source);
}

// ---- What a kind of data set may leave as it is

void TDataSet::PostRecord(const TRecord*, TRecord&) {}

void TDataSet::DeleteRecord(const TRecord&) {}

// Returns a copy, Ids included, as records_ stays in use.
std::vector<TRecord> TDataSet::RefreshRecords() {
    return records_;
}

}  // namespace ryx
