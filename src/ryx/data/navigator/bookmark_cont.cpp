#include <ryx/data/navigator/bookmark_cont.h>

#include <ryx/platform/runtime/exception.h>

namespace ryx {

TBookmark TRYXBookmarkList::GetBookmark(int index) const {
    if (index < 0) RaiseListIndexError(index);
    return index < Count() ? entries_[static_cast<std::size_t>(index)] : TBookmark{};
}

void TRYXBookmarkList::PutBookmark(int index, TBookmark bookmark) {
    if (index < 0) RaiseListIndexError(index);
    if (index < Count()) entries_[static_cast<std::size_t>(index)] = bookmark;
}

void TRYXBookmarkList::Delete(int index) {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(CheckIndex(index, entries_.size())));
}

void TRYXBookmarkCont::Describe(TClassBuilder<TRYXBookmarkCont>& container) {
    using T = TRYXBookmarkCont;
    container.Publish("About");
    container.Property("Count", &T::Count);
    container.Property("Bookmark", &T::Bookmark, &T::SetBookmark).Default(-1);
    container.Property("DataSource", &T::DataSource, &T::SetDataSource);
    container.Property("UniqueBookmarks", &T::UniqueBookmarks, &T::SetUniqueBookmarks).Default(true);
    container.Event("OnAfterAdd", &T::OnAfterAdd);
    container.Event("OnAfterGoto", &T::OnAfterGoto);
    container.Event("OnAfterDelete", &T::OnAfterDelete);
}

TRYXBookmarkCont::TRYXBookmarkCont(const TInit& init) : TRYXComponent(init) {}

int TRYXBookmarkCont::Count() const {
    const TDataSet* dataSet = link_.DataSet();
    return dataSet && dataSet == taken_.Get() ? list_.Count() : 0;
}

void TRYXBookmarkCont::SetBookmark(int index) {
    current_ = std::max(std::min(index, Count() - 1), 0);
}

void TRYXBookmarkCont::SetDataSource(TDataSource* source) {
    link_.SetDataSource(source);
    if (source) source->FreeNotification(*this);
    Current();
}

void TRYXBookmarkCont::SetUniqueBookmarks(bool unique) {
    if (unique_ == unique) return;
    unique_ = unique;
    const TDataSet* dataSet = Current();
    if (!unique_ || !dataSet) return;
    RemoveDuplicates(*dataSet);
    // The current entry may have been one of those removed.
    current_ = std::min(current_, list_.Count() - 1);
}

void TRYXBookmarkCont::RemoveDuplicates(const TDataSet& dataSet) {
    for (int i = 0; i < list_.Count() - 1; ++i) {
        for (int j = i + 1; j < list_.Count();) {
            if (dataSet.CompareBookmarks(list_.GetBookmark(i), list_.GetBookmark(j)) == 0) {
                TBookmark duplicate = list_.GetBookmark(j);
                dataSet.FreeBookmark(duplicate);
                list_.Delete(j);
            } else {
                ++j;
            }
        }
    }
}

TDataSet* TRYXBookmarkCont::Current() {
    TDataSet* dataSet = link_.DataSet();
    if (dataSet == taken_.Get()) return dataSet;
    if (const TDataSet* previous = taken_.Get()) {
        for (int i = 0; i < list_.Count(); ++i) {
            TBookmark entry = list_.GetBookmark(i);
            previous->FreeBookmark(entry);
        }
    }
    list_.Clear();
    current_ = -1;
    taken_ = dataSet;
    return dataSet;
}

int TRYXBookmarkCont::IndexOf(const TDataSet& dataSet, TBookmark bookmark) const {
    for (int i = 0; i < list_.Count(); ++i) {
        if (dataSet.CompareBookmarks(list_.GetBookmark(i), bookmark) == 0) return i;
    }
    return -1;
}

bool TRYXBookmarkCont::CanAct() {
    return Current() && current_ != -1 && list_.Count() != 0;
}

void TRYXBookmarkCont::AddBookmark() {
    const TDataSet* dataSet = Current();
    if (!dataSet) return;
    TBookmark bookmark = dataSet->GetBookmark();
    // Without a current record there is nothing to keep.
    if (!bookmark) return;
    if (unique_ && IndexOf(*dataSet, bookmark) != -1) {
        dataSet->FreeBookmark(bookmark);
        return;
    }
    list_.AddBookmark(bookmark);
    Fire(OnAfterAdd, this);
}

void TRYXBookmarkCont::GotoBookmark() {
    if (!CanAct()) return;
    TDataSet& dataSet = *Current();
    const TBookmark entry = list_.GetBookmark(current_);
    if (dataSet.BookmarkValid(entry)) {
        dataSet.GotoBookmark(entry);
    } else {
        DeleteBookmark();
    }
    Fire(OnAfterGoto, this);
}

void TRYXBookmarkCont::DeleteBookmark() {
    if (!CanAct()) return;
    TBookmark entry = list_.GetBookmark(current_);
    Current()->FreeBookmark(entry);
    list_.Delete(current_);
    if (current_ >= list_.Count()) current_ = list_.Count() - 1;
    Fire(OnAfterDelete, this);
}

bool TRYXBookmarkCont::IsBookmarked() {
    const TDataSet* dataSet = Current();
    if (!dataSet) return false;
    TBookmark bookmark = dataSet->GetBookmark();
    const bool found = bookmark && IndexOf(*dataSet, bookmark) != -1;
    dataSet->FreeBookmark(bookmark);
    return found;
}

void TRYXBookmarkCont::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    if (operation == TOperation::opRemove && component == link_.DataSource()) link_.SetDataSource(nullptr);
}

void TRYXBookmarkCont::BeforeDestruction() {
    current_ = 0;
    while (Count() >= 1) DeleteBookmark();
    Current();
    Inherited::BeforeDestruction();
}

}  // namespace ryx
