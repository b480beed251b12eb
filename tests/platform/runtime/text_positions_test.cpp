#include <ryx/platform/runtime/text_positions.h>

#include <gtest/gtest.h>

#include <climits>

namespace ryx::test {
namespace {

TEST(TextPositions, ReadsZeroOutsideTheTextAndCharactersAsUnsigned) {
    const std::string text = "ab\xE9";
    EXPECT_EQ(CharAt(text, 0), 0);
    EXPECT_EQ(CharAt(text, 1), 'a');
    EXPECT_EQ(CharAt(text, 3), 0xE9);
    EXPECT_EQ(CharAt(text, 4), 0);
    EXPECT_EQ(CharAt(text, -7), 0);
    EXPECT_EQ(CharAt("", 1), 0);
}

TEST(TextPositions, CopiesDeletesAndInsertsWithinTheText) {
    struct TCase {
        int Position;
        int Count;
        const char* Copied;
        const char* LeftAfterDelete;
    };
    for (const TCase step : {TCase{1, 2, "ab", "cde"},
                             {4, 9, "de", "abc"},
                             {0, 2, "ab", "abcde"},
                             {-3, 1, "a", "abcde"},
                             {5, 1, "e", "abcd"},
                             {6, 1, "", "abcde"},
                             {2, 0, "", "abcde"},
                             {2, -1, "", "abcde"},
                             {3, INT_MAX, "cde", "ab"}}) {
        EXPECT_EQ(CopyAt("abcde", step.Position, step.Count), step.Copied) << step.Position << " " << step.Count;
        std::string text = "abcde";
        DeleteAt(text, step.Position, step.Count);
        EXPECT_EQ(text, step.LeftAfterDelete) << step.Position << " " << step.Count;
    }

    struct TInsertion {
        int Position;
        const char* Result;
    };
    for (const TInsertion step : {TInsertion{1, "XYabc"}, {2, "aXYbc"}, {4, "abcXY"}, {9, "abcXY"}, {0, "XYabc"}}) {
        std::string text = "abc";
        InsertAt(text, "XY", step.Position);
        EXPECT_EQ(text, step.Result) << step.Position;
    }
}

TEST(TextPositions, FindsFromAPositionAndKeepsACaretInReach) {
    EXPECT_EQ(FindFrom("abcabc", "bc"), 2);
    EXPECT_EQ(FindFrom("abcabc", "bc", 3), 5);
    EXPECT_EQ(FindFrom("abcabc", "bc", 6), 0);
    EXPECT_EQ(FindFrom("abcabc", "bc", -4), 2);
    EXPECT_EQ(FindFrom("abc", ""), 0);
    EXPECT_EQ(FindFrom("", "a"), 0);

    EXPECT_EQ(ClampPosition("abc", 0), 1);
    EXPECT_EQ(ClampPosition("abc", 4), 4);
    EXPECT_EQ(ClampPosition("abc", 5), 4);
    EXPECT_EQ(ClampPosition("", INT_MIN), 1);
}

}  // namespace
}  // namespace ryx::test
