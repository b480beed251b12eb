/*
 * Exercises a container that keeps bookmarks of a data set reached through a data source. The
 * fixture logs the add, goto and delete events, so tests can tell a call that did something from
 * one that was ignored. Keep() fills the list by place, and Kept() turns it back into names by
 * visiting every entry. The current index, the uniqueness rule and the order in which container,
 * source and data set are freed are checked against these.
 */
#include <ryx/data/navigator/bookmark_cont.h>

#include <ryx/platform/data/field.h>
#include <ryx/platform/ui/application.h>

#include "support/people_store.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// A container on the people, which logs its events.
class BookmarkCont : public TPeopleTest {
protected:
    BookmarkCont() {
        Bookmarks.SetDataSource(&Source());
        Bookmarks.OnAfterAdd = Log.Handler("add");
        Bookmarks.OnAfterGoto = Log.Handler("goto");
        Bookmarks.OnAfterDelete = Log.Handler("delete");
    }

    /// Adds the records at these places, counted from 0.
    void Keep(std::initializer_list<int> places) {
        // MoveBy is relative, so each place starts again from the first record; afterwards the
        // data set stands on the last place given. Keep({1, 3}) adds Blaise and Dora and ends on
        // Dora.
        for (const int place : places) {
            People().First();
            People().MoveBy(place);
            Bookmarks.AddBookmark();
        }
    }

    std::string Name() { return Field("Name").AsString(); }

    /// The names of the kept records, in the list's order.
    std::string Kept() {
        // Remembers the position, because the loop moves the data set itself. It goes through the
        // data set and not the container, so no goto event is logged and the current index stays.
        const TBookmark here = People().GetBookmark();
        std::string names;
        for (int i = 0; i < Bookmarks.Count(); ++i) {
            People().GotoBookmark(Bookmarks.Entry(i));
            names += (names.empty() ? "" : " ") + Name();
        }
        if (here) People().GotoBookmark(here);
        return names;
    }

    TRYXBookmarkCont& Bookmarks = Make<TRYXBookmarkCont>();
};

// While unique, a record already in the list is refused and fires no event, so places 1, 3, 1 give
// two entries. Switching uniqueness on later drops the repeats and keeps the first of each.
TEST_P(BookmarkCont, KeepsEachRecordOnceWhileUnique) {
    EXPECT_EQ(Bookmarks.Bookmark(), -1);
    Keep({1, 3, 1});
    EXPECT_EQ(Kept(), "Blaise Dora");
    EXPECT_EQ(Log.Take(), "add, add");
    EXPECT_EQ(Bookmarks.Bookmark(), -1) << "adding does not choose";
    EXPECT_TRUE(Bookmarks.IsBookmarked());
    People().Next();
    EXPECT_FALSE(Bookmarks.IsBookmarked());

    Bookmarks.SetUniqueBookmarks(false);
    Keep({3, 0, 1, 3});
    EXPECT_EQ(Kept(), "Blaise Dora Dora Ada Blaise Dora");
    // Chooses the last of six entries; once the repeats are gone three are left, and the index
    // falls to 2.
    Bookmarks.SetBookmark(5);
    Bookmarks.SetUniqueBookmarks(true);
    EXPECT_EQ(Kept(), "Blaise Dora Ada");
    EXPECT_EQ(Bookmarks.Bookmark(), 2) << "within the shorter list";
    Bookmarks.GotoBookmark();
    EXPECT_EQ(Name(), "Ada");
    EXPECT_EQ(Bookmarks.Count(), 3);
}

// An index that is set is pulled into the list: 10 becomes 2 with three entries, and -4 becomes 0.
// On an empty list it becomes 0, although an untouched container starts at -1.
TEST_P(BookmarkCont, TheCurrentIndexStaysWithinTheList) {
    Bookmarks.SetBookmark(10);
    EXPECT_EQ(Bookmarks.Bookmark(), 0) << "an empty list";
    // With no entry to act on, both calls do nothing and fire nothing.
    Bookmarks.GotoBookmark();
    Bookmarks.DeleteBookmark();
    EXPECT_EQ(Log.Take(), "");

    Keep({0, 2, 4});
    Bookmarks.SetBookmark(10);
    EXPECT_EQ(Bookmarks.Bookmark(), 2);
    Bookmarks.SetBookmark(-4);
    EXPECT_EQ(Bookmarks.Bookmark(), 0);
    Bookmarks.SetBookmark(2);
    Log.Take();
    // Deleting the last entry moves the index to the new last one; deleting the final two brings
    // it to -1.
    Bookmarks.DeleteBookmark();
    EXPECT_EQ(Bookmarks.Bookmark(), 1);
    EXPECT_EQ(Kept(), "Ada Carl");
    Bookmarks.DeleteBookmark();
    Bookmarks.DeleteBookmark();
    EXPECT_EQ(Bookmarks.Bookmark(), -1);
    EXPECT_EQ(Bookmarks.Count(), 0);
    EXPECT_EQ(Log.Take(), "delete, delete, delete");
}

TEST_P(BookmarkCont, GoesToTheCurrentEntryAndDropsOneWhoseRecordIsGone) {
    Keep({1, 3});
    Bookmarks.SetBookmark(0);
    Bookmarks.GotoBookmark();
    EXPECT_EQ(Name(), "Blaise");
    Log.Take();

    // Deletes Dora, the record behind entry 1, without telling the container.
    People().First();
    People().MoveBy(3);
    People().Delete();
    const std::string before = Name();
    Bookmarks.SetBookmark(1);
    // The container finds out only on this visit: it removes the entry, which fires delete, and
    // then still fires goto although the data set has not moved.
    Bookmarks.GotoBookmark();
    EXPECT_EQ(Log.Take(), "delete, goto");
    EXPECT_EQ(Name(), before) << "the data set stays";
    EXPECT_EQ(Kept(), "Blaise");
    EXPECT_EQ(Bookmarks.Bookmark(), 0);
}

TEST_P(BookmarkCont, AddingLeavesTheApplicationAsItIs) {
    Application().OnDeactivate = Log.Handler("deactivated");
    Keep({0, 1});
    // Lets waiting messages through, so that a late deactivation would be in the log.
    Pump();
    EXPECT_EQ(Log.Take(), "add, add");
}

// Bookmarks hold for one data set. Another source clears the list for good, while a source that
// loses its data set only makes the list look empty, and the entries return when the same data set
// does.
TEST_P(BookmarkCont, ForgetsTheBookmarksOfAnotherDataSet) {
    Keep({1, 2});
    auto& otherPeople = Make<TDataSource>();
    Bookmarks.SetDataSource(&otherPeople);
    EXPECT_EQ(Bookmarks.Count(), 0) << "a source without a data set";
    Bookmarks.AddBookmark();
    EXPECT_FALSE(Bookmarks.IsBookmarked());
    Bookmarks.GotoBookmark();
    EXPECT_EQ(Log.Take(), "add, add");

    Bookmarks.SetDataSource(&Source());
    EXPECT_EQ(Bookmarks.Count(), 0) << "those of before were let go";
    Keep({4});
    EXPECT_EQ(Kept(), "Emmy");

    // The same source, with another data set behind it.
    Log.Take();
    Source().SetDataSet(nullptr);
    EXPECT_EQ(Bookmarks.Count(), 0);
    Source().SetDataSet(&People());
    EXPECT_EQ(Kept(), "Emmy") << "the data set's own bookmarks still hold";
    FreePeople();
    EXPECT_EQ(Bookmarks.Count(), 0);
    // With the data set freed, every call must be ignored quietly; the log stays empty.
    Bookmarks.AddBookmark();
    Bookmarks.SetBookmark(0);
    Bookmarks.GotoBookmark();
    Bookmarks.DeleteBookmark();
    EXPECT_FALSE(Bookmarks.IsBookmarked());
    EXPECT_EQ(Log.Take(), "");
}

// Runs both orders: the container is freed while its data set lives, then a second one outlives
// data set and source.
TEST_P(BookmarkCont, GoesBeforeOrAfterItsDataSet) {
    Keep({0, 1, 2});
    delete &Bookmarks;
    EXPECT_EQ(Log.Take(), "add, add, add") << "a container that is being freed fires nothing";

    auto& second = Make<TRYXBookmarkCont>();
    second.SetDataSource(&Source());
    second.AddBookmark();
    FreePeople();
    delete &Source();
    EXPECT_EQ(second.DataSource(), nullptr);
    EXPECT_EQ(second.Count(), 0);
    delete &second;
}

// A closed or empty data set has no record to mark, so adding neither fires an event nor leaves an
// entry.
TEST_P(BookmarkCont, KeepsNothingOfAnEmptyOrClosedDataSet) {
    People().Close();
    Bookmarks.AddBookmark();
    People().Open();
    EXPECT_EQ(Bookmarks.Count(), 0);
    while (!People().IsEmpty()) People().Delete();
    Bookmarks.AddBookmark();
    EXPECT_EQ(Bookmarks.Count(), 0);
    EXPECT_EQ(Log.Take(), "");
}

RYX_BOTH_STORES(BookmarkCont);

}  // namespace
}  // namespace ryx::test
