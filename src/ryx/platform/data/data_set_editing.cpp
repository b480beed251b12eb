/*
 * Takes a data set in and out of edit and insert mode and writes the outcome into records_.
 * Changes are made in buffer_, a copy of the record, so records_ stays as it was until Post stores
 * the copy; Cancel drops it. Post and Delete both finish in LeaveEditing, which rebuilds view_,
 * the list of places in records_ that the filter lets through. Where Announce returns false after
 * a Before event, the operation stops there with nothing stored or removed.
 */
#include <ryx/platform/data/data_set.h>

#include <ryx/platform/data/data_texts.h>
#include <ryx/platform/runtime/format.h>

#include <exception>

namespace ryx {
namespace {

bool IsEditing(TDataSetState state) {
    return state == TDataSetState::dsEdit || state == TDataSetState::dsInsert;
}

}  // namespace

void TDataSet::Edit() {
    Check(TCheck::Open);
    if (IsEditing(state_)) return;
    // With no record in view there is nothing to copy into buffer_, so the call becomes an insert,
    // which makes the Modifiable check itself.
    if (view_.empty()) return Insert();
    Check(TCheck::Modifiable);
    if (!Announce(BeforeEdit)) return;
    buffer_ = records_[view_[cursor_]];
    SetState(TDataSetState::dsEdit);
    DataEvent(TDataEvent::deRecordChange);
    Announce(AfterEdit);
}

void TDataSet::Insert() {
    BeginInsert(false);
}

void TDataSet::Append() {
    BeginInsert(true);
}

void TDataSet::BeginInsert(bool append) {
    Check(TCheck::Open);
    // A pending edit is posted or cancelled first, since there is only one buffer_; this can
    // change view_ and cursor_, which are read further down.
    CheckBrowseMode();
    Check(TCheck::Modifiable);
    if (!Announce(BeforeInsert) || !Announce(BeforeScroll)) return;
    buffer_ = TRecord{.Id = 0, .Values = std::vector<TFieldValue>(slots_)};
    // An empty view has no current record to insert before, so Insert then acts as Append.
    appending_ = append || view_.empty();
    if (appending_ && !view_.empty()) cursor_ = view_.size() - 1;
    bof_ = eof_ = false;
    SetState(TDataSetState::dsInsert);
    // A handler that raises must not leave a half-made record behind: the data set returns to
    // browsing and the links are told before the exception passes on.
    try {
        Fire(OnNewRecord, this);
    } catch (...) {
        buffer_ = {};
        SetState(TDataSetState::dsBrowse);
        DataEvent(TDataEvent::deDataSetChange);
        throw;
    }
    // What OnNewRecord filled in does not count as a change, so CheckBrowseMode cancels a new
    // record that nobody touched instead of posting it.
    modified_ = false;
    DataEvent(TDataEvent::deDataSetChange);
    if (Announce(AfterInsert)) Announce(AfterScroll);
}

void TDataSet::UpdateRecord() {
    Check(TCheck::Editing);
    DataEvent(TDataEvent::deUpdateRecord);
}

void TDataSet::CheckBrowseMode() {
    Check(TCheck::Open);
    DataEvent(TDataEvent::deCheckBrowseMode);
    if (!IsEditing(state_)) return;
    // Comes before modified_ is read, because deUpdateRecord lets the links and OnUpdateData still
    // put values into the fields.
    UpdateRecord();
    if (modified_) {
        Post();
    } else {
        Cancel();
    }
}

void TDataSet::CheckRequired() const {
    for (const TField* field : fields_) {
        if (field->Required() && !field->ReadOnly() && field->IsNull()) {
            throw EDatabaseError(Format(SFieldRequired, field->FieldName()));
        }
    }
}

void TDataSet::Post() {
    UpdateRecord();
    if (!Announce(BeforePost)) return;
    // Checked again because a BeforePost handler can have ended the edit, for instance by calling
    // Cancel.
    Check(TCheck::Editing);
    CheckRequired();
    // PostRecord is given a copy and runs before records_ is written: if it throws, the data set
    // is still in edit mode with buffer_ at hand.
    TRecord record = buffer_;
    if (state_ == TDataSetState::dsInsert) {
        PostRecord(nullptr, record);
        record.Id = ++lastId_;
        std::size_t place = records_.size();
        // An insert goes before the current record. With view_ {0, 3, 4} and cursor_ 1 the new
        // record takes place 3 and the old one there moves to 4; an append goes behind all
        // records, also those filtered out.
        if (!appending_ && !view_.empty()) place = view_[cursor_];
        records_.insert(records_.begin() + static_cast<std::ptrdiff_t>(place), std::move(record));
    } else {
        const std::ptrdiff_t place = PlaceOf(buffer_.Id);
        if (place < 0) throw EDatabaseError(SRecordNotFound);
        PostRecord(&records_[static_cast<std::size_t>(place)], record);
        records_[static_cast<std::size_t>(place)] = std::move(record);
    }
    // The buffer_ of an insert still has Id 0; the new number went to the stored record only.
    const std::uint64_t id = state_ == TDataSetState::dsInsert ? lastId_ : buffer_.Id;
    appending_ = false;
    // The record is stored: whatever the filter does now, the data set leaves edit mode.
    LeaveEditing(id);
    Announce(AfterPost);
}

// Passing 0 for current means that no record is to be found again. Then, or if the filter now
// hides the record, cursor_ stays where BuildView left it: after deleting the last of 5 records it
// goes from 4 to 3.
void TDataSet::LeaveEditing(std::uint64_t current) {
    // The records as they now are, before anyone hears of the new state; a filter that raises meanwhile still lets
    // the data set leave edit mode, with all records seen, and its exception passes on afterwards.
    std::exception_ptr failure;
    try {
        BuildView();
    } catch (...) {
        failure = std::current_exception();
    }
    if (const std::ptrdiff_t place = current ? ViewPlaceOf(current) : -1; place >= 0) {
        cursor_ = static_cast<std::size_t>(place);
    }
    bof_ = eof_ = view_.empty();
    // The state changes before buffer_ is emptied, as CurrentRecord hands out buffer_ while
    // editing or inserting.
    SetState(TDataSetState::dsBrowse);
    buffer_ = {};
    DataEvent(TDataEvent::deDataSetChange);
    if (failure) std::rethrow_exception(failure);
}

void TDataSet::Cancel() {
    if (!IsEditing(state_)) return;
    if (!Announce(BeforeCancel)) return;
    appending_ = false;
    bof_ = eof_ = view_.empty();
    SetState(TDataSetState::dsBrowse);
    buffer_ = {};
    DataEvent(TDataEvent::deDataSetChange);
    Announce(AfterCancel);
}

void TDataSet::Delete() {
    Check(TCheck::Open);
    // A record being inserted is not in records_ yet, so dropping buffer_ is all there is to
    // delete.
    if (state_ == TDataSetState::dsInsert) return Cancel();
    if (view_.empty()) throw EDatabaseError(SDataSetEmpty);
    Check(TCheck::Modifiable);
    if (!Announce(BeforeDelete) || !Announce(BeforeScroll)) return;
    const std::size_t place = view_[cursor_];
    // Runs before the erase, so that a DeleteRecord that throws leaves the record in place.
    DeleteRecord(records_[place]);
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(place));
    LeaveEditing(0);
    if (Announce(AfterDelete)) Announce(AfterScroll);
}

void TDataSet::Refresh() {
    CheckBrowseMode();
    if (!Announce(BeforeRefresh)) return;
    const TBookmark current = GetBookmark();
    std::vector<TRecord> records = RefreshRecords();
    for (TRecord& record : records) {
        // Records that come without an Id are numbered on from lastId_; the bookmark taken above
        // finds its record only if that kept its Id.
        if (record.Id == 0) record.Id = ++lastId_;
        record.Values.resize(slots_);
    }
    records_ = std::move(records);
    BuildView();
    if (const std::ptrdiff_t place = current ? ViewPlaceOf(current.Id) : -1; place >= 0) {
        cursor_ = static_cast<std::size_t>(place);
    }
    bof_ = eof_ = view_.empty();
    DataEvent(TDataEvent::deDataSetChange);
    Announce(AfterRefresh);
}

void TDataSet::ClearFields() {
    Check(TCheck::Editing);
    DataEvent(TDataEvent::deCheckBrowseMode);
    for (const TField* field : fields_) {
        // FieldNo counts from 1, so field 3 has slot 2. A FieldNo of 0 wraps round to a huge slot,
        // which the size test skips.
        const auto slot = static_cast<std::size_t>(field->FieldNo() - 1);
        if (!field->ReadOnly() && slot < buffer_.Values.size()) buffer_.Values[slot] = {};
    }
    modified_ = true;
    DataEvent(TDataEvent::deRecordChange);
}

}  // namespace ryx
