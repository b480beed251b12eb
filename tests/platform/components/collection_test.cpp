/*
 * Follows a collection through its changes by logging each call of Update: a change to the whole
 * collection logs the texts of all rows in order, a change to one row logs its index. The log thus
 * shows the order of the rows as well as the number of notifications.
 */
#include <ryx/platform/components/collection.h>

#include <ryx/platform/runtime/exception.h>

#include "platform/components/sample_components.h"
#include "support/event_log.h"

#include <gtest/gtest.h>

namespace ryx::test {
namespace {

class TRow : public TEntry {
    RYX_CLASS(TRow, TEntry)
    static void Describe(TClassBuilder<TRow>&);

public:
    using TEntry::Changed;

protected:
    void AfterConstruction() override {
        // The new row is already counted here, so the fifth one throws and must be taken out
        // again.
        if (Collection()->Count() > 4) throw EInvalidOperation("Full");
        // The letter comes from the index at creation and then travels with the row, which makes
        // moves visible.
        Text = std::string(1, static_cast<char>('a' + Index()));
    }
};

void TRow::Describe(TClassBuilder<TRow>&) {}

class TRows : public TCollectionOf<TRow> {
public:
    explicit TRows(int count) {
        for (int i = 0; i < count; ++i) Add();
        // Drops what filling the collection logged.
        Log.Take();
    }

    TEventLog Log;

protected:
    void Update(TCollectionItem* item) override {
        std::string texts;
        for (const TRow& row : *this) texts += row.Text;
        Log.Add(item ? "item " + std::to_string(item->Index()) : "[" + texts + "]");
    }
};

// Moving "a" to index 2 turns abcd into bcad. Setting an index to its present value logs nothing.
TEST(Collection, UpdatesOnceAfterEachChange) {
    TRows rows(3);
    rows.Add();
    rows[0].SetIndex(2);
    rows[3].SetIndex(1);
    rows[1].SetIndex(1);
    rows[2].Changed(false);
    rows[0].SetDisplayName("first");
    rows.Delete(0);
    rows[1].Free();
    rows.Clear();
    EXPECT_EQ(rows.Log.Take(), "[abcd], [bcad], [bdca], item 2, item 0, [dca], [da], []");
}

TEST(Collection, NestedUpdatesAreHeldBackEvenByAFailingBatch) {
    TRows rows(1);
    const auto change = [&rows] {
        rows.BeginUpdate();
        rows.Add().Changed(false);
        // Ends the inner level only; the single "[ab]" comes when Batch ends, before the exception
        // goes on.
        rows.EndUpdate();
        Abort();
    };
    EXPECT_THROW(rows.Batch(change), EAbort);
    rows.Add();
    EXPECT_EQ(rows.Log.Take(), "[ab], [abc]");
}

TEST(Collection, AssignCopiesTheItems) {
    TRows source(2);
    source[1].Text = "z";
    TRows target(3);
    target.Assign(source);
    // Assigning a collection to itself neither empties it nor logs anything.
    target.Assign(target);
    EXPECT_EQ(target.Log.Take(), "[az]");
    EXPECT_THROW(target.Assign(TLook()), EConvertError);
}

TEST(Collection, RefusalsChangeNothing) {
    TRows rows(4);
    EXPECT_THROW(rows.Add(), EInvalidOperation);
    EXPECT_THROW(rows.Delete(4), EListError);
    EXPECT_THROW(rows[0].SetIndex(-1), EListError);
    EXPECT_THROW(rows[0].SetIndex(4), EListError);
    EXPECT_EQ(rows.Count(), 4);
    EXPECT_EQ(rows.Log.Take(), "");
}

}  // namespace
}  // namespace ryx::test
