/*
 * Checks which folder entries a search returns for a mask and a set of attributes, and when a
 * search counts as over. The tests run on real files in a temporary folder.
 */
#include <ryx/platform/runtime/file_search.h>

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <set>

namespace ryx {
namespace {

using TNames = std::set<std::string>;

TEST(FindFirst, FiltersTheEntriesByTheirAttributes) {
    const test::TTempFolder folder;
    folder.Write("plain.txt", "12345");
    folder.Write("hidden.txt", "");
    folder.Write("sub\\inner.txt", "");
    ASSERT_TRUE(SetFileAttributesA(folder.Path("hidden.txt").c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_EQ(GetFileAttributesA(folder.Path("hidden.txt").c_str()) & FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_HIDDEN);

    const auto found = [&](std::string_view mask, unsigned attributes) {
        TNames names;
        TSearchRec record;
        for (bool more = FindFirst(folder.Path(mask), attributes, record); more; more = FindNext(record)) {
            names.insert(record.Name);
        }
        return names;
    };
    // Attributes widen the result rather than select from it: hidden entries and folders appear
    // only when asked for, while ordinary files always do. With faDirectory, plain.txt is
    // therefore still listed beside ".", ".." and sub.
    EXPECT_EQ(found("*", 0), (TNames{"plain.txt"}));
    EXPECT_EQ(found("*", faReadOnly | faArchive), (TNames{"plain.txt"}));
    EXPECT_EQ(found("*", faHidden), (TNames{"hidden.txt", "plain.txt"}));
    EXPECT_EQ(found("*", faDirectory), (TNames{".", "..", "plain.txt", "sub"}));
    EXPECT_EQ(found("*", faAnyFile), (TNames{".", "..", "hidden.txt", "plain.txt", "sub"}));
    EXPECT_EQ(found("*.txt", faAnyFile), (TNames{"hidden.txt", "plain.txt"}));
    EXPECT_EQ(found("*.none", faAnyFile), TNames{});
    // A missing folder gives no entries, just like a mask without a match, and raises nothing.
    EXPECT_EQ(found("missing\\*", faAnyFile), TNames{});

    TSearchRec record;
    ASSERT_TRUE(FindFirst(folder.Path("p*"), 0, record));
    EXPECT_EQ(record.Size, 5);
    EXPECT_EQ(record.Attr & faDirectory, 0u);
    FindClose(record);
    // After FindClose the record can still be passed on; FindNext just reports that nothing is
    // left.
    EXPECT_FALSE(FindNext(record));
    ASSERT_TRUE(FindFirst(folder.Path("s*"), faDirectory, record));
    EXPECT_EQ(record.Attr & faDirectory, faDirectory);
    EXPECT_FALSE(FindNext(record));
    SetFileAttributesA(folder.Path("hidden.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
}  // namespace ryx
