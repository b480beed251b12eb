/*
 * Checks reordering, removal, packing and index checks of the list template, partly through a
 * derived class that joins the items so that their order shows as one word.
 */
#include <ryx/platform/runtime/list.h>

#include <gtest/gtest.h>

#include <string>

namespace ryx {
namespace {

using TNames = std::vector<std::string>;

/// Lists are made to be derived from.
class TNameList : public TList<std::string> {
public:
    using TList::TList;

    std::string Joined() const {
        std::string joined;
        for (const std::string& name : *this) joined += name;
        return joined;
    }
};

TEST(List, MovesAndExchangesItems) {
    TNameList list{"a", "b", "c", "d"};
    // The target index counts after the item is taken out: without a, bcd receives it at 2 and
    // becomes bcad.
    list.Move(0, 2);
    EXPECT_EQ(list.Joined(), "bcad");
    list.Move(3, 1);
    EXPECT_EQ(list.Joined(), "bdca");
    list.Exchange(0, 3);
    // An index equal to the count is valid for Insert and appends.
    list.Insert(4, "e");
    EXPECT_EQ(list.Joined(), "adcbe");
    // Remove returns the index the item had, or -1 when there is none.
    EXPECT_EQ(list.Remove("c"), 2);
    EXPECT_EQ(list.Remove("c"), -1);
    EXPECT_EQ(list.Items(), (TNames{"a", "d", "b", "e"}));
}

TEST(List, PackDropsTheNullsAndKeepsTheOrder) {
    int a = 1;
    int b = 2;
    TList<int*> list{nullptr, &a, nullptr, nullptr, &b, nullptr};
    list.Pack();
    EXPECT_EQ(list.Items(), (std::vector<int*>{&a, &b}));
    list.Pack();
    EXPECT_EQ(list.Count(), 2);
}

TEST(List, RaisesOnEveryIndexThatNamesNoItem) {
    TNameList list{"a", "b"};
    EXPECT_THROW(list.Get(-1), EListError);
    EXPECT_THROW(list.Get(2), EListError);
    EXPECT_THROW(list.Put(2, "x"), EListError);
    EXPECT_THROW(list.Insert(3, "x"), EListError);
    EXPECT_THROW(list.Insert(-1, "x"), EListError);
    EXPECT_THROW(list.Delete(2), EListError);
    EXPECT_THROW(list.Exchange(0, 2), EListError);
    EXPECT_THROW(list.Move(-1, 0), EListError);
    EXPECT_THROW(list.Move(0, 2), EListError);
    EXPECT_THROW(TNameList().First(), EListError);
    // None of the refused calls may have changed the list, not even Move with a valid source and a
    // bad target.
    EXPECT_EQ(list.Joined(), "ab");
}

}  // namespace
}  // namespace ryx
