/*
 * Decides which records are seen and which one is current. view_ holds places in records_ and
 * cursor_ is a place in view_, so the current record while browsing is records_[view_[cursor_]].
 * The moving methods first call CheckBrowseMode, which posts or cancels a pending edit, then
 * announce BeforeScroll, set cursor_, bof_ and eof_, send a data event and announce AfterScroll.
 * Bookmarks hold a record's Id rather than its place, so they outlast a rebuilt view. TRecordPeek
 * makes another record readable as the current one without moving cursor_.
 */
#include <ryx/platform/data/data_set.h>

#include <ryx/platform/data/data_texts.h>

#include <algorithm>
#include <numeric>

namespace ryx {

bool TDataSet::IsEmpty() const {
    return view_.empty() && state_ != TDataSetState::dsInsert;
}

const TRecord* TDataSet::CurrentRecord() const {
    // A peeked record goes before the current one, but not while filtering: the filter handler has
    // to see the record under test.
    if (peekRecord_ && state_ != TDataSetState::dsFilter) return peekRecord_;
    switch (state_) {
        case TDataSetState::dsEdit:
        case TDataSetState::dsInsert: return &buffer_;
        case TDataSetState::dsFilter: return filterRecord_;
        case TDataSetState::dsInactive: return nullptr;
        default: return view_.empty() ? nullptr : &records_[view_[cursor_]];
    }
}

int TDataSet::RecNo() const {
    // A new record counts where it would land: appended to 5 records it is number 6, inserted with
    // cursor_ at 2 it is number 3.
    if (state_ == TDataSetState::dsInsert) return static_cast<int>(appending_ ? view_.size() + 1 : cursor_ + 1);
    if (!Active() || view_.empty()) return 0;
    return static_cast<int>(cursor_ + 1);
}

void TDataSet::SetRecNo(int recNo) {
    Check(TCheck::Open);
    CheckBrowseMode();
    // Has to come before the clamp, whose upper bound would be 0 and so below its lower bound of
    // 1.
    if (view_.empty()) return;
    const int target = std::clamp(recNo, 1, RecordCount());
    if (target != RecNo()) MoveBy(target - RecNo());
}

int TDataSet::RecordCount() const {
    return Active() ? static_cast<int>(view_.size()) : 0;
}

// Runs the filter handler on one record. For that time state_ is dsFilter and filterRecord_ the
// record, so that CurrentRecord returns it; state_ is set directly, without SetState, and put back
// also when the handler raises. A handler that leaves accept alone lets the record through.
bool TDataSet::Accepts(const TRecord& record) {
    if (!OnFilterRecord) return true;
    const TDataSetState state = state_;
    filterRecord_ = &record;
    state_ = TDataSetState::dsFilter;
    bool accept = true;
    try {
        Fire(OnFilterRecord, this, accept);
    } catch (...) {
        state_ = state;
        filterRecord_ = nullptr;
        throw;
    }
    state_ = state;
    filterRecord_ = nullptr;
    return accept;
}

// Fills a list of its own and moves it into view_ only when complete, so a filter handler that
// looks at the data set meanwhile still finds the old view.
void TDataSet::BuildView() {
    std::vector<std::size_t> view;
    view.reserve(records_.size());
    if (!filtered_ || !OnFilterRecord) {
        view.resize(records_.size());
        std::iota(view.begin(), view.end(), std::size_t{0});
    } else {
        try {
            for (std::size_t i = 0; i < records_.size() && !IsDestroying(); ++i) {
                if (Accepts(records_[i])) view.push_back(i);
            }
        } catch (...) {
            // Without a view that fits the records, show them all rather than some that are no longer there.
            view_.resize(records_.size());
            std::iota(view_.begin(), view_.end(), std::size_t{0});
            cursor_ = std::min(cursor_, view_.empty() ? 0 : view_.size() - 1);
            throw;
        }
    }
    view_ = std::move(view);
    // Keeps cursor_ inside the new view: 7 becomes 2 when 3 records are left. The test for an
    // empty view keeps size() - 1 from wrapping round.
    cursor_ = std::min(cursor_, view_.empty() ? 0 : view_.size() - 1);
}

// Gives a place in records_, whereas ViewPlaceOf gives one in view_. With the Ids 4, 7, 9 and
// view_ {0, 2}, Id 9 is at 2 here and at 1 there; Id 7, filtered out, is at 1 here and -1 there.
std::ptrdiff_t TDataSet::PlaceOf(std::uint64_t id) const {
    const auto found = std::ranges::find(records_, id, &TRecord::Id);
    return found != records_.end() ? found - records_.begin() : -1;
}

std::ptrdiff_t TDataSet::ViewPlaceOf(std::uint64_t id) const {
    const auto found = std::ranges::find_if(view_, [&](std::size_t place) { return records_[place].Id == id; });
    return found != view_.end() ? found - view_.begin() : -1;
}

// The caller must pass a place that exists in view_, as it is not checked here.
void TDataSet::MoveTo(std::size_t place) {
    if (!Announce(BeforeScroll)) return;
    const bool moved = place != cursor_ || bof_ || eof_;
    cursor_ = place;
    bof_ = eof_ = false;
    if (moved) DataEvent(TDataEvent::deDataSetScroll);
    Announce(AfterScroll);
}

void TDataSet::First() {
    Check(TCheck::Open);
    CheckBrowseMode();
    if (!Announce(BeforeScroll)) return;
    cursor_ = 0;
    bof_ = true;
    eof_ = view_.empty();
    // Sent even if cursor_ was at 0 already. SetFiltered counts on this to tell the links of its
    // rebuilt view.
    DataEvent(TDataEvent::deDataSetChange);
    Announce(AfterScroll);
}

void TDataSet::Last() {
    Check(TCheck::Open);
    CheckBrowseMode();
    if (!Announce(BeforeScroll)) return;
    cursor_ = view_.empty() ? 0 : view_.size() - 1;
    eof_ = true;
    bof_ = view_.empty();
    DataEvent(TDataEvent::deDataSetChange);
    Announce(AfterScroll);
}

// Returns how far it really went. With 5 records and cursor_ at 3, a distance of 4 is cut to 1 and
// sets eof_; a distance of 1 reaches the same record but leaves eof_ false.
int TDataSet::MoveBy(int distance) {
    Check(TCheck::Open);
    CheckBrowseMode();
    if (distance == 0) return 0;
    if (!Announce(BeforeScroll)) return 0;
    const bool wasBof = bof_;
    const bool wasEof = eof_;
    int moved = 0;
    if (view_.empty()) {
        bof_ = eof_ = true;
    } else {
        // Reckoned in 64 bits, so that a very large distance cannot overflow before it is clamped.
        const auto last = static_cast<std::int64_t>(view_.size()) - 1;
        const std::int64_t target = std::clamp(static_cast<std::int64_t>(cursor_) + distance, std::int64_t{0}, last);
        moved = static_cast<int>(target - static_cast<std::int64_t>(cursor_));
        cursor_ = static_cast<std::size_t>(target);
        bof_ = distance < 0 && moved != distance;
        eof_ = distance > 0 && moved != distance;
    }
    // Trying to go past either end can change bof_ or eof_ without moving, and the links need to
    // hear of that too.
    if (moved != 0 || bof_ != wasBof || eof_ != wasEof) DataEvent(TDataEvent::deDataSetScroll);
    Announce(AfterScroll);
    return moved;
}

void TDataSet::SetFiltered(bool filtered) {
    if (IsLoading() || !Active()) {
        filtered_ = filtered;
        return;
    }
    if (filtered == filtered_) return;
    // Ends a pending edit while the old setting still holds, before the view is rebuilt.
    CheckBrowseMode();
    filtered_ = filtered;
    BuildView();
    First();
}

// Tests records with OnFilterRecord whether or not filtered_ is set, so a data set that shows all
// its records can still be searched. Without a handler each record matches. A start outside the
// view, such as the -1 that FindLast passes for an empty one, finds nothing and leaves cursor_
// alone.
bool TDataSet::Find(bool forward, std::ptrdiff_t from) {
    Check(TCheck::Open);
    CheckBrowseMode();
    found_ = false;
    const auto count = static_cast<std::ptrdiff_t>(view_.size());
    for (std::ptrdiff_t i = from; i >= 0 && i < count && !IsDestroying(); i += forward ? 1 : -1) {
        if (!Accepts(records_[view_[static_cast<std::size_t>(i)]])) continue;
        found_ = true;
        MoveTo(static_cast<std::size_t>(i));
        break;
    }
    return found_;
}

bool TDataSet::FindFirst() {
    return Find(true, 0);
}

bool TDataSet::FindLast() {
    return Find(false, static_cast<std::ptrdiff_t>(view_.size()) - 1);
}

bool TDataSet::FindNext() {
    return Find(true, static_cast<std::ptrdiff_t>(cursor_) + 1);
}

bool TDataSet::FindPrior() {
    return Find(false, static_cast<std::ptrdiff_t>(cursor_) - 1);
}

TBookmark TDataSet::GetBookmark() const {
    if (state_ == TDataSetState::dsInsert) return {};
    const TRecord* record = CurrentRecord();
    return record ? TBookmark{record->Id} : TBookmark{};
}

bool TDataSet::BookmarkValid(TBookmark bookmark) const {
    return bookmark && Active() && ViewPlaceOf(bookmark.Id) >= 0;
}

void TDataSet::GotoBookmark(TBookmark bookmark) {
    Check(TCheck::Open);
    CheckBrowseMode();
    const std::ptrdiff_t place = bookmark ? ViewPlaceOf(bookmark.Id) : -1;
    if (place < 0) throw EDatabaseError(SRecordNotFound);
    MoveTo(static_cast<std::size_t>(place));
}

// Orders by place in records_, not by Id, since an inserted record can have a high Id near the
// front. Empty bookmarks come first; if either record is gone, the Ids decide.
int TDataSet::CompareBookmarks(TBookmark a, TBookmark b) const {
    if (a == b) return 0;
    if (!a) return -1;
    if (!b) return 1;
    const std::ptrdiff_t placeA = PlaceOf(a.Id);
    const std::ptrdiff_t placeB = PlaceOf(b.Id);
    if (placeA < 0 || placeB < 0) return a.Id < b.Id ? -1 : 1;
    return placeA < placeB ? -1 : 1;
}

// recNo counts from 1 within the view. Outside it an empty record is peeked at, since nullptr
// would mean no peek at all. The pointer leads into records_, so no records may be added or
// removed while the peek lives. Keeping previous_ allows nested peeks, which must end in reverse
// order.
TRecordPeek::TRecordPeek(TDataSet& dataSet, int recNo) : dataSet_(dataSet), previous_(dataSet.peekRecord_) {
    static const TRecord none;
    const bool seen = dataSet.Active() && recNo >= 1 && recNo <= dataSet.RecordCount();
    dataSet.peekRecord_ = seen ? &dataSet.records_[dataSet.view_[static_cast<std::size_t>(recNo - 1)]] : &none;
}

TBookmark TRecordPeek::Bookmark() const {
    return TBookmark{dataSet_.peekRecord_->Id};
}

TRecordPeek::~TRecordPeek() {
    dataSet_.peekRecord_ = previous_;
}

}  // namespace ryx
