/*
 * Checks what an exception knows about itself and how the index check words its complaint. The
 * message text can be replaced at run time.
 */
#include <ryx/platform/runtime/exception.h>

#include <gtest/gtest.h>

namespace ryx {
namespace {

// Gives the message, or an empty string when the index is accepted.
std::string IndexComplaint(int index, std::size_t count) {
    try {
        CheckIndex(index, count);
    } catch (const EListError& error) {
        return error.Message();
    }
    return "";
}

TEST(Exception, KnowsItsClassAndWhereItWasRaised) {
    const EReadError first("one");
    const EReadError second("two");
    const Exception& base = first;
    EXPECT_EQ(base.ClassName(), "EReadError");
    EXPECT_STREQ(base.what(), "one");
    EXPECT_NE(first.Address(), second.Address());
}

TEST(Exception, IndexErrorUsesTheTextInForce) {
    EXPECT_EQ(IndexComplaint(2, 3), "");
    EXPECT_EQ(IndexComplaint(3, 3), "List index out of bounds (3)");
    SListIndexError.Replace("Kein Eintrag %d");
    EXPECT_EQ(IndexComplaint(-1, 3), "Kein Eintrag -1");
    // The replacement is shared state and would otherwise last into later tests.
    SListIndexError.Restore();
    EXPECT_EQ(IndexComplaint(0, 0), "List index out of bounds (0)");
}

}  // namespace
}  // namespace ryx
