#pragma once

#include <ryx/foundation/base/ryx_component.h>
#include <ryx/platform/data/data_link.h>

#include <vector>

namespace ryx {

/// The bookmarks that a `TRYXBookmarkCont` keeps, in the order in which they were added. Reading past the end gives
/// an empty bookmark, and writing past it does nothing.
class RYX_API TRYXBookmarkList {
public:
    int Count() const { return static_cast<int>(entries_.size()); }
    /// Raises `EListError` for a negative index.
    TBookmark GetBookmark(int index) const;
    void PutBookmark(int index, TBookmark bookmark);
    void AddBookmark(TBookmark bookmark) { entries_.push_back(bookmark); }
    /// Raises `EListError` for an index outside the list.
    void Delete(int index);
    void Clear() { entries_.clear(); }

private:
    std::vector<TBookmark> entries_;
};

/// Keeps bookmarks of the data set behind `DataSource`, and moves the data set to the current one, `Bookmark`. The
/// navigator's bookmark buttons work through it.
///
/// The bookmarks belong to the data set that they were taken from: when the data source, or its data set, changes,
/// or that data set is freed, the list is emptied. A data source without a data set counts as none: `Count` is 0 and
/// every operation does nothing.
class RYX_API TRYXBookmarkCont : public TRYXComponent {
    RYX_CLASS(TRYXBookmarkCont, TRYXComponent)
    static void Describe(TClassBuilder<TRYXBookmarkCont>&);

public:
    explicit TRYXBookmarkCont(const TInit& init);

    int Count() const;

    /// The index on which `GotoBookmark` and `DeleteBookmark` act; -1 for none. Setting it keeps it within the list
    /// (0 for an empty one) and does not move the data set.
    int Bookmark() const { return current_; }
    void SetBookmark(int index);

    TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(TDataSource* source);

    /// Whether each record is kept once. Turning it on removes the later of equal entries.
    bool UniqueBookmarks() const { return unique_; }
    void SetUniqueBookmarks(bool unique);

    /// The bookmark of entry `index`; empty past the end.
    TBookmark Entry(int index) const { return list_.GetBookmark(index); }

    /// Adds the current record, unless `UniqueBookmarks` finds it already kept. `Bookmark` stays as it is.
    void AddBookmark();
    /// Moves the data set to entry `Bookmark`; an entry whose record is gone is deleted instead.
    void GotoBookmark();
    /// Removes entry `Bookmark`, which stays within the list afterwards.
    void DeleteBookmark();
    /// Whether the current record is kept.
    bool IsBookmarked();

    TNotifyEvent OnAfterAdd;
    TNotifyEvent OnAfterGoto;
    TNotifyEvent OnAfterDelete;

protected:
    void BeforeDestruction() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    /// The data set that the entries belong to; null while there is none, after emptying the list of another's.
    TDataSet* Current();
    int IndexOf(const TDataSet& dataSet, TBookmark bookmark) const;
    void RemoveDuplicates(const TDataSet& dataSet);
    bool CanAct();

    TRYXBookmarkList list_;
    TWeakPtr<TDataSet> taken_;  ///< Where the entries come from.
    TFieldDataLink link_;
    int current_ = -1;
    bool unique_ = true;
};

}  // namespace ryx
